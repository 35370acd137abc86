/*
 * Parses the command line, sets up the Windows services and takes one of three ways: the
 * unattended install, the usage box or the dialog. The two install ways work on the same
 * SetupState.
 */
#include "platform/win32/Win32.h"

#include <commctrl.h>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/Services.h"
#include "app/SetupApp.h"
#include "app/SetupState.h"
#include "platform/win32/AppHostWin.h"
#include "platform/win32/DiskWin.h"
#include "platform/win32/FilesWin.h"
#include "platform/win32/ProgramArguments.h"
#include "platform/win32/RegistryWin.h"
#include "platform/win32/ResourcesWin.h"
#include "platform/win32/Unattended.h"
#include "platform/win32/UsageBox.h"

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
    // Tested before wellFormed, so a silent run with a faulty command line goes to RunUnattended
    // and does not reach the usage box.
    if (commandLine.silent) return RunUnattended(commandLine, SetupState, services);
    if (!commandLine.wellFormed) {
        ShowUsageBox(commandLine);
        return static_cast<int>(ExitCode::BadCommandLine);
    }
    AppHostWin host;
    CSetupApp app(SetupState, services, host);
    app.InitInstance();
    // The exit code is read from the state after InitInstance returns, not from its return value.
    return static_cast<int>(ExitCodeOf(SetupState));
}
