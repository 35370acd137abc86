/*
 * Searches kLanguageTexts by code; the reference returned is into that constant table, so it stays
 * valid.
 */
#include "tests/wine/e2e/lib/ExpectedTexts.h"

#include <stdexcept>

const LanguageTexts& TextsFor(const std::string& code) {
    for (const LanguageTexts& texts : kLanguageTexts)
        if (code == texts.code) return texts;
    throw std::invalid_argument("no texts of the language '" + code + "'");
}
