#include "install/ConvertPicture.h"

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

// One pass, three lookups a pixel: on both widths faster than packing eight pixels into a word,
// which 32-bit code pays for in register pairs (five times slower there).
void ConvertRow(const ChannelTables& t, const std::uint8_t* indexes, std::uint8_t* red,
                std::uint8_t* green, std::uint8_t* blue) {
    for (int x = 0; x < kStripWidth; ++x) {
        const std::uint8_t index = indexes[x];
        red[x] = t.red[index];
        green[x] = t.green[index];
        blue[x] = t.blue[index];
    }
}

}  // namespace

void ConvertStrip(const StripView& strip, std::uint8_t* out) {
    const ChannelTables tables = SplitPalette(strip.palette);
    for (int y = 0; y < kStripHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * kStripWidth;
        ConvertRow(tables, StoredRow(strip, y), out + row, out + kPicturePlaneSize + row,
                   out + 2 * kPicturePlaneSize + row);
    }
}

bool ConvertPicture(const ProbeFindings& found, RunTally& tally, InstallContext& context,
                    const char* numberText, ByteView stripBytes) {
    const std::string name = PictureFileName(numberText);
    StripView strip;
    std::string problem;
    if (!ReadStrip(stripBytes, strip, problem)) {
        context.view.FileAttempted(PicturesFolderPath(found, name.c_str()), WriteOutcome::Skipped,
                                   kInvalidDataError);
        return false;
    }
    if (!context.picture) context.picture.reset(new std::uint8_t[kPictureFileSize]);
    ConvertStrip(strip, context.picture.get());
    return WritePicturesFolderFile(found, tally, context.files, name.c_str(), context.picture.get(),
                                   kPictureFileSize, context.view);
}
