#pragma once
#include <string>

#include "seams/Drawing.h"
#include "win32/Win32.h"

// The painted texts' font: height and average width both the requested size, bold or as asked,
// ANSI characters, proof quality, a Swiss face; a raster face's nearest size unless that is more
// than a tenth off or bold is asked, then a scalable face of its look at the height. Null when
// none is given.
HFONT CreateProofFont(const FontRequest& request);

// Whether the font selected into dc has a glyph for every character of text.
bool FontHasGlyphs(HDC dc, const std::wstring& text);

// For letters a font lacks (Cyrillic ones, or Esperanto's accented ones, in a Latin-only face):
// the same height, weight and family with the Cyrillic character set and its natural width; the
// system picks the face.
LOGFONTW FallbackLike(LOGFONTW description);
HFONT CreateFallbackLike(HFONT font);

// Whether the font can be drawn at any size.
bool IsScalable(HDC dc, HFONT font);

// The name of an installed scalable face of MS Sans Serif's look with that character set;
// empty when there is none.
std::wstring ScalableFaceLike(HDC dc, BYTE charset);
