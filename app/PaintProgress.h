#pragma once
#include "app/DialogDescription.h"
#include "core/SetupState.h"
#include "seams/Drawing.h"

// The frame, then what mode asks for: a thumbnail with the bar, the cleared bar, or the painted
// title, count line and badge. index counts only for a thumbnail.
void PaintProgressOn(SetupStateRecord& state, Canvas& canvas, int index, PaintMode mode);

// The frame's and the badge's pens at the record's display scale, replacing any made before.
void MakePens(SetupStateRecord& state, Graphics& graphics);
