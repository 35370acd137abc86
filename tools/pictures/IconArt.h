#pragma once
#include "BmpFiles.h"

namespace pictures {

// The sizes of the program's icon: the system's small and large icons at 100, 125, 150 and 200 %,
// and the large ones of Explorer's views.
constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// The program's icon file: one image of each size, drawn from the same shapes, antialiased in
// 32-bit colour with alpha.
Bytes DrawIcon();

}  // namespace pictures
