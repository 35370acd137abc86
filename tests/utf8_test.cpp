#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace {

std::u16string Units(std::initializer_list<char16_t> units) { return std::u16string(units); }

}  // namespace

TEST(Utf16ToUtf8, EncodesEveryLengthUpToItsLastCharacter) {
    struct Case {
        std::u16string text;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"C:\\Games", "C:\\Games"},
        {u"\u007F", "\x7F"},
        {u"\u0080", "\xC2\x80"},
        {u"\u0416", "\xD0\x96"},
        {u"\u07FF", "\xDF\xBF"},
        {u"\u0800", "\xE0\xA0\x80"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\uFFFF", "\xEF\xBF\xBF"},
        {u"\U00010000", "\xF0\x90\x80\x80"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8) << c.utf8;
}

TEST(Utf16ToUtf8, ReplacesLoneSurrogates) {
    struct Case {
        std::u16string text;
        std::string utf8;
    };
    const Case cases[] = {
        {Units({0xD83D, u'x'}), "\xEF\xBF\xBDx"},
        {Units({u'x', 0xDE00}), "x\xEF\xBF\xBD"},
        {Units({u'x', 0xD800}), "x\xEF\xBF\xBD"},
        {Units({0xDFFF, 0xDBFF}), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {Units({0xDBFF, 0xDBFF, 0xDFFF}), "\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8) << c.utf8;
}
