#pragma once
#include "app/DialogDescription.h"
#include "app/DrawingKit.h"
#include "core/SetupState.h"
#include "seams/Drawing.h"

// The index the dialog gives the modes other than Thumbnail, which do not read it.
constexpr int kNoThumbnail = 1;

// The frame, then what mode asks for: a thumbnail with the bar filled to progressFraction, the
// cleared bar, or the painted title, count line (from texts) and badge. index counts only for a
// thumbnail.
void PaintProgressOn(DrawingKit& kit, const SetupTexts& texts, float progressFraction, Canvas& canvas,
                     int index, PaintMode mode);

// The thumbnail of the index-th picture from the strip in the kit's surface, in its grid cell;
// neither the row offset nor the bar moves.
void PaintThumbnailAt(const DrawingKit& kit, Canvas& canvas, int index);

// True when the index-th picture's grid cell meets area (client pixels at the kit's scale).
bool ThumbnailMeets(const DrawingKit& kit, int index, const IntRect& area);

// The frame's and the badge's pens at the kit's display scale, replacing any made before.
void MakePens(DrawingKit& kit, Graphics& graphics);
