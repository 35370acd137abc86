#pragma once
#include "win32/Win32.h"

// How a picture is stretched from one size to another: an enlargement by a whole factor
// repeats each pixel (crisp), another enlargement filters; a reduction keeps the context's
// default, the plain copy the pictures have always been drawn with at 96 dpi.
void ChooseStretchMode(HDC dc, int fromWidth, int fromHeight, int toWidth, int toHeight);

// A copy of bitmap width x height pixels large, stretched by the rule above; null on failure.
HBITMAP StretchedCopy(HBITMAP bitmap, int width, int height);
