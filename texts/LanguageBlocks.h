#pragma once
#include <array>

#include "core/TextId.h"
#include "texts/OutcomeTexts.h"

// One language: everything the program says in it, and how the game and the log name it.
struct LanguageBlock {
    const char* logName;  // how the log names the language
    const char* digits;   // the first bytes of the game's language file that choose it
    std::array<const char*, kTextCount> texts;            // Windows-1251, in TextId order
    std::array<const char*, kOutcomeTextCount> outcomes;  // UTF-8, in OutcomeTextId order
    const char* notUnderstood;  // UTF-8, the usage box's first line; %1 the argument
    const char* usage;          // UTF-8, the switches and the exit codes, lines ended by CR LF
};

// Every language, in LanguageIndex order.
const std::array<LanguageBlock, kLanguageCount>& LanguageBlocks();
