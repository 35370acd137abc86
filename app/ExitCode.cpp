#include "app/ExitCode.h"

#include "app/RunPhase.h"

void CountFileAttempt(SetupStateRecord& state, WriteOutcome outcome, const std::string& path,
                      const std::string& reason, std::uint32_t code) {
    if (outcome == WriteOutcome::Written) {
        ++state.filesWritten;
        return;
    }
    if (state.filesSkipped++ == 0) {
        state.firstSkippedPath = path;
        state.firstSkippedReason = reason;
        state.firstSkippedCode = code;
    }
}

bool AllFilesWritten(const SetupStateRecord& state) {
    return state.filesSkipped == 0 && state.filesWritten == kInstalledFileCount;
}

ExitCode ExitCodeOf(const SetupStateRecord& state) {
    switch (PhaseOf(state)) {
        case RunPhase::Stopped: return ExitCode::WriteFailed;
        case RunPhase::NotFound: return ExitCode::NoGame;
        case RunPhase::Settling:
        case RunPhase::Done: return AllFilesWritten(state) ? ExitCode::Installed : ExitCode::FilesSkipped;
        case RunPhase::Ready:
        case RunPhase::Installing: break;
    }
    return ExitCode::Cancelled;
}
