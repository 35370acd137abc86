/*
 * Converts layout figures between 96 dpi and the display's own scale. Points, rectangles and grid
 * cells all go through one rounded division, with the product widened to long long first so that
 * it cannot overflow an int.
 */
#include "core/DisplayScale.h"

int DivideRounded(long long numerator, long long denominator) {
    // The division truncates toward zero, so half is added away from zero first: 10 pixels at 120
    // dpi give (1200 + 48) / 96 = 13. The denominator must be positive.
    const long long half = denominator / 2;
    return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator);
}

int ScalePixels(int pixels, int dpi) { return DivideRounded(static_cast<long long>(pixels) * dpi, kBaseDpi); }

int UnscalePixels(int pixels, int dpi) {
    if (dpi <= 0) return pixels;
    return DivideRounded(static_cast<long long>(pixels) * kBaseDpi, dpi);
}

IntRect ScaleRect(const IntRect& rect, int dpi) {
    return {ScalePixels(rect.left, dpi), ScalePixels(rect.top, dpi), ScalePixels(rect.right, dpi),
            ScalePixels(rect.bottom, dpi)};
}

IntRect GridCell(int originX, int originY, int cell, int column, int row, int dpi) {
    const int x = ScalePixels(originX, dpi);
    const int y = ScalePixels(originY, dpi);
    // Neighbours derive a shared edge from the same product: cells of 5 at 120 dpi have edges at
    // 0, 6 and 13.
    return {x + ScalePixels(column * cell, dpi), y + ScalePixels(row * cell, dpi), x + ScalePixels((column + 1) * cell, dpi),
            y + ScalePixels((row + 1) * cell, dpi)};
}
