#include "app/InstallLog.h"

#include "app/RunOutcome.h"
#include "install/FileError.h"
#include "texts/LanguageBlocks.h"

namespace {

std::string LanguageName(LanguageIndex index) {
    if (index < kLanguageCount) return LanguageBlocks()[index].logName;
    return "number " + std::to_string(index);
}

std::string FolderLine(const char* name, bool found, const std::string& folder) {
    return std::string(name) + ": " + (found ? ShownPath(folder) : std::string("not found"));
}

std::string ExecutableLine(const SetupStateRecord& state) {
    if (!state.picturesFolderFound || !state.gameFolderFound) return "executable: not checked";
    return "executable: " + ShownPath(state.pathBuffer) + (state.exeFound ? "" : " (cannot be read)");
}

std::string FreeSpaceLine(const SetupStateRecord& state) {
    // Without the executable nothing was asked; a folder whose volume gave no figure was.
    const bool measured = state.picturesFolderFound && state.gameFolderFound && state.exeFound && state.spaceMeasured;
    return "free space: " + (measured ? state.spaceText + " Kb" : std::string("not measured"));
}

std::string WithReason(const std::string& path, std::uint32_t error, const std::string& reason) {
    return ShownPath(path) + ErrorNote(error, reason);
}

std::string Of88(int count) { return std::to_string(count) + " of " + std::to_string(kInstalledFileCount); }

constexpr LanguageIndex kEnglish = 0;

std::string OutcomeText(ExitCode code, const SetupStateRecord& state) {
    switch (code) {
        case ExitCode::Installed:
            return "all " + std::to_string(kInstalledFileCount) + " files written";
        case ExitCode::FilesSkipped:  // what the dialog says, in English
            return FinishedMessage(state, kEnglish);
        case ExitCode::NoGame:
            return "no complete game installation found";
        case ExitCode::WriteFailed:
            if (state.stopPath.empty()) {
                return "a write error stopped the install; " + Of88(state.filesWritten) + " files written";
            }
            return StoppedMessage(state, kEnglish) + " " + Of88(state.filesWritten) + " files written.";
        case ExitCode::BadCommandLine:
            return "bad command line";
        case ExitCode::Cancelled:
            return "cancelled before installing";
        case ExitCode::LogNotCreated:
            return "the log file could not be created";
        case ExitCode::NoWindow:
            return "no window could be made (no display?), so nothing was installed; /S installs without one";
    }
    return "unknown outcome";
}

std::string CodeSuffix(ExitCode code) { return " (exit code " + std::to_string(static_cast<int>(code)) + ")"; }

}  // namespace

std::string LogHeaderLine() { return "Tamo pictures setup, unattended install"; }

std::string DialogLogHeaderLine() { return "Tamo pictures setup, install from the dialog"; }

bool IsInstallLogStart(const std::string& start) {
    for (const std::string& header : {LogHeaderLine(), DialogLogHeaderLine()}) {
        if (start.compare(0, header.size() + 2, header + "\r\n") == 0) return true;
    }
    return false;
}

std::vector<std::string> FoundLines(const SetupStateRecord& state) {
    if (state.gameKeyName.empty()) return {"game key: none found"};
    return {
        "game key: " + state.gameKeyName.str(),
        FolderLine("pictures folder", state.picturesFolderFound, state.picturesFolder),
        FolderLine("game folder", state.gameFolderFound, state.gameFolder),
        ExecutableLine(state),
        FreeSpaceLine(state),
        "language: " + LanguageName(state.languageIndex),
    };
}

std::string FileLine(const std::string& path, WriteOutcome outcome, std::uint32_t error,
                     const std::string& reason) {
    if (outcome == WriteOutcome::Written) return "written: " + ShownPath(path);
    return "skipped: " + WithReason(path, error, reason);
}

std::string FailedLine(const std::string& path, std::uint32_t error, const std::string& reason) {
    return "failed: " + WithReason(path, error, reason);
}

std::string StoppedLine(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FileError& failure) {
        return FailedLine(failure.path(), failure.code(), failure.reason());
    } catch (const std::exception& failure) {  // no memory, say
        return std::string("failed: ") + failure.what();
    } catch (...) {
        return "failed: an unknown error";
    }
}

std::string ErrorNote(std::uint32_t error, const std::string& reason) {
    return " (error " + std::to_string(error) + ": " + reason + ")";
}

std::string OutcomeLine(ExitCode code, const SetupStateRecord& state) {
    return "outcome: " + OutcomeText(code, state) + CodeSuffix(code);
}

std::string ConsoleLine(ExitCode code, const SetupStateRecord& state, const std::string& detail) {
    const std::string what = OutcomeText(code, state) + (detail.empty() ? "" : ": " + detail);
    return "Tamo pictures setup: " + what + CodeSuffix(code);
}
