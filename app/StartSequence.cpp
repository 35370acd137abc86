#include "app/StartSequence.h"

#include <string>

#include "probe/Discovery.h"
#include "probe/ReadOperations.h"
#include "probe/SpaceText.h"
#include "texts/Language.h"
#include "texts/TextTable.h"

namespace {

constexpr std::size_t kFileHeadCount = 1;

// The game key's two folders; the game folder read runs whatever the pictures read gave.
void ReadFolders(ProbeFindings& found, Registry& registry) {
    found.picturesFolderFound = ReadRegistryFolder(registry, kCommonFilesKeyPath, kPicturesValueName, found.picturesFolder);
    found.gameFolderFound = ReadRegistryFolder(registry, found.gameKeyPath.c_str(), kGameFolderValueName, found.gameFolder);
}

// The executable under its own name in the game folder.
bool ExeInGameFolder(ProbeFindings& found, Files& files) {
    found.exePath = found.gameFolder + found.exeName.str();
    return ReadFileHead(files, found.exePath, kFileHeadCount).has_value();
}

void ProbeGameFolder(ProbeFindings& found, Services& services) {
    found.exeFound = ExeInGameFolder(found, services.files);
    // The files go to the pictures folder, so its drive is the one that must have the room.
    if (found.exeFound) ComputeSpaceText(found, services.disk, found.picturesFolder);
}

}  // namespace

bool RunStart(SetupStateRecord& state, Services& services) {
    state.run.normalLayout = RunStartProbe(state.found, state.texts, services);
    return state.run.normalLayout;
}

bool GameFoldersFound(const ProbeFindings& found) {
    return !found.gameKeyName.empty() && found.picturesFolderFound && found.gameFolderFound;
}

bool RunStartProbe(ProbeFindings& found, SetupTexts& texts, Services& services) {
    if (!FindInstalledGame(found, services.registry, services.files)) return false;

    ReadFolders(found, services.registry);
    const bool foldersFound = found.picturesFolderFound && found.gameFolderFound;
    if (foldersFound) ProbeGameFolder(found, services);
    if (foldersFound) texts.languageIndex = SelectLanguage(found, services.registry, services.files);
    LoadTexts(texts, texts.languageIndex);
    return foldersFound && found.exeFound;
}
