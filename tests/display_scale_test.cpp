#include <gtest/gtest.h>

#include <vector>

#include "core/DisplayScale.h"

namespace {

TEST(DisplayScale, FiguresRoundToTheNearestPixelHalvesAway) {
    struct Case {
        int pixels, dpi, scaled;
    };
    const Case cases[] = {
        {629, 96, 629}, {629, 120, 786}, {629, 144, 944}, {629, 192, 1258},
        {453, 120, 566}, {453, 144, 680},  // 566.25 and 679.5
        {2, 120, 3}, {37, 120, 46}, {37, 144, 56}, {-3, 144, -5}, {0, 144, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScalePixels(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
    }
}

TEST(DisplayScale, UnscalingGivesBackEveryFigureAtLargerScales) {
    for (int dpi : {96, 120, 144, 168, 192, 288}) {
        for (int pixels = -20; pixels < 1300; ++pixels) {
            ASSERT_EQ(UnscalePixels(ScalePixels(pixels, dpi), dpi), pixels) << pixels << " at " << dpi;
        }
    }
}

// No display reports a scale of 0 or less; a figure unscaled by one stays as it is.
TEST(DisplayScale, UnscalingByNoScaleLeavesTheFigure) {
    for (int dpi : {0, -96}) {
        for (int pixels : {0, 1, 629, -3}) EXPECT_EQ(UnscalePixels(pixels, dpi), pixels) << pixels << " at " << dpi;
    }
}

TEST(DisplayScale, TouchingRectanglesStillTouch) {
    const IntRect left = ScaleRect({291, 158, 618, 197}, 120);
    const IntRect below = ScaleRect({291, 197, 618, 211}, 120);
    EXPECT_EQ(left.bottom, below.top);
    EXPECT_EQ(left.left, 364);
    EXPECT_EQ(left.right, 773);  // 772.5
}

// The grid lies over the side picture, which is scaled whole (259 x 444 at 96 dpi): every cell
// edge is its scaled place, so the cells meet without gaps and the last ones end exactly where the
// picture does. At 120 dpi the 46.25-pixel cells are 46 or 47 wide; at 96 dpi they are the 37
// pixels of the strips' thumbnails.
TEST(DisplayScale, GridCellsMeetAndCoverTheScaledPictureExactly) {
    for (int dpi : {96, 120, 144, 168, 192}) {
        SCOPED_TRACE(dpi);
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 7; ++column) {
                const IntRect cell = GridCell(5, 5, 37, column, row, dpi);
                ASSERT_EQ(GridCell(5, 5, 37, column + 1, row, dpi).left, cell.right) << "no gap, no overlap";
                ASSERT_EQ(GridCell(5, 5, 37, column, row + 1, dpi).top, cell.bottom) << "no gap, no overlap";
                const int width = cell.right - cell.left;
                ASSERT_TRUE(width == 37 * dpi / 96 || width == 37 * dpi / 96 + 1) << column << "," << row;
            }
        }
        const IntRect first = GridCell(5, 5, 37, 0, 0, dpi);
        const IntRect last = GridCell(5, 5, 37, 6, 11, dpi);
        EXPECT_EQ(first.left, ScalePixels(5, dpi));
        EXPECT_EQ(first.top, ScalePixels(5, dpi));
        EXPECT_EQ(last.right - first.left, ScalePixels(259, dpi)) << "7 cells span the picture's width";
        EXPECT_EQ(last.bottom - first.top, ScalePixels(444, dpi)) << "12 cells span its height";
    }
    const IntRect last = GridCell(5, 5, 37, 6, 11, 96);
    EXPECT_EQ((std::vector<int>{last.left, last.top, last.right, last.bottom}), (std::vector<int>{227, 412, 264, 449}));
    const IntRect at120 = GridCell(5, 5, 37, 1, 0, 120);
    EXPECT_EQ((std::vector<int>{at120.left, at120.right}), (std::vector<int>{52, 99}));  // 6 + 46.25 and 6 + 92.5
}

}  // namespace
