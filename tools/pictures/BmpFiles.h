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

// One square image of an icon in 32-bit colour: straight (not premultiplied) alpha, top row first.
struct IconImage {
    int size = 0;
    std::vector<Rgb> colours;
    std::vector<std::uint8_t> alpha;
};

// A .ico file of the images in their order, each 32-bit with alpha and an AND mask that marks
// its fully transparent pixels (for systems that ignore the alpha). A 256-pixel image has 0 as
// its size in the directory, as the format writes it.
Bytes IconFile(const std::vector<IconImage>& images);

bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace pictures
