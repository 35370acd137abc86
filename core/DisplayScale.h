#pragma once
#include "seams/Drawing.h"

// The layout is drawn in pixels of a 96-dpi display; at another scale every figure is
// multiplied by dpi / 96 and rounded to the nearest pixel, halves away from zero.
constexpr int kBaseDpi = 96;

// numerator / denominator rounded to the nearest whole number, halves away from zero.
int DivideRounded(long long numerator, long long denominator);

int ScalePixels(int pixels, int dpi);
// The figure at 96 dpi that ScalePixels turns into pixels; exact for dpi >= 96; a dpi of 0 or
// less leaves pixels as they are.
int UnscalePixels(int pixels, int dpi);
// Each edge scaled on its own, so rectangles that touch at 96 dpi still touch.
IntRect ScaleRect(const IntRect& rect, int dpi);

// One cell of a grid laid over a picture at (originX, originY): the origin scaled, and each edge
// at its scaled distance from it, as the picture's own size is scaled. The cells together cover
// the scaled picture exactly; off whole factors they differ by a pixel.
IntRect GridCell(int originX, int originY, int cell, int column, int row, int dpi);
