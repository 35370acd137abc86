#include "platform/win32/Win32.h"

#include <commctrl.h>

#include "app/Services.h"
#include "app/SetupApp.h"
#include "app/SetupState.h"
#include "platform/win32/AppHostWin.h"
#include "platform/win32/DiskWin.h"
#include "platform/win32/FilesWin.h"
#include "platform/win32/RegistryWin.h"
#include "platform/win32/ResourcesWin.h"

// The program's end result is the dialog's: 1 after OK, 2 after Cancel or Exit.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    RegistryWin registry;
    FilesWin files;
    DiskWin disk;
    ResourcesWin resources(instance);
    Services services{registry, files, disk, resources};
    AppHostWin host;
    CSetupApp app(SetupState, services, host);
    app.InitInstance();
    return app.DialogResult();
}
