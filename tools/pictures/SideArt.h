#pragma once
#include "Image.h"

namespace pictures {

// The dialog's tall side picture: 259 x 444 pixels in a palette of exactly 26 colours.
IndexedImage DrawSidePicture();

}  // namespace pictures
