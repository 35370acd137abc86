#include <gtest/gtest.h>

#include "core/FontScale.h"

// The raster MS Sans Serif has 13, 16 and 20 px; the dialog asks 13, 16, 20 and 26 px lines.
TEST(FontScale, ARealisedHeightMayBeATenthOffTheAskedOne) {
    struct Case {
        int asked;
        int realised;
        bool near;
    };
    const Case cases[] = {
        {13, 13, true},  {16, 16, true},  {-20, -20, true}, {20, 22, true},  {20, 18, true},
        {26, 20, false},  // 192 dpi: the raster face's largest size is not the scale's
        {13, 16, false},  // 120 dpi: the painted title at the next size up
        {20, 23, false},  {-21, -16, false}, {10, 13, false}, {40, 20, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearAskedHeight(c.asked, c.realised), c.near) << c.asked << " " << c.realised;
    }
}

TEST(FontScale, SmallerHeightsGoDownToThreeQuartersOfTheFullOne) {
    EXPECT_EQ(SmallerHeights(16, false), (std::vector<int>{15, 14, 13, 12}));
    EXPECT_EQ(SmallerHeights(16, true), (std::vector<int>{16, 15, 14, 13, 12}));
    EXPECT_EQ(SmallerHeights(13, false), (std::vector<int>{12, 11, 10}));  // 9.75 is below the quarter
    EXPECT_EQ(SmallerHeights(1, false), std::vector<int>{});
    EXPECT_EQ(SmallerHeights(0, true), std::vector<int>{});
}

TEST(FontScale, TheFittingHeightIsTheLargestThatFitsUnderTheCap) {
    const std::vector<int> heights = SmallerHeights(16, true);
    EXPECT_EQ(FittingHeight(heights, 16, [](int height) { return height <= 15; }), 15);
    EXPECT_EQ(FittingHeight(heights, 13, [](int height) { return height <= 15; }), 13);
    EXPECT_EQ(FittingHeight(heights, 16, [](int height) { return height == 12; }), 12);  // three quarters
    EXPECT_EQ(FittingHeight(heights, 16, [](int) { return false; }), 0);
    EXPECT_EQ(FittingHeight(heights, 11, [](int) { return true; }), 0);  // the cap below every height
}

// The dialog's 8-point font as the dialog manager makes it at each scale, from whichever scale
// the dialog started at.
TEST(FontScale, ATemplateFontKeepsItsPointsAtAnotherScale) {
    struct Case {
        int height;
        int fromDpi;
        int toDpi;
        int expected;
    };
    const Case cases[] = {
        {-11, 96, 96, -11},  {-11, 96, 120, -13},  {-11, 96, 144, -16},  {-11, 96, 192, -21},
        {-16, 144, 96, -11}, {-21, 192, 120, -13}, {-13, 120, 144, -16},
        {11, 96, 144, -16},  // a cell height given: asked again as the letters' height
        {-11, 0, 144, -11},  {-11, 96, 0, -11},  // no scale known: left as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontHeightAtScale(c.height, c.fromDpi, c.toDpi), c.expected)
            << c.height << " from " << c.fromDpi << " to " << c.toDpi;
    }
}

TEST(FontScale, LineBreaksAreNotMissingLetters) {
    constexpr std::uint16_t kMissing = 0xFFFF;
    // "Ok\r\nYes" in a Latin face: the break has no glyph, every letter has one.
    EXPECT_FALSE(LacksLetters(u"Ok\r\nYes", {7, 8, kMissing, kMissing, 9, 10, 11}, kMissing));
    EXPECT_FALSE(LacksLetters(u"", {}, kMissing));
    // Cyrillic letters in a Latin-only face.
    EXPECT_TRUE(LacksLetters(u"Ok \u0414\u0430", {7, 8, 3, kMissing, kMissing}, kMissing));
    EXPECT_TRUE(LacksLetters(u"a\nb", {7, kMissing, kMissing}, kMissing));
}
