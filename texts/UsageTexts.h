#pragma once
#include <string>

#include "core/TextId.h"

// The usage box's texts from the language's block, UTF-8, lines ended by CR LF and short
// enough that a message box never breaks one, so that no switch is split. English for a
// language out of range.
std::string UsageText(LanguageIndex language);          // the switches and the exit codes
std::string NotUnderstoodText(LanguageIndex language);  // %1: the argument
