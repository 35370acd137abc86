#include <gtest/gtest.h>

#include "core/Utf8.h"

TEST(Utf16ToUtf8, EncodesEveryLengthAndReplacesLoneSurrogates) {
    struct Case {
        std::u16string text;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"C:\\Games", "C:\\Games"},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u0416", "\xD0\x96"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t(0xD83D)) + u"x", "\xEF\xBF\xBDx"},
        {u"x" + std::u16string(1, char16_t(0xDE00)), "x\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8);
}
