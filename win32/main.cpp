#include "win32/Win32.h"

#include <commctrl.h>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/Registration.h"
#include "core/Services.h"
#include "app/SetupApp.h"
#include "app/StartSequence.h"
#include "core/SetupState.h"
#include "win32/AppHostWin.h"
#include "win32/DiskWin.h"
#include "win32/DllSearch.h"
#include "win32/FilesWin.h"
#include "win32/ProductWin.h"
#include "win32/ProgramArguments.h"
#include "win32/RegistryWin.h"
#include "win32/RequestedLog.h"
#include "win32/ResourcesWin.h"
#include "win32/Unattended.h"
#include "win32/UsageBox.h"
#ifdef SETUP_STAGE_TIMES
#include "win32/StageTimes.h"
#endif

namespace {

// The program-wide record: what the start found, its texts and the run's tally. Only this entry
// point names it; everything else is handed the parts it reads.
SetupStateRecord SetupState;

}  // namespace

// No arguments: the dialog. /S: the install without a window; /SILENT: the dialog installs by
// itself, or as /S where no window can be made. A run that puts every file in place registers
// the product; /UNINSTALL takes it away. Either way the exit code tells the outcome
// (app/ExitCode.h).
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    RestrictDllSearch();  // before anything loads a library: none may come from the program's folder
    const CommandLine commandLine = ParseCommandLine(ProgramArguments());
    if (!commandLine.wellFormed && commandLine.NoBoxes()) return RefuseCommandLine(commandLine);
    RegistryWin registry;
    FilesWin files;
    DiskWin disk;
    ResourcesWin resources(instance);
    Services systemServices{registry, files, disk, resources};
#ifdef SETUP_STAGE_TIMES
    TimedServices timed(systemServices);  // the benchmark's split of the run
    Services& services = timed.services;
#else
    Services& services = systemServices;
#endif
    const ProgramPlaces places = CurrentProgramPlaces();
    if (commandLine.wellFormed && commandLine.removeCopyAfter) {
        return RemoveCopyWhenEnded(commandLine.removeCopyAfter, files, places);
    }
    // Where the box cannot be shown (no display), the line is printed as under /S.
    if (!commandLine.wellFormed) {
        if (!ShowUsageBox(MakeUsageBox(commandLine, services))) return RefuseCommandLine(commandLine);
        return static_cast<int>(ExitCode::BadCommandLine);
    }
    // The probe only reads; the log is checked against the pictures folder it found.
    RunStart(SetupState, services);
    NoLog noLog;
    LogFileWin logFile;
    LogSink* log = &noLog;
    if (commandLine.WantsLog()) {
        if (!OpenRequestedLog(commandLine, logFile, SetupState.found, files)) {
            return static_cast<int>(ExitCode::LogNotCreated);
        }
        log = &logFile;
    }
#ifdef SETUP_STAGE_TIMES
    TimedLog timedLog(*log, timed.clock);
    log = &timedLog;
#endif
    if (commandLine.uninstall) return RunUninstallCommand(commandLine, SetupState.texts.languageIndex, services, places, *log);
    if (commandLine.silent) return RunUnattended(SetupState, services, *log, places);

    LoadLateSystemLibraries({kThemingLibrary});  // the input method's comes as the dialog activates
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    AppHostWin host(commandLine);
    CSetupApp app(SetupState, services, host, log);
    app.InitInstance();
    if (!app.WindowMade()) {
        if (commandLine.selfDriven) return RunUnattended(SetupState, services, *log, places);
        return RefuseWithoutWindow(host.WindowError(), SetupState.run, *log, files);
    }
    const ExitCode code = ExitCodeOf(SetupState.run);
    RegisterInstall(code, SetupState.found, services, places, *log);
    log->WriteLine(OutcomeLine(code, SetupState.run));
    if (commandLine.selfDriven) PrintOutcome(code, SetupState.run);
    return static_cast<int>(code);
}
