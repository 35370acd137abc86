#include "install/ConvertPicture.h"

#include <cstring>
#include <memory>
#include <string>

#include "install/PicturesFolderFile.h"

namespace {

// The system's code for data that is not what it should be ("The data is invalid.").
constexpr std::uint32_t kInvalidDataError = 13;

// Row y as displayed (0 = top); the strip stores the bottom row first.
const std::uint8_t* StoredRow(const StripView& strip, int y) {
    return strip.pixels + static_cast<std::size_t>(kStripHeight - 1 - y) * kStripWidth;
}

struct ChannelTables {
    std::uint8_t red[256];
    std::uint8_t green[256];
    std::uint8_t blue[256];
};

ChannelTables SplitPalette(const std::uint8_t* palette) {
    ChannelTables tables;
    for (std::size_t i = 0; i < 256; ++i) {
        tables.blue[i] = palette[4 * i];
        tables.green[i] = palette[4 * i + 1];
        tables.red[i] = palette[4 * i + 2];
    }
    return tables;
}

// Eight pixels at a time: one load of indexes, one store per plane (twice as fast as one by one).
void ConvertRow(const ChannelTables& t, const std::uint8_t* indexes, std::uint8_t* red,
                std::uint8_t* green, std::uint8_t* blue) {
    for (int x = 0; x < kStripWidth; x += 8) {
        std::uint64_t packed;
        std::memcpy(&packed, indexes + x, 8);
        std::uint64_t r = 0, g = 0, b = 0;
        for (int k = 0; k < 8; ++k) {
            const std::uint8_t index = static_cast<std::uint8_t>(packed >> (8 * k));
            r |= static_cast<std::uint64_t>(t.red[index]) << (8 * k);
            g |= static_cast<std::uint64_t>(t.green[index]) << (8 * k);
            b |= static_cast<std::uint64_t>(t.blue[index]) << (8 * k);
        }
        std::memcpy(red + x, &r, 8);
        std::memcpy(green + x, &g, 8);
        std::memcpy(blue + x, &b, 8);
    }
}

static_assert(kStripWidth % 8 == 0, "rows are converted eight pixels at a time");

}  // namespace

void ConvertStrip(const StripView& strip, std::uint8_t* out) {
    const ChannelTables tables = SplitPalette(strip.palette);
    for (int y = 0; y < kStripHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * kStripWidth;
        ConvertRow(tables, StoredRow(strip, y), out + row, out + kPicturePlaneSize + row,
                   out + 2 * kPicturePlaneSize + row);
    }
}

bool ConvertPicture(SetupStateRecord& state, InstallContext& context, const char* numberText,
                    ByteView stripBytes) {
    const std::string name = std::string("\\pi") + numberText + "tamo";
    StripView strip;
    std::string problem;
    if (!ReadStrip(stripBytes, strip, problem)) {
        context.view.FileAttempted(PicturesFolderPath(state, name.c_str()), WriteOutcome::Skipped,
                                   kInvalidDataError);
        return false;
    }
    const std::unique_ptr<std::uint8_t[]> file(new std::uint8_t[kPictureFileSize]);
    ConvertStrip(strip, file.get());
    return WritePicturesFolderFile(state, context.files, name.c_str(), file.get(), kPictureFileSize,
                                   context.view);
}
