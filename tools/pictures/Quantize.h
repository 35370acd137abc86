#pragma once
#include "Image.h"

namespace pictures {

// Reduces a true-colour picture to at most maxColours palette colours by median cut; a picture
// with no more colours than that keeps them exactly. The palette is padded with black to
// paletteSize entries.
IndexedImage Quantize(const RgbImage& image, int maxColours, int paletteSize);

// Maps a picture onto a fixed palette, with 4 x 4 ordered dithering of the given strength
// (0 = nearest colour only).
IndexedImage MapToPalette(const RgbImage& image, const std::vector<Rgb>& palette, double dither);

}  // namespace pictures
