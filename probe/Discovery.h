#pragma once
#include <cstddef>
#include <string>

#include "core/SetupState.h"
#include "seams/Files.h"
#include "seams/Registry.h"

constexpr const char* kMakerKeyPath = "Software\\Tolvaren";
constexpr const char* kCommonFilesKeyPath = "Software\\Tolvaren\\CommonFiles";

std::string ExeNameFromCommandLine(const std::string& commandLine);

bool EnumerateGameKeys(ProbeFindings& found, Registry& registry);
// The first listed key with a game's name whose "CommandLine" text names a readable file; each
// key before it goes to found.passedOverKeys with the reason.
bool ChooseGameKey(ProbeFindings& found, Registry& registry, Files& files);
// Expects found.gameKeyPath to hold the maker key path and a backslash.
bool FindInstalledGame(ProbeFindings& found, Registry& registry, Files& files);
