/*
 * Keeps the run's count of written and skipped files and turns the tally into an exit code, with
 * the words a package manager gets for it. CountFileAttempt fills the tally during the run;
 * ExitCodeOf then asks PhaseOf how it ended and looks at the counts only when the run was neither
 * stopped nor left unfinished.
 */
#include "app/ExitCode.h"

#include "app/RunPhase.h"

void CountFileAttempt(RunTally& tally, WriteOutcome outcome, const std::string& path,
                      const std::string& reason, std::uint32_t code) {
    if (outcome == WriteOutcome::Written) {
        ++tally.filesWritten;
        return;
    }
    // The test sees the count before it is raised: 0 holds for the first skip alone, so later ones
    // cannot overwrite its details.
    if (tally.filesSkipped++ == 0) {
        tally.firstSkippedPath = path;
        tally.firstSkippedReason = reason;
        tally.firstSkippedCode = code;
    }
}

// A new code does not build until it has its response: the manifest lists what this gives.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
ExitCodeMeaning MeaningOf(ExitCode code) {
    // There is no default label, so that -Wswitch can report an enumerator left out.
    switch (code) {
        case ExitCode::Installed: break;
        case ExitCode::NoGame: return {"missingDependency", "no complete game installation found"};
        case ExitCode::FilesSkipped:
            return {"fileInUse", "some files could not be opened (in use, read-only) and were skipped; uninstall: some kept"};
        case ExitCode::WriteFailed: return {"diskFull", "a write error (a full disk, say) stopped the run"};
        case ExitCode::BadCommandLine: return {"invalidParameter", "a bad command line"};
        case ExitCode::Cancelled: return {"cancelledByUser", "the dialog was cancelled"};
        case ExitCode::LogNotCreated: return {"invalidParameter", "the /LOG file could not be created"};
        case ExitCode::NoWindow: return {"systemNotSupported", "no window could be made (no display)"};
        case ExitCode::FolderBusy: return {"installInProgress", "another run kept the pictures folder past the wait"};
    }
    return {};
}
#pragma GCC diagnostic pop

bool AllFilesWritten(const RunTally& tally) {
    // Both tests matter: a run that ended early may have skipped nothing, yet 40 written is not
    // 88.
    return tally.filesSkipped == 0 && tally.filesWritten == kInstalledFileCount;
}

ExitCode ExitCodeOf(const RunTally& tally) {
    switch (PhaseOf(tally)) {
        case RunPhase::Stopped:
            return tally.stopCode == kWaitTimedOutError ? ExitCode::FolderBusy : ExitCode::WriteFailed;
        case RunPhase::NotFound: return ExitCode::NoGame;
        case RunPhase::Settling:
        case RunPhase::Done: return AllFilesWritten(tally) ? ExitCode::Installed : ExitCode::FilesSkipped;
        case RunPhase::Ready:
        case RunPhase::Installing: break;
    }
    return ExitCode::Cancelled;
}
