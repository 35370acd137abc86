#pragma once
#include <cstddef>
#include <string>

#include "core/SetupState.h"
#include "seams/Files.h"
#include "seams/Registry.h"

constexpr const char* kMakerKeyPath = "Software\\Tolvaren";
constexpr const char* kCommonFilesKeyPath = "Software\\Tolvaren\\CommonFiles";
// The folder values: the pictures folder's under the common files key, the game's under its key.
constexpr const char* kPicturesValueName = "Pictures";
constexpr const char* kGameFolderValueName = "Directory";

// The path of the maker's key named name, under the current user.
std::string GameKeyPath(const std::string& name);
std::string ExeNameFromCommandLine(const std::string& commandLine);

bool EnumerateGameKeys(ProbeFindings& found, Registry& registry);
// The first listed key with a game's name whose "CommandLine" text names a readable file; each
// key before it goes to found.passedOverKeys with the reason.
bool ChooseGameKey(ProbeFindings& found, Registry& registry, Files& files);
// The chosen key's name, path and executable's name go to found.
bool FindInstalledGame(ProbeFindings& found, Registry& registry, Files& files);
