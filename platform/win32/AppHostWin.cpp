/*
 * Runs the dialog through a host that lives for this call only.
 */
#include "platform/win32/AppHostWin.h"

#include "platform/win32/SetupDialogHost.h"

int AppHostWin::RunModal(CSetupDlg& dialog) {
    SetupDialogHost host(dialog, colours_);
    return static_cast<int>(host.Run(nullptr));
}
