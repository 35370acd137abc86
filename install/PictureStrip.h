#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "seams/Resources.h"

// The one form of an embedded picture strip: a 40-byte information header, a 256-entry palette
// of blue, green, red, 0, and 48 rows of 912 palette indexes, bottom row first.
constexpr int kStripWidth = 912;
constexpr int kStripHeight = 48;
constexpr int kFrameSize = 48;  // the strip is 19 square frames side by side
constexpr std::size_t kStripInfoHeaderSize = 40;
constexpr std::size_t kStripPaletteEntries = 256;
constexpr std::size_t kStripPaletteSize = kStripPaletteEntries * 4;
constexpr std::size_t kStripPixelsSize = static_cast<std::size_t>(kStripWidth) * kStripHeight;
constexpr std::size_t kStripSize = kStripInfoHeaderSize + kStripPaletteSize + kStripPixelsSize;

// A strip's palette and pixels, pointing into bytes that were checked to have the strip form.
struct StripView {
    const std::uint8_t* palette = nullptr;  // 256 entries: blue, green, red, 0
    const std::uint8_t* pixels = nullptr;   // row 0 is the bottom row as displayed
};

// Fills strip and returns true when bytes have exactly the strip form; otherwise returns false
// and says what is wrong in problem. Reads nothing outside bytes.
bool ReadStrip(ByteView bytes, StripView& strip, std::string& problem);
