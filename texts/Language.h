#pragma once
#include <optional>

#include "core/SetupState.h"
#include "seams/Files.h"
#include "seams/Registry.h"

// The language the game's language file names by its first byte (kept in found.fileHead); none
// when the file cannot be read.
std::optional<LanguageIndex> ReadLanguageFile(ProbeFindings& found, Files& files);
// The language file, else the game key's "Lang" (kept in found.langValue), else English.
LanguageIndex SelectLanguage(ProbeFindings& found, Registry& registry, Files& files);
