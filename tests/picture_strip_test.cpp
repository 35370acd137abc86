/*
 * Checks the reader of picture strips from both sides: a well-formed strip yields pointers into
 * the caller's own bytes, and a wrong size, a null pointer or a changed header field is refused.
 * The header tests take a StripBuilder's good strip and spoil one field, so the refusal must come
 * from that field, and the message must name it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doubles/StripBuilder.h"
#include "install/PictureStrip.h"

TEST(ReadStrip, AcceptsTheStripFormAndPointsAtPaletteAndPixels) {
    StripBuilder builder;
    StripView strip;
    std::string problem;
    ASSERT_TRUE(ReadStrip(builder.View(), strip, problem)) << problem;
    // The view holds no copy: the palette starts behind the 40-byte header and the pixels 1024
    // bytes further on, at offset 1064.
    EXPECT_EQ(strip.palette, builder.bytes().data() + 40);
    EXPECT_EQ(strip.pixels, builder.bytes().data() + 40 + 1024);
}

TEST(ReadStrip, RefusesEveryOtherSize) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{40}, kStripSize - 1, kStripSize + 1,
                                   kStripSize + 14}) {
        // Exactly size bytes, so that a read past the end shows under the sanitizers.
        std::vector<std::uint8_t> bytes(StripBuilder().bytes());
        bytes.resize(size);
        StripView strip;
        std::string problem;
        EXPECT_FALSE(ReadStrip({bytes.data(), bytes.size()}, strip, problem)) << size;
        EXPECT_NE(problem.find(std::to_string(size) + " bytes"), std::string::npos) << problem;
    }
    StripView strip;
    std::string problem;
    // The length is right here, so the null pointer alone must cause the refusal.
    EXPECT_FALSE(ReadStrip({nullptr, kStripSize}, strip, problem));
}

TEST(ReadStrip, RefusesAnyHeaderFieldOfAnotherValue) {
    struct Case {
        std::size_t offset;
        std::size_t width;
        std::uint32_t value;
        const char* field;
    };
    const Case cases[] = {
        {0, 4, 108, "header size"},           {0, 4, 12, "header size"},
        {4, 4, 911, "width"},                 {8, 4, 96, "height"},
        {8, 4, 47, "height"},                 {12, 2, 2, "planes"},
        {14, 2, 24, "bits per pixel"},        {14, 2, 4, "bits per pixel"},
        {16, 4, 1, "compression"},            {20, 4, 0, "image size"},
        {24, 4, 2835, "horizontal resolution"}, {28, 4, 2835, "vertical resolution"},
        {32, 4, 256, "colours used"},         {36, 4, 16, "colours important"},
    };
    for (const Case& c : cases) {
        StripBuilder builder;
        for (std::size_t i = 0; i < c.width; ++i) {
            // Low byte first, and only as many bytes as the field has: 911 goes in as 8F 03 00 00,
            // while a two-byte field leaves its neighbour good.
            builder.bytes()[c.offset + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
        }
        StripView strip;
        std::string problem;
        EXPECT_FALSE(ReadStrip(builder.View(), strip, problem)) << c.field << " " << c.value;
        EXPECT_NE(problem.find(c.field), std::string::npos) << problem;
    }
}

TEST(ReadStrip, SaysWhatIsWrongWithANegativeHeight) {
    StripBuilder builder;
    // The field's bits read unsigned as 4294967248, so the message below shows that the height is
    // taken as signed.
    builder.Put32(8, static_cast<std::uint32_t>(-48));
    StripView strip;
    std::string problem;
    ASSERT_FALSE(ReadStrip(builder.View(), strip, problem));
    EXPECT_EQ(problem, "picture strip height is -48, not 48");
}
