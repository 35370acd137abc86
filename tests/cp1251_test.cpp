#include <gtest/gtest.h>

#include "core/Cp1251.h"

TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string back;
    ASSERT_TRUE(Utf16ToCp1251(Cp1251ToUtf16(all), back));
    EXPECT_EQ(back, all);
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

TEST(Cp1251, RefusesCharactersItCannotHoldAndLeavesOutAlone) {
    for (const std::u16string& text : {std::u16string(u"Tamo \u4E2D"), std::u16string(u"\u00E9"),
                                       std::u16string(u"x\xD83D\xDE00")}) {
        std::string out = "unchanged";
        EXPECT_FALSE(Utf16ToCp1251(text, out));
        EXPECT_EQ(out, "unchanged");
    }
}
