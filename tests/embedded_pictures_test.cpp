/*
 * Checks the picture files under res byte by byte against fixed sizes and formats. The strip tests
 * walk the install plan: one checks each .bmp header and has ReadStrip accept the strip, the other
 * compares ConvertStrip's output with what ImageMagick decodes from the same file. The remaining
 * tests read the side picture and the icon straight from their headers. Sizes are asserted before
 * fields are read, because the byte readers do no range checks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "doubles/StripFileResources.h"
#include "install/ConvertPicture.h"
#include "install/InstallPlan.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lowest byte first: 36 04 00 00 (hex) gives 0x0436, which is 1078. at + width must lie within b,
// and width may be at most 4.
std::uint32_t Little(const Bytes& b, std::size_t at, std::size_t width) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < width; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
    return v;
}

std::string ResPath(const std::string& name) { return std::string(SOURCE_ROOT) + "/res/" + name; }

struct PipeCloser {
    // pclose also waits for the command to end; unique_ptr does not call this for a null pipe.
    void operator()(std::FILE* pipe) const { ::pclose(pipe); }
};
using Pipe = std::unique_ptr<std::FILE, PipeCloser>;

// Everything a command prints on its standard output.
Bytes Output(const std::string& command) {
    Pipe pipe(::popen(command.c_str(), "r"));
    Bytes out;
    // A command that cannot be started gives empty bytes, and the exit status is not looked at, so
    // callers judge by the output.
    if (!pipe) return out;
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.insert(out.end(), buffer, buffer + n);
    return out;
}

bool HaveImageMagick() {
    const Bytes version = Output("convert -version 2>/dev/null");
    // The output must name ImageMagick, since another program may also be called convert.
    return std::string(version.begin(), version.end()).find("ImageMagick") != std::string::npos;
}

}  // namespace

TEST(EmbeddedStrips, AreTheEightyFourStripsOfThePlanInTheStripForm) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(EmbeddedStripsFolder())) {
        files += entry.path().extension() == ".bmp";
    }
    EXPECT_EQ(files, 84u);
    EXPECT_FALSE(std::filesystem::exists(EmbeddedStripsFolder() + "/strip672.bmp"));
    StripFileResources resources(EmbeddedStripsFolder());
    for (const PlanStep& step : kInstallPlan) {
        const Bytes file = ReadAll(EmbeddedStripsFolder() + "/strip" + std::to_string(step.strip) + ".bmp");
        ASSERT_EQ(file.size(), 14 + kStripSize) << step.strip;
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(Little(file, 2, 4), file.size());
        EXPECT_EQ(Little(file, 10, 4), 14u + 40 + 1024) << "pixels right after the palette";
        StripView strip;
        std::string problem;
        EXPECT_TRUE(ReadStrip(resources.Bitmap(step.strip), strip, problem)) << step.strip << ": " << problem;
    }
}

// What a screen of 24 or 32 bits shows of each strip, as ImageMagick decodes the .bmp, is what
// the conversion writes.
TEST(EmbeddedStrips, ConvertToWhatAnImageDecoderSeesInThem) {
    if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    StripFileResources resources(EmbeddedStripsFolder());
    Bytes planes(kPictureFileSize);
    for (const PlanStep& step : kInstallPlan) {
        const std::string path = EmbeddedStripsFolder() + "/strip" + std::to_string(step.strip) + ".bmp";
        // Raw output, three bytes per pixel in the order red, green, blue, with no header, so its
        // size must equal that of the three planes.
        const Bytes rgb = Output("convert '" + path + "' -depth 8 rgb:-");
        ASSERT_EQ(rgb.size(), kPictureFileSize) << path;
        StripView strip;
        std::string problem;
        ASSERT_TRUE(ReadStrip(resources.Bitmap(step.strip), strip, problem)) << problem;
        ConvertStrip(strip, planes.data());
        std::size_t wrong = 0;
        for (std::size_t pixel = 0; pixel < kPicturePlaneSize; ++pixel) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                // The decoder's bytes are interleaved, the conversion's are in planes: green of
                // pixel 5 is at 16 in rgb and at kPicturePlaneSize + 5 in planes. Counting the
                // mismatches gives one failure for each bad strip, not one for each byte.
                wrong += rgb[3 * pixel + channel] != planes[channel * kPicturePlaneSize + pixel];
            }
        }
        EXPECT_EQ(wrong, 0u) << path;
    }
}

TEST(EmbeddedPictures, SidePictureIsTall8BitWith26Colours) {
    const Bytes file = ReadAll(ResPath("side213.bmp"));
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(Little(file, 14, 4), 40u);
    EXPECT_EQ(Little(file, 18, 4), 259u);
    EXPECT_EQ(Little(file, 22, 4), 444u);
    EXPECT_EQ(Little(file, 28, 2), 8u);
    EXPECT_EQ(Little(file, 30, 4), 0u);
    EXPECT_EQ(Little(file, 46, 4), 26u) << "colours used";
    EXPECT_EQ(Little(file, 10, 4), 14u + 40 + 26 * 4);
    // 158 bytes of headers and palette and 444 rows of 260 give 115598.
    EXPECT_EQ(file.size(), 14u + 40 + 26 * 4 + 260 * 444) << "rows padded to 260 bytes";
}

// Every size the system asks for at 100 to 200 % and Explorer's largest, each in 32-bit colour
// whose alpha is used: clear corners, an opaque middle, soft edges, and the AND mask clear
// exactly where the alpha is 0.
TEST(EmbeddedPictures, IconHasEightSizesIn32BitColourWithAlpha) {
    const Bytes file = ReadAll(ResPath("icon128.ico"));
    ASSERT_GE(file.size(), 6u);
    EXPECT_EQ(Little(file, 2, 2), 1u) << "icon";
    const std::uint32_t sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    ASSERT_EQ(Little(file, 4, 2), std::size(sizes));
    ASSERT_GE(file.size(), 6u + 16 * std::size(sizes));
    // The first image follows the 6-byte header and eight 16-byte entries, at 134; next then moves
    // on by each image's size.
    std::uint32_t next = 6 + 16 * std::size(sizes);
    for (std::size_t n = 0; n < std::size(sizes); ++n) {
        const std::uint32_t size = sizes[n];
        SCOPED_TRACE(size);
        const std::size_t entry = 6 + 16 * n;
        EXPECT_EQ(file[entry], size % 256) << "width, 0 for 256";
        EXPECT_EQ(file[entry + 1], size % 256) << "height";
        EXPECT_EQ(file[entry + 2], 0) << "no palette";
        EXPECT_EQ(Little(file, entry + 6, 2), 32u) << "bits per pixel";
        // One bit per pixel, rows rounded up to 4 bytes: 20 pixels take 4 bytes, 40 take 8. A
        // 16-pixel image is then 40 + 1024 + 64 = 1128 bytes.
        const std::uint32_t maskStride = (size + 31) / 32 * 4;
        const std::uint32_t bytes = 40 + size * size * 4 + maskStride * size;
        ASSERT_EQ(Little(file, entry + 8, 4), bytes);
        ASSERT_EQ(Little(file, entry + 12, 4), next) << "the images follow each other";
        ASSERT_GE(file.size(), next + bytes);
        EXPECT_EQ(Little(file, next + 4, 4), size);
        EXPECT_EQ(Little(file, next + 8, 4), 2 * size) << "colour rows and mask rows";
        EXPECT_EQ(Little(file, next + 14, 2), 32u);
        // Rows are stored from the bottom up, and alpha is the last of a pixel's four bytes.
        const auto alpha = [&](std::uint32_t x, std::uint32_t y) { return file[next + 40 + ((size - 1 - y) * size + x) * 4 + 3]; };
        const auto masked = [&](std::uint32_t x, std::uint32_t y) {
            // The leftmost pixel is the highest bit: x = 10 is tested with 0x20 in the second byte
            // of its row.
            return (file[next + 40 + size * size * 4 + (size - 1 - y) * maskStride + x / 8] & (0x80 >> (x % 8))) != 0;
        };
        EXPECT_EQ(alpha(0, 0), 0) << "a clear corner";
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << "an opaque middle";
        std::size_t soft = 0, maskWrong = 0;
        for (std::uint32_t y = 0; y < size; ++y) {
            for (std::uint32_t x = 0; x < size; ++x) {
                soft += alpha(x, y) > 0 && alpha(x, y) < 255;
                // A set mask bit means transparent, so it must go with alpha 0; half-clear pixels
                // need a clear bit.
                maskWrong += masked(x, y) != (alpha(x, y) == 0);
            }
        }
        EXPECT_GE(soft, size) << "antialiased edges";
        EXPECT_EQ(maskWrong, 0u);
        next += bytes;
    }
    // next is now the end of the last image, so nothing may follow it.
    EXPECT_EQ(file.size(), next);
}
