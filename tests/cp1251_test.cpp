/*
 * Checks Cp1251ToUtf8 over the whole byte range, then on chosen letters and signs.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Cp1251.h"

TEST(Cp1251, EveryByteIsACharacterOfItsOwn) {
    std::set<std::string> seen;
    // The set drops repeats, so 256 entries mean that no two bytes share a result, as they would
    // with a common replacement character.
    for (int b = 0; b < 256; ++b) seen.insert(Cp1251ToUtf8(std::string(1, static_cast<char>(b))));
    EXPECT_EQ(seen.size(), 256u);
    // The length is given because the literal alone would end at the zero byte.
    EXPECT_EQ(Cp1251ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp1251, DecodesTheLettersOutsideTheRussianAlphabet) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, "A"},  {0xC0, "А"}, {0xFF, "я"}, {0xA8, "Ё"}, {0xB8, "ё"},  {0xA1, "Ў"},
        {0xA2, "ў"},  {0xB2, "І"}, {0xB3, "і"}, {0xAA, "Є"}, {0xBF, "ї"},  {0xA5, "Ґ"},
        {0x88, "€"},  {0xB9, "№"}, {0x96, "–"}, {0xA0, "\u00A0"}, {0x98, "\u0098"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1251ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    }
}
