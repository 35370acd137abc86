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

std::uint32_t Little(const Bytes& b, std::size_t at, std::size_t width) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < width; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
    return v;
}

std::string ResPath(const std::string& name) { return std::string(SOURCE_ROOT) + "/res/" + name; }

struct PipeCloser {
    void operator()(std::FILE* pipe) const { ::pclose(pipe); }
};
using Pipe = std::unique_ptr<std::FILE, PipeCloser>;

// Everything a command prints on its standard output.
Bytes Output(const std::string& command) {
    Pipe pipe(::popen(command.c_str(), "r"));
    Bytes out;
    if (!pipe) return out;
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.insert(out.end(), buffer, buffer + n);
    return out;
}

bool HaveImageMagick() {
    const Bytes version = Output("convert -version 2>/dev/null");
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
        const Bytes rgb = Output("convert '" + path + "' -depth 8 rgb:-");
        ASSERT_EQ(rgb.size(), kPictureFileSize) << path;
        StripView strip;
        std::string problem;
        ASSERT_TRUE(ReadStrip(resources.Bitmap(step.strip), strip, problem)) << problem;
        ConvertStrip(strip, planes.data());
        std::size_t wrong = 0;
        for (std::size_t pixel = 0; pixel < kPicturePlaneSize; ++pixel) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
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
    EXPECT_EQ(file.size(), 14u + 40 + 26 * 4 + 260 * 444) << "rows padded to 260 bytes";
}

TEST(EmbeddedPictures, IconIsOne32By32ImageOf16Colours) {
    const Bytes file = ReadAll(ResPath("icon128.ico"));
    const std::size_t image = 40 + 16 * 4 + 32 * 16 + 32 * 4;  // header, palette, colours, mask
    ASSERT_EQ(file.size(), 6 + 16 + image);
    EXPECT_EQ(Little(file, 2, 2), 1u) << "icon";
    EXPECT_EQ(Little(file, 4, 2), 1u) << "one image";
    EXPECT_EQ(file[6], 32);
    EXPECT_EQ(file[7], 32);
    EXPECT_EQ(file[8], 16);
    EXPECT_EQ(Little(file, 14, 4), image);
    EXPECT_EQ(Little(file, 18, 4), 22u);
    EXPECT_EQ(Little(file, 22 + 8, 4), 64u) << "colour rows and mask rows";
    EXPECT_EQ(Little(file, 22 + 14, 2), 4u);
}
