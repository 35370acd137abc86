#include "app/ExitCode.h"

void CountFileAttempt(SetupStateRecord& state, WriteOutcome outcome, const std::string& path,
                      const std::string& reason) {
    if (outcome == WriteOutcome::Written) {
        ++state.filesWritten;
        return;
    }
    if (state.filesSkipped++ == 0) {
        state.firstSkippedPath = path;
        state.firstSkippedReason = reason;
    }
}

bool AllFilesWritten(const SetupStateRecord& state) {
    return state.filesSkipped == 0 && state.filesWritten == kInstalledFileCount;
}

ExitCode ExitCodeOf(const SetupStateRecord& state) {
    if (state.runStopped) return ExitCode::WriteFailed;
    if (!state.normalLayout) return ExitCode::NoGame;
    if (state.finished) return AllFilesWritten(state) ? ExitCode::Installed : ExitCode::FilesSkipped;
    return ExitCode::Cancelled;
}
