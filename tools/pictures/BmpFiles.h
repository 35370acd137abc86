#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Image.h"

namespace pictures {

using Bytes = std::vector<std::uint8_t>;

// An 8-bit .bmp file: file header, information header, the image's palette and its rows bottom
// row first, each padded to 4 bytes. colourUsed 0 stands for a full palette of 256.
Bytes BmpFile(const IndexedImage& image, std::uint32_t coloursUsed);

// A .ico file of one 4-bit image with its AND mask; mask true marks a transparent pixel. The
// palette must have 16 entries and the image's indexes be below 16.
Bytes IconFile(const IndexedImage& image, const std::vector<bool>& transparent);

bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace pictures
