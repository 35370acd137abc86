#include <gtest/gtest.h>

#include "core/LongPath.h"
#include "core/Utf8.h"

TEST(LongPath, OnlyPathsOf260CharactersOrTheFormItselfNeedIt) {
    const std::u16string folder = u"C:\\Games\\Bilder f\u00FCr Tamo\\";
    struct Case {
        std::u16string path;
        bool needs;
    };
    const Case cases[] = {
        {u"C:\\Games\\Tolvaren Pictures\\\\pi0849tamo", false},
        {folder + std::u16string(259 - folder.size(), u'p'), false},
        {folder + std::u16string(260 - folder.size(), u'p'), true},
        {u"\\\\?\\C:\\Pictures\\\\pi0849tamo", true},
        {u"\\\\.\\pipe\\x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NeedsExtendedLength(c.path), c.needs) << Utf16ToUtf8(c.path);
}

// The doubled backslash of the program's "\pi..." names is collapsed: the form takes it as an
// empty name.
TEST(LongPath, ExtendedFormCollapsesDoubledBackslashes) {
    struct Case {
        std::u16string full;
        std::u16string extended;
    };
    const Case cases[] = {
        {u"C:\\\u56FE\u7247\\\\pi0849tamo", u"\\\\?\\C:\\\u56FE\u7247\\pi0849tamo"},
        {u"d:\\\u0395\u03B9\u03BA\u03CC\u03BD\u03B5\u03C2\\c0808.txt", u"\\\\?\\d:\\\u0395\u03B9\u03BA\u03CC\u03BD\u03B5\u03C2\\c0808.txt"},
        {u"\\\\?\\C:\\Pictures\\\\pi0849tamo", u"\\\\?\\C:\\Pictures\\pi0849tamo"},
        {u"\\\\?\\UNC\\server\\share\\\\\\pi0849tamo", u"\\\\?\\UNC\\server\\share\\pi0849tamo"},
        {u"\\\\server\\share\\Caf\u00E9\\\\pi0849tamo", u"\\\\?\\UNC\\server\\share\\Caf\u00E9\\pi0849tamo"},
        {u"\\\\.\\pipe\\x", u"\\\\.\\pipe\\x"},
        {u"relative\\\\pi0849tamo", u"relative\\\\pi0849tamo"},
        {u"C:x\\pi0849tamo", u"C:x\\pi0849tamo"},  // drive-relative: no full path
        {u"z:\\Pictures\\\\c1108.txt", u"\\\\?\\z:\\Pictures\\c1108.txt"},
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtendedLengthPath(c.full), c.extended) << Utf16ToUtf8(c.full);
}

// The system holds 32,767 units with the terminator: one more and Wine wraps the path around.
TEST(LongPath, TheSystemHoldsPathsShorterThan32767Units) {
    const std::u16string head = u"\\\\?\\C:\\";
    for (const std::size_t length : {std::size_t{260}, kLongestSystemPath - 1, kLongestSystemPath, kLongestSystemPath + 1}) {
        // The 7 units of the head are taken off the padding, so the whole path has the wanted
        // length. The limit itself no longer fits.
        const std::u16string path = head + std::u16string(length - head.size(), u'p');
        EXPECT_EQ(FitsSystemCalls(path), length < kLongestSystemPath) << length;
    }
}

TEST(LongPath, APathOfAThousandCharactersKeepsEveryLetter) {
    std::u16string full = u"C:";
    for (int i = 0; i < 60; ++i) full += u"\\Bilder f\u00FCr \u56FE\u7247 \U0001F600 x";
    full += u"\\\\pi0849tamo";
    ASSERT_GT(full.size(), 1000u);
    const std::u16string extended = ExtendedLengthPath(full);
    // Four units of prefix come in and one of the doubled backslashes goes: 1154 units become
    // 1157.
    EXPECT_EQ(extended.size(), full.size() + 4 - 1);
    EXPECT_EQ(extended.substr(0, 6), u"\\\\?\\C:");
    EXPECT_EQ(extended.substr(extended.size() - 11), u"\\pi0849tamo");
}

// The system's resolution stands in a table: each case's full form, or none when the system
// must not be asked. The extended form resolves nothing itself, so a long path with "..", "/"
// or relative parts must reach it already full.
TEST(LongPath, LongPathsAreMadeFullBeforeTheExtendedForm) {
    // This is 276 units on its own, so each path that holds it is long before it is resolved.
    const std::u16string deep = u"Bilder f\u00FCr Tamo\\" + std::u16string(260, u'p');
    const std::u16string extended = u"\\\\?\\";
    struct Case {
        const char* name;
        std::u16string path;
        std::u16string full;  // what the system resolves it to
        std::u16string system;
    };
    // Length counts before and after resolving. "long, up a folder" resolves to a short path but
    // still gets the form, because its input was long; "short, long when full" is the reverse. A
    // path that is short both ways keeps its spelling, and one that is still relative after
    // resolving is returned as it is.
    const Case cases[] = {
        {"short, full", u"C:\\Games\\Tolvaren Pictures\\\\pi0849tamo",
         u"C:\\Games\\Tolvaren Pictures\\pi0849tamo", u"C:\\Games\\Tolvaren Pictures\\\\pi0849tamo"},
        {"short, drive-relative", u"C:x\\\\pi0849tamo", u"C:\\run\\x\\pi0849tamo", u"C:x\\\\pi0849tamo"},
        {"long, lower-case drive", u"z:\\" + deep + u"\\\\pi0849tamo", u"z:\\" + deep + u"\\pi0849tamo",
         extended + u"z:\\" + deep + u"\\pi0849tamo"},
        {"long, up a folder", u"C:\\Games\\" + deep + u"\\..\\x\\c1108.txt",
         u"C:\\Games\\Bilder f\u00FCr Tamo\\x\\c1108.txt", extended + u"C:\\Games\\Bilder f\u00FCr Tamo\\x\\c1108.txt"},
        {"long, forward slashes", u"C:/Games/" + deep + u"/c1108.txt", u"C:\\Games\\" + deep + u"\\c1108.txt",
         extended + u"C:\\Games\\" + deep + u"\\c1108.txt"},
        {"long, relative", deep + u"\\c1108.txt", u"C:\\run\\" + deep + u"\\c1108.txt",
         extended + u"C:\\run\\" + deep + u"\\c1108.txt"},
        {"long, drive-relative", u"C:" + deep + u"\\c1108.txt", u"C:\\run\\" + deep + u"\\c1108.txt",
         extended + u"C:\\run\\" + deep + u"\\c1108.txt"},
        {"short, long when full", u"x\\\\pi0849tamo", u"C:\\" + deep + u"\\x\\pi0849tamo",
         extended + u"C:\\" + deep + u"\\x\\pi0849tamo"},
        {"long, not resolved", deep + u"\\c1108.txt", deep + u"\\c1108.txt", deep + u"\\c1108.txt"},
        {"extended already", u"\\\\?\\C:\\Pictures\\..\\\\pi0849tamo", u"", u"\\\\?\\C:\\Pictures\\..\\pi0849tamo"},
    };
    for (const Case& c : cases) {
        const std::u16string system = PathForSystemCalls(c.path, [&c](const std::u16string& path) {
            // An empty full form marks the case that must not reach the system. Its ".." stays in
            // place and just the doubled backslash is collapsed.
            EXPECT_FALSE(c.full.empty()) << c.name << ": the system was asked";
            EXPECT_EQ(path, c.path) << c.name;
            return c.full;
        });
        EXPECT_EQ(system, c.system) << c.name;
    }
}
