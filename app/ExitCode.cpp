#include "app/ExitCode.h"

#include "app/RunPhase.h"

void CountFileAttempt(RunTally& tally, WriteOutcome outcome, const std::string& path,
                      const std::string& reason, std::uint32_t code) {
    if (outcome == WriteOutcome::Written) {
        ++tally.filesWritten;
        return;
    }
    if (tally.filesSkipped++ == 0) {
        tally.firstSkippedPath = path;
        tally.firstSkippedReason = reason;
        tally.firstSkippedCode = code;
    }
}

bool AllFilesWritten(const RunTally& tally) {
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
