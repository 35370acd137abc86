#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The decisions about the heights texts are shown at, so that they grow with the display's scale.

// Whether a font the system gave is close enough to the height asked for: within a tenth. Further
// off (a raster face's nearest size), the text would not follow the scale.
bool NearAskedHeight(int asked, int realised);

// The heights tried, largest first, for a text that does not fit at full height: from full itself
// (when a scalable face takes over) or from one below it, down to three quarters of full.
std::vector<int> SmallerHeights(int full, bool fromFull);

// The first of heights (largest first) that is at most cap and fits; 0 when none does. The cap
// keeps a text that must shrink in its proportion at every scale: the scale's share of the
// height it fits at 96 dpi.
int FittingHeight(const std::vector<int>& heights, int cap, const std::function<bool(int)>& fits);

// A template font's height made at one scale, remade for another: the same points, asked as a
// character height (negative), as the dialog manager makes it.
int FontHeightAtScale(int height, int fromDpi, int toDpi);

// Whether a font lacks letters of text: glyphs holds the system's glyph for each character, missing
// where it has none. Line breaks count as present: no control draws them.
bool LacksLetters(const std::u16string& text, const std::vector<std::uint16_t>& glyphs, std::uint16_t missing);
