#pragma once
#include <string>

#include "core/SetupState.h"
#include "install/InstallPlan.h"
#include "install/InstallRun.h"

// The program's exit codes, one per outcome, for the dialog and the unattended install alike;
// /UNINSTALL gives Installed when it removed everything of this version's, FilesSkipped when it
// kept files, and 4, 5, 6 and 7 as an install.
enum class ExitCode : int {
    Installed = 0,       // all 88 files written
    NoGame = 1,          // no complete game installation found
    FilesSkipped = 2,    // the run completed, but some files were not written
    WriteFailed = 3,     // an error while writing stopped the run
    BadCommandLine = 4,  // also /?
    Cancelled = 5,       // the dialog was closed before the run
    LogNotCreated = 6,   // the /LOG file could not be created, or is a run's file; nothing was installed
    NoWindow = 7,        // the dialog's window could not be made (no display); nothing was installed
    FolderBusy = 8,      // another run kept the pictures folder past the wait; nothing was written
};

// What a code means to a package manager: winget's response nearest to it and the words the
// installer manifest gives it. Both null for Installed and for a number that is no code.
struct ExitCodeMeaning {
    const char* response = nullptr;
    const char* words = nullptr;
};
ExitCodeMeaning MeaningOf(ExitCode code);

// Counts one attempt of the run, for the exit code; the first skipped file's path, the
// system's reason and its code are kept for the message.
void CountFileAttempt(RunTally& tally, WriteOutcome outcome, const std::string& path = {},
                      const std::string& reason = {}, std::uint32_t code = 0);

// True when the run wrote every one of the 88 files.
bool AllFilesWritten(const RunTally& tally);

// The exit code the tally's end state stands for. Installed only when every file was written.
ExitCode ExitCodeOf(const RunTally& tally);
