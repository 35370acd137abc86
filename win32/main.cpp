#include "win32/Win32.h"

#include <commctrl.h>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "core/Services.h"
#include "app/SetupApp.h"
#include "core/SetupState.h"
#include "win32/AppHostWin.h"
#include "win32/DiskWin.h"
#include "win32/FilesWin.h"
#include "win32/ProgramArguments.h"
#include "win32/RegistryWin.h"
#include "win32/ResourcesWin.h"
#include "win32/Unattended.h"
#include "win32/UsageBox.h"

// No arguments: the dialog. /S: the install without a window. Either way the exit code tells
// the outcome (app/ExitCode.h).
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const CommandLine commandLine = ParseCommandLine(ProgramArguments());
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    RegistryWin registry;
    FilesWin files;
    DiskWin disk;
    ResourcesWin resources(instance);
    Services services{registry, files, disk, resources};
    if (commandLine.silent) return RunUnattended(commandLine, SetupState, services);
    if (!commandLine.wellFormed) {
        ShowUsageBox(commandLine);
        return static_cast<int>(ExitCode::BadCommandLine);
    }
    AppHostWin host;
    CSetupApp app(SetupState, services, host);
    app.InitInstance();
    return static_cast<int>(ExitCodeOf(SetupState));
}
