/*
 * Strips built in memory are read by ReadStrip and turned by ConvertStrip into a picture file of
 * three colour planes, each 912 by 48 bytes with the top row first. The first tests check where
 * pixels and colours land. Those on the fixture run ConvertPicture against doubles for files,
 * resources and view, and check the path, the bytes and the attempt reported to the view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "doubles/MemoryFiles.h"
#include "doubles/RecordingInstallView.h"
#include "doubles/StripBuilder.h"
#include "doubles/StripResources.h"
#include "install/ConvertPicture.h"

namespace {

std::vector<std::uint8_t> Convert(const StripBuilder& builder) {
    StripView strip;
    std::string problem;
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(ReadStrip(builder.View(), strip, problem)) << problem;
    // A filler other than 0 keeps a byte left unwritten from passing for a black pixel.
    std::vector<std::uint8_t> out(kPictureFileSize, 0xEE);
    ConvertStrip(strip, out.data());
    return out;
}

}  // namespace

TEST(ConvertStrip, PutsTheCornersAtTheEndsOfEachPlane) {
    StripBuilder builder;
    builder.SetColour(0, 1, 2, 3);
    builder.SetColour(1, 0x12, 0x34, 0x56);
    builder.SetColour(2, 0xA1, 0xB2, 0xC3);
    builder.SetPixel(0, 0, 1);     // top left as displayed
    builder.SetPixel(911, 47, 2);  // bottom right
    const std::vector<std::uint8_t> out = Convert(builder);
    EXPECT_EQ(out[0], 0x12);
    // A plane is 912 * 48 = 43776 bytes, so the second starts here, the third at 87552, and the
    // last byte of the file is 131327.
    EXPECT_EQ(out[43776], 0x34);
    EXPECT_EQ(out[87552], 0x56);
    EXPECT_EQ(out[43775], 0xA1);
    EXPECT_EQ(out[87551], 0xB2);
    EXPECT_EQ(out[131327], 0xC3);
    // The neighbours of the corners were never set and show colour 0, so a corner must fill one
    // byte of each plane and no more.
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[43776 + 912], 2);
    EXPECT_EQ(out[131326], 3);
}

TEST(ConvertStrip, MakesTheFirstStoredRowTheLastRowOfEachPlane) {
    StripBuilder builder;
    builder.SetColour(7, 70, 80, 90);
    // The pixels follow the header and the palette, so this fills the first 912 of them, one
    // stored row, with index 7.
    std::fill_n(builder.bytes().begin() + kStripInfoHeaderSize + kStripPaletteSize, kStripWidth, 7);
    const std::vector<std::uint8_t> out = Convert(builder);
    for (int plane = 0; plane < 3; ++plane) {
        const std::size_t start = plane * kPicturePlaneSize;
        const std::size_t lastRow = start + 47 * 912;
        // The planes expect 70, 80 and 90 in turn. The count of zeros below makes sure that the
        // row appears nowhere else.
        EXPECT_EQ(std::count(out.begin() + lastRow, out.begin() + lastRow + 912, 70 + 10 * plane), 912);
        EXPECT_EQ(std::count(out.begin() + start, out.begin() + lastRow, 0), 47 * 912);
    }
}

// Every pixel, against the plain reading of a pixel's palette colour at column x, row y, in
// both ways of converting (sixteen pixels at a time where the processor can). The palette's
// fourth bytes are not 0 here and must not show.
TEST(ConvertStrip, WritesEachPixelsPaletteColourIntoTheThreePlanes) {
    StripBuilder builder;
    for (int i = 0; i < 256; ++i) {
        // Each component takes a different value for each index, since 37 is odd, so a wrong index
        // shows in all three planes. The first two never agree, as i and 255 - i differ in parity,
        // so swapping them shows as well.
        builder.SetColour(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i),
                          static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 37 + 11));
        builder.bytes()[kStripInfoHeaderSize + 4 * i + 3] = static_cast<std::uint8_t>(i ^ 0x5A);
    }
    for (int y = 0; y < 48; ++y) {
        // The cast keeps the low eight bits: at x 911, y 47 the sum is 6988, which gives index 76.
        // Neighbours differ by 7 along a row and 13 down a column, so a shift by one pixel is
        // noticed.
        for (int x = 0; x < 912; ++x) builder.SetPixel(x, y, static_cast<std::uint8_t>(x * 7 + y * 13));
    }
    StripView strip;
    std::string problem;
    ASSERT_TRUE(ReadStrip(builder.View(), strip, problem)) << problem;
    const std::uint8_t* palette = builder.bytes().data() + kStripInfoHeaderSize;
    const std::uint8_t* pixels = palette + kStripPaletteSize;
    for (auto convert : {ConvertStrip, ConvertStripOneByOne}) {
        // A new buffer for each way, so that the second cannot pass on what the first wrote.
        std::vector<std::uint8_t> out(kPictureFileSize, 0xEE);
        convert(strip, out.data());
        std::size_t wrong = 0;
        for (int x = 0; x < 912; ++x) {
            for (int y = 0; y < 48; ++y) {
                // Strips store the bottom row first: displayed row 0 is stored row 47, at offset
                // 42864. An entry has four bytes, and byte 2 goes to the first plane, byte 0 to
                // the third.
                const std::uint8_t* colour = palette + 4 * pixels[(47 - y) * 912 + x];
                const std::size_t at = static_cast<std::size_t>(y) * 912 + x;
                wrong += out[at] != colour[2];
                wrong += out[43776 + at] != colour[1];
                wrong += out[87552 + at] != colour[0];
            }
        }
        EXPECT_EQ(wrong, 0u) << (convert == ConvertStrip ? "ConvertStrip" : "ConvertStripOneByOne");
    }
}

// Members are constructed in the order they are declared: view needs state.run, and context needs
// files, resources and view, so that order has to stay.
class ConvertPictureTest : public ::testing::Test {
protected:
    ConvertPictureTest() { state.found.picturesFolder = "C:\\Games\\Pics"; }

    SetupStateRecord state;
    MemoryFiles files;
    StripResources resources;
    RecordingInstallView view{state.run};
    InstallContext context{files, resources, view};
};

TEST_F(ConvertPictureTest, WritesThePictureFileUnderItsNumberedName) {
    StripBuilder builder;
    builder.SetColour(0, 9, 8, 7);
    EXPECT_TRUE(ConvertPicture(state.found, state.run, context, "1069", builder.View()));
    const std::string path = "C:\\Games\\Pics\\\\pi1069tamo";
    EXPECT_EQ(state.run.lastTriedPath, path);
    ASSERT_TRUE(files.Has(path));
    const std::string& bytes = files.Bytes(path);
    // Has to stop the test on failure: std::equal below takes its length from the first range and
    // would read past the end of expected if the file were longer.
    ASSERT_EQ(bytes.size(), 131328u);
    const std::vector<std::uint8_t> expected = Convert(builder);
    // The cast is needed because char may be signed, and bytes from 128 up would then compare as
    // negative.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    ASSERT_EQ(view.attempts.size(), 1u);
    EXPECT_EQ(view.attempts[0].path, path);
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Written);
}

TEST_F(ConvertPictureTest, RefusesAMalformedStripAndWritesNothing) {
    StripBuilder builder;
    builder.Put32(16, 1);  // run-length compressed
    EXPECT_FALSE(ConvertPicture(state.found, state.run, context, "0849", builder.View()));
    EXPECT_FALSE(ConvertPicture(state.found, state.run, context, "0850", ByteView{}));
    EXPECT_EQ(files.Count(), 0u);
    // A refusal is still reported to the view, with the path the file would have had.
    ASSERT_EQ(view.attempts.size(), 2u);
    EXPECT_EQ(view.attempts[0].path, "C:\\Games\\Pics\\\\pi0849tamo");
    EXPECT_EQ(view.attempts[0].outcome, WriteOutcome::Skipped);
    EXPECT_EQ(view.attempts[0].error, 13u);
}
