/*
 * Checks the values a new SetupStateRecord holds before a probe has run, and the length limit of
 * ShortName with one-, two- and three-byte characters and surrogate pairs.
 */
#include <gtest/gtest.h>

#include "core/SetupState.h"

TEST(SetupStateRecord, StartsWithTheInitialValues) {
    SetupStateRecord state;
    // The found flags start true, so a check that was never reached does not read as a missing
    // folder or file.
    EXPECT_TRUE(state.run.normalLayout && state.found.picturesFolderFound && state.found.exeFound && state.found.gameFolderFound);
    EXPECT_EQ(state.found.spaceText, "11111");
    EXPECT_EQ(state.found.exeName.str(), "\\Tamo.exe");
    EXPECT_EQ(state.texts.languageIndex, 0);
}

// 48 characters with the terminator, counted in UTF-16 units: whatever the alphabet, 47 fit.
TEST(ShortName, HoldsFewerThan48CharactersOfAnyAlphabet) {
    auto repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += text;
        return out;
    };
    struct Case {
        std::string text;
        bool fits;
    };
    const Case cases[] = {
        {"", true},
        {std::string(47, 'x'), true},
        {std::string(48, 'x'), false},
        {repeat("ü", 47), true},
        {repeat("Ω", 48), false},
        {repeat("王", 47), true},                        // 141 bytes of UTF-8
        {repeat("王", 48), false},
        {repeat("\xF0\x9F\x98\x80", 23) + "x", true},    // 23 emoji are 46 units
        {repeat("\xF0\x9F\x98\x80", 24), false},
    };
    for (const Case& c : cases) {
        // Starts with a text in place, so that a refused Assign is seen to keep it whole, neither
        // cut to 47 units nor cleared.
        ShortName name("before");
        EXPECT_EQ(name.Assign(c.text), c.fits) << c.text;
        EXPECT_EQ(name.str(), c.fits ? c.text : "before") << c.text;
    }
}
