#include "win32/AppHostWin.h"

#include "win32/SetupDialogHost.h"

int AppHostWin::RunModal(CSetupDlg& dialog) {
    SetupDialogHost host(dialog, colours_, selfDriven_, boxes_);
    return static_cast<int>(host.Run(nullptr));
}
