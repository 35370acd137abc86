#pragma once
#include "BmpFiles.h"

namespace pictures {

// The program's icon file: one 32 x 32 image of 16 colours with its mask.
Bytes DrawIcon();

}  // namespace pictures
