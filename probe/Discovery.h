#pragma once
#include <cstddef>
#include <string>

#include "core/SetupState.h"
#include "seams/Files.h"
#include "seams/Registry.h"

constexpr const char* kMakerKeyPath = "Software\\Tolvaren";
constexpr const char* kCommonFilesKeyPath = "Software\\Tolvaren\\CommonFiles";

std::string ExeNameFromCommandLine(const std::string& commandLine);

bool EnumerateGameKeys(SetupStateRecord& state, Registry& registry);
// The first listed key with a game's name whose "CommandLine" text names a readable file; each
// key before it goes to state.passedOverKeys with the reason.
bool ChooseGameKey(SetupStateRecord& state, Registry& registry, Files& files);
// Expects state.gameKeyPath to hold the maker key path and a backslash.
bool FindInstalledGame(SetupStateRecord& state, Registry& registry, Files& files);
