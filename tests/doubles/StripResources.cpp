/*
 * Builds one valid strip in memory and gives it out for each strip number of the run, so views of
 * different numbers share the same bytes and last as long as this object.
 */
#include "doubles/StripResources.h"

#include "install/PictureStrip.h"
#include "res/resource.h"

namespace {

void PutLittle32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

StripResources::StripResources() : strip_(kStripSize, 0) {
    PutLittle32(strip_, 0, kStripInfoHeaderSize);
    PutLittle32(strip_, 4, kStripWidth);
    PutLittle32(strip_, 8, kStripHeight);
    strip_[12] = 1;  // planes
    strip_[14] = 8;  // bits per pixel
    PutLittle32(strip_, 20, kStripPixelsSize);
    for (std::size_t entry = 0; entry < kStripPaletteEntries; ++entry) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Entry 5 becomes 5, 5, 5; the fourth byte of each entry stays 0.
            strip_[kStripInfoHeaderSize + 4 * entry + channel] = static_cast<std::uint8_t>(entry);
        }
    }
    std::uint8_t* pixels = strip_.data() + kStripInfoHeaderSize + kStripPaletteSize;
    for (std::size_t i = 0; i < kStripPixelsSize; ++i) {
        // Rows follow each other without padding, so i % kStripWidth is the column; the cast keeps
        // its low byte, 300 giving 44.
        pixels[i] = static_cast<std::uint8_t>(i % kStripWidth);
    }
}

ByteView StripResources::Bitmap(int number) {
    // 672 lies inside the range but has no strip, so it gives an empty view too.
    if (number < IDB_FIRST_STRIP || number > IDB_LAST_STRIP || number == 672) return {};
    return {strip_.data(), strip_.size()};
}

std::string StripResources::String(int number) {
    auto found = strings.find(number);
    return found == strings.end() ? std::string() : found->second;
}
