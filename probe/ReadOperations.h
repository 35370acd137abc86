#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "seams/Files.h"
#include "seams/Registry.h"

// Value data up to its first zero byte (text as UTF-8) into destination. False, destination
// unchanged, when the key or value is missing or the registry holds more than 1024 bytes of it.
bool ReadRegistryString(Registry& registry, const char* keyPath, const char* valueName, std::string& destination);

// A value as ReadRegistryString reads it, counted as missing unless it is text.
bool ReadRegistryText(Registry& registry, const char* keyPath, const char* valueName, std::string& destination);

// A folder value as ReadRegistryText reads it (an expandable one expanded), counted as missing
// unless it holds a full path.
bool ReadRegistryFolder(Registry& registry, const char* keyPath, const char* valueName, std::string& destination);

// The first count bytes of the file; none when it cannot be opened or holds fewer.
std::optional<std::string> ReadFileHead(Files& files, const std::string& path, std::size_t count);
