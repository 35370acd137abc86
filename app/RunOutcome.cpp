#include "app/RunOutcome.h"

#include "app/ExitCode.h"
#include "probe/SpaceText.h"
#include "texts/OutcomeTexts.h"
#include "texts/TextTable.h"

namespace {

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "T:" for a drive letter's path; otherwise the folder that holds the file.
std::string DriveOf(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    const std::size_t slash = path.find_last_of("\\/");
    std::string folder = ShownPath(slash == std::string::npos ? path : path.substr(0, slash));
    while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
    return folder;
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
                  {std::to_string(notWritten), NameOf(path), Sentence(reason), DriveOf(path), ShownPath(path)});
}

}  // namespace

std::string FinishedMessage(const SetupStateRecord& state, LanguageIndex language) {
    if (AllFilesWritten(state)) return TableText(language, TextId::DoneText);
    const OutcomeTextId id = state.filesWritten == 0 ? OutcomeTextId::NoneWritten : OutcomeTextId::FilesSkipped;
    return Text(language, id, state.firstSkippedPath, state.firstSkippedReason,
                kInstalledFileCount - state.filesWritten);
}

void NoteRunStopped(SetupStateRecord& state, const FileError& error) {
    state.runStopped = true;
    state.stopPath = error.path();
    state.stopReason = error.reason();
}

std::string WriteErrorBoxText(const SetupStateRecord& state, LanguageIndex language) {
    return Text(language, OutcomeTextId::WriteErrorBox, state.stopPath, state.stopReason);
}

std::string StoppedMessage(const SetupStateRecord& state, LanguageIndex language) {
    if (state.stopPath.empty()) return TableText(language, TextId::ErrorText);
    return Text(language, OutcomeTextId::WriteStopped, state.stopPath, state.stopReason);
}

std::string AvailableLineWithWarning(const SetupStateRecord& state, LanguageIndex language) {
    const std::string line = AvailableSpaceLine(state);
    return SpaceBelowRequired(state) ? line + OutcomeText(language, OutcomeTextId::LowSpace) : line;
}

std::string ShownPath(const std::string& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 1 && path[i] == '\\' && out.back() == '\\') continue;
        out += path[i];
    }
    return out;
}
