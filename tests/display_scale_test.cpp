#include <gtest/gtest.h>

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

// At 120 dpi a 37-pixel cell is 46.25 pixels: scaling each cell's edges would make them 46 or
// 47 wide; the grid keeps every cell 46 and the columns evenly spaced. At 144 dpi the cell is
// 55, not 56: seven columns of 56 would reach past the 259 pixels they cover at 96 dpi.
TEST(DisplayScale, GridCellsAreAllTheSameSizeAndStayWithinTheScaledGrid) {
    for (int dpi : {96, 120, 144, 192}) {
        const int size = 37 * dpi / 96;
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 7; ++column) {
                const IntRect cell = GridCell(5, 5, 37, column, row, dpi);
                ASSERT_EQ(cell.right - cell.left, size);
                ASSERT_EQ(cell.bottom - cell.top, size);
                const IntRect next = GridCell(5, 5, 37, column + 1, row, dpi);
                ASSERT_EQ(next.left, cell.right) << "no gap, no overlap";
            }
        }
    }
    const IntRect last = GridCell(5, 5, 37, 6, 11, 96);
    EXPECT_EQ(last.left, 227);
    EXPECT_EQ(last.bottom, 449);
    for (int dpi : {120, 144, 192}) {
        const IntRect corner = GridCell(5, 5, 37, 6, 11, dpi);
        EXPECT_LE(corner.right, ScalePixels(5 + 7 * 37, dpi)) << dpi;
        EXPECT_LE(corner.bottom, ScalePixels(5 + 12 * 37, dpi)) << dpi;
    }
}

}  // namespace
