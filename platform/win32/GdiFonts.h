#pragma once
#include "platform/Drawing.h"
#include "platform/win32/Win32.h"

// The painted texts' font: height and average width both the requested size, bold or as asked,
// ANSI characters, proof quality, a Swiss face. Null when the system gives none.
HFONT CreateProofFont(const FontRequest& request);
