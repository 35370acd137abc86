#pragma once
#include <cstddef>

#include "Image.h"

namespace pictures {

// The 912 x 48 strip of the picture at place `step` (0..83) of the installation order: 19
// frames of 48 x 48, the first one the picture's face, the others its animation.
RgbImage DrawStrip(std::size_t step);

}  // namespace pictures
