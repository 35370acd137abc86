/*
 * Runs a dialog modally in the colours set beforehand.
 */
#include "win32/AppHostWin.h"

#include "win32/HighContrast.h"
#include "win32/SetupDialogHost.h"

std::optional<Palette> AppHostWin::HighContrastColours() { return SystemHighContrast(); }

int AppHostWin::RunModal(CSetupDlg& dialog) {
    SetupDialogHost host(dialog, colours_, options_);
    const INT_PTR result = host.Run(nullptr);
    // Read at once, since any later system call may replace the code.
    if (result == -1) windowError_ = GetLastError();
    return static_cast<int>(result);
}
