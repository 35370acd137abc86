/*
 * Judges and picks font heights by whole-number arithmetic, and looks for glyphs a font lacks. The
 * candidate heights are listed largest first, and the search takes the first that passes, so that
 * order is what makes its result the largest.
 */
#include "core/FontScale.h"

#include <cstdlib>

#include "core/DisplayScale.h"

namespace {

constexpr int kPointsPerInch = 72;

}  // namespace

// Both heights must carry the same sign, as a height of -20 is 40 away from 20. Asked for 20, 18
// to 22 pass.
bool NearAskedHeight(int asked, int realised) { return 10LL * std::abs(realised - asked) <= std::abs(asked); }

std::vector<int> SmallerHeights(int full, bool fromFull) {
    std::vector<int> heights;
    // Three quarters without fractions: for full 16 the last height is 12, as 4 * 12 = 3 * 16.
    for (int height = fromFull ? full : full - 1; height > 0 && 4 * height >= 3 * full; --height) {
        heights.push_back(height);
    }
    return heights;
}

int FittingHeight(const std::vector<int>& heights, int cap, const std::function<bool(int)>& fits) {
    for (int height : heights) {
        if (height <= cap && fits(height)) return height;
    }
    return 0;
}

int FontHeightAtScale(int height, int fromDpi, int toDpi) {
    if (fromDpi <= 0 || toDpi <= 0) return height;
    // Rounding to whole points comes first and shows in the result: -11 at 96 dpi is 8 points,
    // which at 192 dpi is -21, not -22.
    const int points = DivideRounded(static_cast<long long>(std::abs(height)) * kPointsPerInch, fromDpi);
    return -DivideRounded(static_cast<long long>(points) * toDpi, kPointsPerInch);
}

bool LacksLetters(const std::u16string& text, const std::vector<std::uint16_t>& glyphs, std::uint16_t missing) {
    for (std::size_t i = 0; i < text.size() && i < glyphs.size(); ++i) {
        if (glyphs[i] == missing && text[i] != u'\r' && text[i] != u'\n') return true;
    }
    return false;
}
