#pragma once
#include "core/SetupState.h"
#include "seams/Files.h"
#include "seams/Registry.h"

// True when the first byte of the game's language file was read; it then set the language.
bool ReadLanguageFile(SetupStateRecord& state, Files& files);
// The language file, else the game key's "Lang", else English.
void SelectLanguage(SetupStateRecord& state, Registry& registry, Files& files);
