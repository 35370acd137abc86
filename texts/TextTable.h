#pragma once
#include <string>

#include "core/SetupState.h"
#include "core/TextId.h"

// All 17 texts of language into state.texts; any other number changes nothing.
void LoadTexts(SetupStateRecord& state, unsigned language);
// One text of the table, as Windows-1251 bytes.
const std::string& TableText(LanguageIndex language, TextId id);

// The fixed texts of the not-found layout, the same in every language.
extern const char* const kNotFoundTitle;
extern const char* const kNotFoundEnglish;
extern const char* const kNotFoundRussian;
extern const char* const kDownloadSentence;
extern const char* const kMakerWebAddress;
extern const char* const kNotFoundButton;
