#pragma once
#include <cstdint>
#include <vector>

#include "install/PictureStrip.h"

// Bytes of the one accepted strip form, all palette entries and pixels 0 until set.
class StripBuilder {
public:
    StripBuilder() : bytes_(kStripSize, 0) {
        Put32(0, kStripInfoHeaderSize);
        Put32(4, kStripWidth);
        Put32(8, kStripHeight);
        bytes_[12] = 1;  // planes
        bytes_[14] = 8;  // bits per pixel
        Put32(20, kStripPixelsSize);
    }

    void SetColour(std::uint8_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        std::uint8_t* entry = &bytes_[kStripInfoHeaderSize + 4 * index];
        entry[0] = blue;
        entry[1] = green;
        entry[2] = red;
    }
    // y as the picture is displayed: 0 is the top row, which the strip stores last.
    void SetPixel(int x, int y, std::uint8_t index) {
        bytes_[kStripInfoHeaderSize + kStripPaletteSize +
               static_cast<std::size_t>(kStripHeight - 1 - y) * kStripWidth + x] = index;
    }
    void Put32(std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    ByteView View() const { return {bytes_.data(), bytes_.size()}; }

private:
    std::vector<std::uint8_t> bytes_;
};
