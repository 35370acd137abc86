#pragma once
#include <optional>
#include <string>

#include "core/SetupState.h"
#include "seams/Files.h"
#include "seams/Registry.h"

// The language the game's language file in gameFolder names by its first byte; none when the
// file cannot be read.
std::optional<LanguageIndex> ReadLanguageFile(const std::string& gameFolder, Files& files);
// The language file, else the game key's "Lang" (kept in found.gameKeyLang), else English.
LanguageIndex SelectLanguage(ProbeFindings& found, Registry& registry, Files& files);
