#include "app/RunOutcome.h"

#include "app/ExitCode.h"
#include "probe/SpaceText.h"
#include "seams/Files.h"
#include "texts/OutcomeTexts.h"
#include "texts/Reasons.h"
#include "texts/TextTable.h"

namespace {

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder that holds the file, as a user reads it.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    std::string folder = ShownPath(slash == std::string::npos ? path : path.substr(0, slash));
    while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
    return folder;
}

// "T:" for a drive letter's path; otherwise the folder that holds the file.
std::string DriveOf(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return FolderOf(path);
}

// What to do after a stop or a skip, by the system's code; a code not listed gets no advice, its
// reason stands alone.
struct Advice {
    std::uint32_t code;
    OutcomeTextId advice;
};
constexpr Advice kStopAdvice[] = {
    {39, OutcomeTextId::FreeSpaceAdvice},     // the disk is full (handle)
    {112, OutcomeTextId::FreeSpaceAdvice},    // the disk is full
    {1295, OutcomeTextId::FreeSpaceAdvice},   // the disk quota is exceeded
    {5, OutcomeTextId::PermissionsAdvice},    // access is denied
    {15, OutcomeTextId::ReconnectAdvice},     // the drive cannot be found
    {21, OutcomeTextId::ReconnectAdvice},     // the device is not ready
    {53, OutcomeTextId::ReconnectAdvice},     // the network path was not found
    {55, OutcomeTextId::ReconnectAdvice},     // the network resource is no longer available
    {59, OutcomeTextId::ReconnectAdvice},     // an unexpected network error
    {64, OutcomeTextId::ReconnectAdvice},     // the network name is no longer available
    {67, OutcomeTextId::ReconnectAdvice},     // the network name cannot be found
    {1167, OutcomeTextId::ReconnectAdvice},   // the device is not connected
    {1231, OutcomeTextId::ReconnectAdvice},   // the network location cannot be reached
};

// A skip comes before anything is written: no space advice; access denied is the file's (or, for
// a new file, its folder's), and a file another program holds or a folder at the name has its own.
constexpr Advice kSkipAdvice[] = {
    {32, OutcomeTextId::InUseAdvice},          // another program holds the file
    {33, OutcomeTextId::InUseAdvice},          // another program has locked a part of it
    {5, OutcomeTextId::ProtectedAdvice},       // access is denied
    {kFolderInPlaceError, OutcomeTextId::FolderInPlaceAdvice},
    {kPathTooLongError, OutcomeTextId::PathTooLongAdvice},
    {15, OutcomeTextId::ReconnectAdvice},
    {21, OutcomeTextId::ReconnectAdvice},
    {53, OutcomeTextId::ReconnectAdvice},
    {55, OutcomeTextId::ReconnectAdvice},
    {59, OutcomeTextId::ReconnectAdvice},
    {64, OutcomeTextId::ReconnectAdvice},
    {67, OutcomeTextId::ReconnectAdvice},
    {1167, OutcomeTextId::ReconnectAdvice},
    {1231, OutcomeTextId::ReconnectAdvice},
};

template <std::size_t N>
const Advice* AdviceFor(const Advice (&table)[N], std::uint32_t code) {
    for (const Advice& entry : table) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

// The reason as a sentence of its own: it ends with a full stop.
std::string Sentence(const std::string& reason) {
    if (reason.empty()) return reason;
    const char last = reason.back();
    return last == '.' || last == '!' || last == '?' ? reason : reason + ".";
}

std::string Text(LanguageIndex language, OutcomeTextId id, const std::string& path, const std::string& reason,
                 int notWritten = 0) {
    return FillIn(OutcomeText(language, id),
                  {std::to_string(notWritten), NameOf(path), Sentence(reason), DriveOf(path), ShownPath(path),
                   FolderOf(path), std::to_string(kInstalledFileCount)});
}

// The kept stop's words: what failed, then what to do after separator when the code has advice.
std::string StopText(const RunTally& tally, LanguageIndex language, OutcomeTextId write,
                     OutcomeTextId close, const char* separator) {
    // Nothing failed: the run never began.
    if (tally.stopCode == kWaitTimedOutError) return Text(language, OutcomeTextId::FolderBusy, tally.stopPath, tally.stopReason);
    const std::string reason = ReasonFor(language, tally.stopCode, tally.stopReason);
    std::string text = Text(language, tally.stopAtClose ? close : write, tally.stopPath, reason);
    if (const Advice* advice = AdviceFor(kStopAdvice, tally.stopCode)) {
        text += separator + Text(language, advice->advice, tally.stopPath, reason);
    }
    return text;
}

}  // namespace

std::string FinishedMessage(const RunTally& tally, LanguageIndex language) {
    if (AllFilesWritten(tally)) return TableText(language, TextId::DoneText);
    const bool none = tally.filesWritten == 0;
    const std::string& path = tally.firstSkippedPath;
    const std::string reason = ReasonFor(language, tally.firstSkippedCode, tally.firstSkippedReason);
    std::string text = Text(language, none ? OutcomeTextId::NoneWritten : OutcomeTextId::FilesSkipped, path,
                            reason, kInstalledFileCount - tally.filesWritten);
    const Advice* advice = AdviceFor(kSkipAdvice, tally.firstSkippedCode);
    if (advice) return text + " " + Text(language, advice->advice, path, reason);
    if (none) return text + " " + Text(language, OutcomeTextId::FolderAdvice, path, reason);
    return text;
}

void NoteRunStopped(RunTally& tally, const FileError& error) {
    tally.runStopped = true;
    tally.stopPath = error.path();
    tally.stopReason = error.reason();
    tally.stopCode = error.code();
    tally.stopAtClose = error.atClose();
}

bool NoteRunStopped(RunTally& tally, const std::exception_ptr& error) {
    tally.runStopped = true;
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const FileError& failure) {
        NoteRunStopped(tally, failure);
        return true;
    } catch (...) {
        return false;
    }
}

std::string WriteErrorBoxText(const RunTally& tally, LanguageIndex language) {
    return StopText(tally, language, OutcomeTextId::WriteErrorBox, OutcomeTextId::CloseErrorBox, "\r\n\r\n");
}

std::string StoppedMessage(const RunTally& tally, LanguageIndex language) {
    if (tally.stopPath.empty()) return TableText(language, TextId::ErrorText);
    return StopText(tally, language, OutcomeTextId::WriteStopped, OutcomeTextId::CloseStopped, " ");
}

std::string AvailableLineWithWarning(const SetupTexts& texts, const ProbeFindings& found, LanguageIndex language) {
    const std::string line = AvailableSpaceLine(texts, found);
    return SpaceBelowRequired(found) ? line + OutcomeText(language, OutcomeTextId::LowSpace) : line;
}

std::string ShownPath(const std::string& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 1 && path[i] == '\\' && out.back() == '\\') continue;
        out += path[i];
    }
    return out;
}
