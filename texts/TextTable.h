#pragma once
#include <string>

#include "core/SetupState.h"
#include "core/TextId.h"

// All 17 texts of language into texts.texts; any other number changes nothing.
void LoadTexts(SetupTexts& texts, unsigned language);
// One text of the table, UTF-8 with the plan's counts in their places.
const std::string& TableText(LanguageIndex language, TextId id);

// The fixed texts of the not-found layout, the same in every language; UTF-8.
struct NotFoundTexts {
    std::string title;
    std::string english;
    std::string russian;
    std::string downloadSentence;
    std::string webAddress;
    std::string button;
};
const NotFoundTexts& NotFoundLayoutTexts();
