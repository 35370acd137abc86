/*
 * Builds the lines of the install log and the console message from the probe's findings, the file
 * attempts and the final tally; it returns strings and leaves the writing to its callers.
 * OutcomeText is the shared wording behind OutcomeLine and ConsoleLine, and ErrorNote the shared
 * form of an error in the lines for skipped and failed files. The three header lines also serve as
 * the mark by which IsInstallLogStart knows a log again.
 */
#include "app/InstallLog.h"

#include "app/RunOutcome.h"
#include "core/Switches.h"
#include "install/FileError.h"
#include "probe/Discovery.h"
#include "texts/Languages.h"
#include "texts/Reasons.h"

namespace {

std::string LanguageName(LanguageIndex index) {
    // The index is checked before the table is read, so one past the last language gives its
    // number instead of a read beyond the table.
    if (index < kLanguageCount) return LanguageBlocks()[index].logName;
    return "number " + std::to_string(index);
}

// A folder not found says which value to look at: missing, not text, or not a full path.
std::string FolderLine(const char* name, bool found, const std::string& folder, const char* value,
                       const std::string& keyPath) {
    if (found) return std::string(name) + ": " + ShownPath(folder);
    return std::string(name) + ": not found (no \"" + value + "\" value under " + keyPath +
           " that is text holding a full path)";
}

std::string ExecutableLine(const ProbeFindings& found) {
    // The executable counts as checked only once both folders are known; FreeSpaceLine asks for
    // the same two and a readable executable besides.
    if (!found.picturesFolderFound || !found.gameFolderFound) return "executable: not checked";
    return "executable: " + ShownPath(found.exePath) + (found.exeFound ? "" : " (cannot be read)");
}

std::string FreeSpaceLine(const ProbeFindings& found) {
    // Without the executable nothing was asked; a folder whose volume gave no figure was.
    const bool measured = found.picturesFolderFound && found.gameFolderFound && found.exeFound && found.spaceMeasured;
    return "free space: " + (measured ? found.spaceText + " Kb" : std::string("not measured"));
}

std::string WhyPassedOver(const PassedOverKey& key) {
    // The two length limits are worked out from kShortNameSize and differ by one, so a change of
    // that size reaches the log by itself. The reasons that judge the command line's text end with
    // that text.
    switch (key.why) {
        case PassedOver::NotAGameName:
            return "its name is not a game's: it does not begin \"Tamo \", or begins \"Tamo 1.1\"";
        case PassedOver::NameTooLong:
            return "its name is longer than " + std::to_string(kShortNameSize - 1) + " characters";
        case PassedOver::NoCommandLine:
            return "no \"CommandLine\" value that is text";
        case PassedOver::Quoted:
            return "\"CommandLine\" names no file: it is in quotes, as the game's own entry never is: " +
                   ShownPath(key.commandLine);
        case PassedOver::WithArguments:
            return "\"CommandLine\" names no file: arguments follow the executable, as they never do in the "
                   "game's own entry: " + ShownPath(key.commandLine);
        case PassedOver::ExeNameTooLong:
            return "the executable's name in \"CommandLine\" is longer than " + std::to_string(kShortNameSize - 2) +
                   " characters: " + ShownPath(key.commandLine);
        case PassedOver::ExeUnreadable:
            return "its executable cannot be read (missing or empty): " + ShownPath(key.commandLine);
    }
    return "unknown reason";
}

std::string WithReason(const std::string& path, std::uint32_t error, const std::string& reason) {
    return ShownPath(path) + ErrorNote(error, reason);
}

std::string Of88(int count) { return std::to_string(count) + " of " + std::to_string(kInstalledFileCount); }

std::string OutcomeText(ExitCode code, const RunTally& tally) {
    switch (code) {
        case ExitCode::Installed:
            return "all " + std::to_string(kInstalledFileCount) + " files written";
        case ExitCode::FilesSkipped:  // what the dialog says, in English
            return FinishedMessage(tally, kEnglish);
        case ExitCode::NoGame:
            return "no complete game installation found";
        case ExitCode::WriteFailed:
            // With an empty stopPath there is no file to name, so a general sentence replaces the
            // one StoppedMessage makes from the tally. With 40 files written, both go on to say
            // "40 of 88 files written".
            if (tally.stopPath.empty()) {
                return "a write error stopped the install; " + Of88(tally.filesWritten) + " files written";
            }
            return StoppedMessage(tally, kEnglish) + " " + Of88(tally.filesWritten) + " files written.";
        case ExitCode::BadCommandLine:
            return "bad command line";
        case ExitCode::Cancelled:
            return "cancelled before installing";
        case ExitCode::LogNotCreated:
            return "the log file could not be created";
        case ExitCode::NoWindow:
            return "no window could be made (no display?), so nothing was installed; " +
                   std::string(kShortSilentSwitch.name) + " installs without one";
        case ExitCode::FolderBusy:
            return StoppedMessage(tally, kEnglish) + " Nothing was written.";
    }
    return "unknown outcome";
}

std::string CodeSuffix(ExitCode code) { return " (exit code " + std::to_string(static_cast<int>(code)) + ")"; }

}  // namespace

std::string LogHeaderLine() { return "Tamo pictures setup, unattended install"; }

std::string DialogLogHeaderLine() { return "Tamo pictures setup, install from the dialog"; }

std::string UninstallLogHeaderLine() { return "Tamo pictures setup, uninstall"; }

bool IsInstallLogStart(const std::string& start) {
    for (const std::string& header : {LogHeaderLine(), DialogLogHeaderLine(), UninstallLogHeaderLine()}) {
        // The line end is part of the match, so a first line that merely begins with a header is
        // refused. For the 30-character uninstall header 32 characters are compared; a shorter
        // start, an empty one included, cannot match. After a header is reworded, logs that begin
        // with the old wording no longer match.
        if (start.compare(0, header.size() + 2, header + "\r\n") == 0) return true;
    }
    return false;
}

std::vector<std::string> FoundLines(const ProbeFindings& found, LanguageIndex language) {
    std::vector<std::string> lines;
    // Passed-over keys are listed whether or not a game key was found, so this loop must stay
    // ahead of the early return below.
    for (const PassedOverKey& key : found.passedOverKeys) {
        lines.push_back("game key passed over: " + key.name + " (" + WhyPassedOver(key) + ")");
    }
    // The limit is worth a line only when no key was found: the game's key may then lie among
    // those not looked at.
    if (found.moreGameKeys && found.gameKeyName.empty()) {
        lines.push_back("game keys: only the first " + std::to_string(kGameKeyNameCount) +
                        " were looked at; the keys after them were not");
    }
    if (found.gameKeyName.empty()) {
        lines.push_back("game key: none found");
        return lines;
    }
    const std::vector<std::string> game = {
        "game key: " + found.gameKeyName.str(),
        FolderLine("pictures folder", found.picturesFolderFound, found.picturesFolder, kPicturesValueName,
                   kCommonFilesKeyPath),
        FolderLine("game folder", found.gameFolderFound, found.gameFolder, kGameFolderValueName,
                   GameKeyPath(found.gameKeyName.str())),
        ExecutableLine(found),
        FreeSpaceLine(found),
        "language: " + LanguageName(language),
    };
    lines.insert(lines.end(), game.begin(), game.end());
    return lines;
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
    // Rethrowing is how the stored exception's type is found; the pointer must not be null, which
    // rethrow_exception does not allow. FileError is caught first to keep its path, code and
    // reason, while a general std::exception offers only its what() text.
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
    return " (error " + std::to_string(error) + ": " + ReasonFor(kEnglish, error, reason) + ")";
}

std::string OutcomeLine(ExitCode code, const RunTally& tally) {
    return "outcome: " + OutcomeText(code, tally) + CodeSuffix(code);
}

std::string ConsoleLine(ExitCode code, const RunTally& tally, const std::string& detail) {
    // The detail goes between the outcome and the code: BadCommandLine with the detail /X gives
    // "Tamo pictures setup: bad command line: /X (exit code 4)".
    const std::string what = OutcomeText(code, tally) + (detail.empty() ? "" : ": " + detail);
    return "Tamo pictures setup: " + what + CodeSuffix(code);
}
