#include "app/ExitCode.h"

void CountFileAttempt(SetupStateRecord& state, WriteOutcome outcome) {
    if (outcome == WriteOutcome::Written) {
        ++state.filesWritten;
    } else {
        ++state.filesSkipped;
    }
}

ExitCode ExitCodeOf(const SetupStateRecord& state) {
    if (state.runStopped) return ExitCode::WriteFailed;
    if (!state.normalLayout) return ExitCode::NoGame;
    if (state.finished) {
        const bool complete = state.filesSkipped == 0 && state.filesWritten == kInstalledFileCount;
        return complete ? ExitCode::Installed : ExitCode::FilesSkipped;
    }
    return ExitCode::Cancelled;
}
