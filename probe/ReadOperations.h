#pragma once
#include <cstddef>
#include <string>

#include "seams/Files.h"
#include "seams/Registry.h"

// Value data up to its first zero byte into destination (destinationSize bytes with the NUL).
// False, destination unchanged, when the key or value is missing, the data exceeds 1024 bytes
// or the text does not fit destination.
bool ReadRegistryString(Registry& registry, const char* keyPath, const char* valueName,
                        char* destination, std::size_t destinationSize);

// True when exactly count bytes were read from the start of the file; destination unchanged
// when the file cannot be opened.
bool ReadFileHead(Files& files, std::string& destination, const char* path, std::size_t count);
