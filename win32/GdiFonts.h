#pragma once
#include <string>

#include "seams/Drawing.h"
#include "win32/Win32.h"

// The painted texts' font: height and average width both the requested size, bold or as asked,
// ANSI characters, proof quality, a Swiss face. Null when the system gives none.
HFONT CreateProofFont(const FontRequest& request);

// Whether the font selected into dc has a glyph for every character of text.
bool FontHasGlyphs(HDC dc, const std::wstring& text);

// For Cyrillic letters a font lacks (a Latin-only face, say): the same height, weight and
// family with the Cyrillic character set and its natural width; the system picks the face.
HFONT CreateCyrillicLike(HFONT font);
