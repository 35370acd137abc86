#include "app/StartSequence.h"

#include <string>

#include "app/DialogDescription.h"
#include "probe/Discovery.h"
#include "probe/ReadOperations.h"
#include "probe/SpaceText.h"
#include "texts/Language.h"
#include "texts/TextTable.h"

namespace {

constexpr std::size_t kFileHeadCount = 1;

// The game key's two folders; the game folder read runs whatever the pictures read gave.
void ReadFolders(SetupStateRecord& state, Registry& registry) {
    state.gameKeyPath += state.gameKeyName.str();
    state.picturesFolderFound = ReadRegistryFolder(registry, kCommonFilesKeyPath, "Pictures", state.picturesFolder);
    state.gameFolderFound = ReadRegistryFolder(registry, state.gameKeyPath.c_str(), "Directory", state.gameFolder);
}

// The executable under its own name in the game folder.
bool ExeInGameFolder(SetupStateRecord& state, Files& files) {
    state.pathBuffer = state.gameFolder + state.exeName.str();
    return ReadFileHead(files, state.fileHead, state.pathBuffer, kFileHeadCount);
}

void ProbeGameFolder(SetupStateRecord& state, Services& services, StartResources& resources) {
    state.exeFound = ExeInGameFolder(state, services.files);
    // The files go to the pictures folder, so its drive is the one that must have the room.
    if (state.exeFound) ComputeSpaceText(state, services.disk, state.picturesFolder);
    resources.MakeSurface();
    SelectLanguage(state, services.registry, services.files);
    state.progressRect = {kBar.left, kBar.top, kBar.left, kBar.bottom};  // empty until the first picture
    resources.CreateBrushes();
}

}  // namespace

bool RunStartProbe(SetupStateRecord& state, Services& services, StartResources& resources) {
    state.gameKeyPath = std::string(kMakerKeyPath) + "\\";
    if (!FindInstalledGame(state, services.registry, services.files)) return false;

    ReadFolders(state, services.registry);
    if (state.picturesFolderFound && state.gameFolderFound) ProbeGameFolder(state, services, resources);
    LoadTexts(state, state.languageIndex);
    return state.picturesFolderFound && state.gameFolderFound && state.exeFound;
}
