#pragma once
#include <cstdint>
#include <string>

#include "core/TextId.h"

// Why a file could not be written, in the language: its own words for the system's codes a run
// can meet (a file in use, access denied, a full disk, a path not found, a file that exists, a
// drive not ready, a folder at the name, a path too long), else the system's own text.
std::string ReasonFor(LanguageIndex language, std::uint32_t code, const std::string& systemText);
