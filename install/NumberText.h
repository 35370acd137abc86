#pragma once
#include <cstdint>
#include <string>

// Decimal text of number (a minus sign when negative), zero-padded in front to four characters;
// longer texts are unchanged.
std::string FormatNumber4(std::int32_t number);
// The same, padded to two characters.
std::string FormatNumber2(std::int32_t number);
