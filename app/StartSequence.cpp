#include "app/StartSequence.h"

#include <string>

#include "probe/Discovery.h"
#include "probe/ReadOperations.h"
#include "core/FixedText.h"
#include "probe/SpaceText.h"
#include "texts/Language.h"
#include "texts/TextTable.h"

namespace {

constexpr std::size_t kFileHeadCount = 1;
constexpr int kBarHeight = 10;

// The game key's two folders; the game folder read runs whatever the pictures read gave.
void ReadFolders(SetupStateRecord& state, Registry& registry) {
    const bool keyPathFits =
        JoinText(state.gameKeyPath, sizeof state.gameKeyPath, state.gameKeyPath, state.gameKeyName);
    state.picturesFolderFound = ReadRegistryString(registry, kCommonFilesKeyPath, "Pictures",
                                                   state.picturesFolder, sizeof state.picturesFolder);
    state.gameFolderFound = keyPathFits && ReadRegistryString(registry, state.gameKeyPath, "Directory",
                                                              state.gameFolder, sizeof state.gameFolder);
}

// The executable under its own name in the game folder; a path too long to hold names no file.
bool ExeInGameFolder(SetupStateRecord& state, Files& files) {
    if (!JoinText(state.pathBuffer, sizeof state.pathBuffer, state.gameFolder, state.exeName)) {
        state.pathBuffer[0] = '\0';
        return false;
    }
    return ReadFileHead(files, state.fileHead, state.pathBuffer, kFileHeadCount);
}

void ProbeGameFolder(SetupStateRecord& state, Services& services, StartResources& resources) {
    state.exeFound = ExeInGameFolder(state, services.files);
    // The files go to the pictures folder, so its drive is the one that must have the room.
    if (state.exeFound) ComputeSpaceText(state, services.disk, std::string(state.picturesFolder));
    resources.MakeSurface();
    SelectLanguage(state, services.registry, services.files);
    state.progressRect = {state.barLeft, state.barTop, state.barLeft, state.barTop + kBarHeight};
    resources.CreateBrushes();
}

}  // namespace

bool RunStartProbe(SetupStateRecord& state, Services& services, StartResources& resources) {
    JoinText(state.gameKeyPath, sizeof state.gameKeyPath, kMakerKeyPath, "\\");
    if (!FindInstalledGame(state, services.registry, services.files)) return false;

    ReadFolders(state, services.registry);
    if (state.picturesFolderFound && state.gameFolderFound) ProbeGameFolder(state, services, resources);
    LoadTexts(state, state.languageIndex);
    return state.picturesFolderFound && state.gameFolderFound && state.exeFound;
}
