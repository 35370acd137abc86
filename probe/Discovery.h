#pragma once
#include <cstddef>
#include <string>

#include "app/SetupState.h"
#include "platform/Files.h"
#include "platform/Registry.h"

constexpr const char* kMakerKeyPath = "Software\\Tolvaren";
constexpr const char* kCommonFilesKeyPath = "Software\\Tolvaren\\CommonFiles";

// Value data up to its first zero byte into destination (destinationSize bytes with the NUL).
// False, destination unchanged, when the key or value is missing, the data exceeds 1024 bytes
// or the text does not fit destination.
bool ReadRegistryString(Registry& registry, const char* keyPath, const char* valueName,
                        char* destination, std::size_t destinationSize);

// True when exactly count bytes were read from the start of the file; destination unchanged
// when the file cannot be opened.
bool ReadFileHead(Files& files, std::string& destination, const char* path, std::size_t count);

std::string ExeNameFromCommandLine(const std::string& commandLine);

bool EnumerateGameKeys(SetupStateRecord& state, Registry& registry);
bool ChooseGameKey(SetupStateRecord& state, Registry& registry, Files& files);
// Expects state.gameKeyPath to hold the maker key path and a backslash.
bool FindInstalledGame(SetupStateRecord& state, Registry& registry, Files& files);
