/*
 * Checks the conversions between UTF-16 and UTF-8 in both directions, with valid text, lone
 * surrogates and broken bytes. There are two kinds of behaviour to keep apart: the plain
 * conversions put U+FFFD in place of what they cannot convert, while Utf16ToUtf8Exact and
 * Utf16BytesToUtf8 return false and leave the output as it was.
 */
#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace {

std::u16string Units(std::initializer_list<char16_t> units) { return std::u16string(units); }

}  // namespace

// Both directions over the first and last character of each encoded length.
TEST(Utf16ToUtf8, EncodesEveryLengthUpToItsLastCharacter) {
    struct Case {
        std::u16string text;
        std::string utf8;
    };
    // The encoded length changes between U+007F and U+0080, U+07FF and U+0800, and U+FFFF and
    // U+10000; U+10FFFF is the last character there is.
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
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.text) << c.utf8;
    }
}

TEST(Utf16ToUtf8, ReplacesLoneSurrogates) {
    struct Case {
        std::u16string text;
        std::string utf8;
    };
    // Only the surrogate without a partner is replaced, and the unit after it is read afresh: the
    // x survives, and in the last row the second 0xDBFF still pairs with 0xDFFF to give U+10FFFF.
    const Case cases[] = {
        {Units({0xD83D, u'x'}), "\xEF\xBF\xBDx"},
        {Units({u'x', 0xDE00}), "x\xEF\xBF\xBD"},
        {Units({u'x', 0xD800}), "x\xEF\xBF\xBD"},
        {Units({0xDFFF, 0xDBFF}), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {Units({0xDBFF, 0xDBFF, 0xDFFF}), "\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8) << c.utf8;
}

// Paths and names as a user's system holds them: accents, Greek, Chinese and an astral emoji.
TEST(Utf8, SystemTextRoundTripsExactly) {
    struct Case {
        std::u16string text;
        std::string utf8;
        // Length in UTF-16 units, where an emoji counts as two: the last row has 3 for "C:\", 2
        // for the emoji, 1 for the backslash and 2 for the Chinese characters, 8 in all.
        std::size_t units;
    };
    const Case cases[] = {
        {u"", "", 0},
        {u"C:\\Games\\Bilder f\u00FCr Tamo", "C:\\Games\\Bilder f\xC3\xBCr Tamo", 24},
        {u"C:\\\u0395\u03B9\u03BA\u03CC\u03BD\u03B5\u03C2", "C:\\\xCE\x95\xCE\xB9\xCE\xBA\xCF\x8C\xCE\xBD\xCE\xB5\xCF\x82", 10},
        {u"Tamo \u738B\u56FD", "Tamo \xE7\x8E\x8B\xE5\x9B\xBD", 7},
        {u"C:\\\U0001F600\\\u56FE\u7247", "C:\\\xF0\x9F\x98\x80\\\xE5\x9B\xBE\xE7\x89\x87", 8},
    };
    for (const Case& c : cases) {
        // Not empty beforehand, so the row with empty text shows that the result replaces the old
        // content.
        std::string utf8 = "before";
        EXPECT_TRUE(Utf16ToUtf8Exact(c.text, utf8));
        EXPECT_EQ(utf8, c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.text) << c.utf8;
        EXPECT_EQ(Utf16Length(c.utf8), c.units) << c.utf8;
    }
}

TEST(Utf8, ExactConversionRefusesALoneSurrogate) {
    // A high surrogate followed by an ordinary letter, and a low one at the end of the text.
    for (const std::u16string& text : {std::u16string(1, char16_t(0xD83D)) + u"x",
                                       u"Tamo " + std::u16string(1, char16_t(0xDC00))}) {
        std::string out = "unchanged";
        EXPECT_FALSE(Utf16ToUtf8Exact(text, out));
        EXPECT_EQ(out, "unchanged");
    }
}

TEST(Utf8, BytesThatStartNoCharacterBecomeOneReplacementEach) {
    struct Case {
        std::string utf8;
        std::u16string text;
    };
    // Each byte of a broken sequence is replaced by itself. In the row cut short, 0xE4 calls for
    // two more bytes and finds one, so both it and 0xB8 become U+FFFD.
    const Case cases[] = {
        {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong slash
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},    // overlong slash, three bytes
        {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // and four
        {"\xC1\xBF", u"\uFFFD\uFFFD"},              // overlong U+007F
        {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},    // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong U+FFFF
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // an encoded surrogate
        {"a\xE4\xB8", u"a\uFFFD\uFFFD"},            // cut short
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.text);
        // The length has to agree with the conversion for broken input too, as it is worked out
        // from the UTF-8 text.
        EXPECT_EQ(Utf16Length(c.utf8), c.text.size());
    }
}

TEST(Utf16BytesToUtf8, ReadsRegistryTextLowByteFirst) {
    // Low byte first, 8B 73 is U+738B, and 3D D8 00 DE is the pair D83D DE00, which is U+1F600.
    const std::uint8_t data[] = {0x54, 0x00, 0x8B, 0x73, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00, 0x41};
    std::string out;
    ASSERT_TRUE(Utf16BytesToUtf8(data, sizeof data, out));  // the odd last byte is no character
    // 1 byte for T, 3 for the Chinese character, 4 for the emoji and 1 for the null, which is kept
    // as a character. The length 9 is given because the literal would otherwise end at that null.
    EXPECT_EQ(out, std::string("T\xE7\x8E\x8B\xF0\x9F\x98\x80\0", 9));
    // 0xD83D followed by the letter A: a high surrogate without its partner, so the conversion is
    // refused.
    const std::uint8_t lone[] = {0x3D, 0xD8, 0x41, 0x00};
    out = "unchanged";
    EXPECT_FALSE(Utf16BytesToUtf8(lone, sizeof lone, out));
    EXPECT_EQ(out, "unchanged");
}
