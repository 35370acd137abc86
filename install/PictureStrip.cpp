/*
 * Accepts a strip only when its size and all eleven header fields match the one fixed form, then
 * points the view into the caller's bytes. Nothing is copied, so those bytes must outlive the
 * view.
 */
#include "install/PictureStrip.h"

namespace {

std::uint32_t Little16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

// The top byte is made unsigned first: 128 or more shifted by 24 would overflow an int.
std::uint32_t Little32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct HeaderField {
    const char* name;
    std::size_t offset;
    std::size_t width;  // 2 or 4 bytes
    std::uint32_t expected;
};

constexpr HeaderField kHeaderFields[] = {
    {"header size", 0, 4, kStripInfoHeaderSize},
    {"width", 4, 4, kStripWidth},
    {"height", 8, 4, kStripHeight},
    {"planes", 12, 2, 1},
    {"bits per pixel", 14, 2, 8},
    {"compression", 16, 4, 0},
    {"image size", 20, 4, kStripPixelsSize},
    {"horizontal resolution", 24, 4, 0},
    {"vertical resolution", 28, 4, 0},
    {"colours used", 32, 4, 0},
    {"colours important", 36, 4, 0},
};

}  // namespace

bool ReadStrip(ByteView bytes, StripView& strip, std::string& problem) {
    // Checked first, so that the field reads below stay inside the bytes: 40 + 1024 + 43776 =
    // 44840.
    if (bytes.data == nullptr || bytes.size != kStripSize) {
        problem = "picture strip is " + std::to_string(bytes.size) + " bytes, not " +
                  std::to_string(kStripSize);
        return false;
    }
    for (const HeaderField& field : kHeaderFields) {
        const std::uint8_t* at = bytes.data + field.offset;
        const std::uint32_t value = field.width == 2 ? Little16(at) : Little32(at);
        if (value != field.expected) {
            // Shown as signed, so a top-down bitmap's height reads -48 and not 4294967248.
            problem = std::string("picture strip ") + field.name + " is " +
                      std::to_string(static_cast<std::int32_t>(value)) +
                      ", not " + std::to_string(field.expected);
            return false;
        }
    }
    strip.palette = bytes.data + kStripInfoHeaderSize;
    strip.pixels = strip.palette + kStripPaletteSize;
    return true;
}
