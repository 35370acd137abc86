/*
 * Draws the thumbnail grid, the progress bar and the painted texts with the resources held in the
 * kit. PaintProgressOn draws the frame, then one mode's part; the modes share the bar's rectangle,
 * barShown and the row offset, so what one call leaves there shapes the next. PaintThumbnailAt
 * works out the row from the index instead and changes nothing in the kit, which suits repainting
 * a single cell.
 */
#include "app/PaintProgress.h"

#include <string>

#include "app/DialogDescription.h"
#include "core/DisplayScale.h"
#include "install/PictureStrip.h"

namespace {

// Not scaled by the display's dpi, unlike the cell it is stretched into.
constexpr IntRect kThumbSource = {0, 0, kFrameSize, kFrameSize};  // the strip's first frame

// Three sides; the left one stays open towards the side picture.
void DrawFrame(const DrawingKit& kit, Canvas& canvas) {
    const IntRect frame = ScaleRect(kFrame, kit.dpi);
    if (kit.framePen) canvas.UsePen(*kit.framePen);
    canvas.MovePenTo(frame.left, frame.top);
    canvas.DrawLineTo(frame.right, frame.top);
    canvas.DrawLineTo(frame.right, frame.bottom);
    canvas.DrawLineTo(frame.left, frame.bottom);
}

// Painting and ThumbnailMeets both take their cell from here, so the area tested is the area
// drawn.
IntRect CellOf(const DrawingKit& kit, int column, int row) {
    return GridCell(kGridOrigin.x, kGridOrigin.y, kThumbSize, column, row, kit.dpi);
}

// Copies whatever the memory surface holds now; the column and row choose only the target, so the
// right strip must be in the surface before the call.
void DrawCell(const DrawingKit& kit, Canvas& canvas, int column, int row) {
    const IntRect cell = CellOf(kit, column, row);
    if (kit.memorySurface) canvas.StretchFrom(*kit.memorySurface, kThumbSource, cell);
}

void FillBar(const DrawingKit& kit, Canvas& canvas) {
    if (kit.accentBrush) canvas.Fill(ScaleRect(kit.progressRect, kit.dpi), *kit.accentBrush);
}

// The row offset follows the calls: each index divisible by 7 starts a new row.
void DrawThumbnail(DrawingKit& kit, float progressFraction, Canvas& canvas, int index) {
    // From an offset of 0, index 0 raises it to one kThumbSize, which gives row 0 after the - 1
    // below; index 7 raises it to two, row 1. Repeating or leaving out a row's first index would
    // shift every later thumbnail.
    if (index % kThumbColumns == 0) kit.thumbRowTop += kThumbSize;
    DrawCell(kit, canvas, index % kThumbColumns, kit.thumbRowTop / kThumbSize - 1);
    const float filled = static_cast<float>(kBarLength) * progressFraction;
    // Kept in unscaled units, as FillBar scales the whole rectangle; a fraction of 0.5 puts the
    // edge half of kBarLength past kBar.left, rounded down to a whole unit.
    kit.progressRect.right = kBar.left + static_cast<int>(filled);
    kit.barShown = true;
    FillBar(kit, canvas);
}

void ClearBar(DrawingKit& kit, Canvas& canvas) {
    // Reaches past the full length, so the background covers the bar however far it was filled.
    // The next thumbnail sets the edge afresh from kBar.left.
    kit.progressRect.right = kit.progressRect.left + kBarLength + kClearBarExtra;
    kit.barShown = false;
    if (kit.backgroundBrush) canvas.Fill(ScaleRect(kit.progressRect, kit.dpi), *kit.backgroundBrush);
}

void DrawTextLine(Canvas& canvas, PixelPoint anchor, const std::string& text) {
    if (!text.empty()) canvas.PutText(anchor.x, anchor.y, text);
}

// A missing font leaves the context's current one in place.
void SelectFontIfAny(Canvas& canvas, const std::unique_ptr<Font>& font) {
    if (font) canvas.UseFont(*font);
}

void DrawDecorations(const DrawingKit& kit, const SetupTexts& texts, Canvas& canvas) {
    const auto at = [&kit](PixelPoint point) {
        return PixelPoint{ScalePixels(point.x, kit.dpi), ScalePixels(point.y, kit.dpi)};
    };
    canvas.SetTransparentBackground();
    canvas.SetTextAlignCentreTop();
    SelectFontIfAny(canvas, kit.titleFont);
    canvas.SetTextColour(kit.palette.text);
    DrawTextLine(canvas, at(kTitleAnchor), texts.Text(TextId::TitleText));
    DrawTextLine(canvas, at(kCountAnchor), texts.Text(TextId::CountText));

    canvas.SetTextColour(kit.palette.accent);
    SelectFontIfAny(canvas, kit.badgeFont);
    const PixelPoint badge = at(kBadgeNumberAnchor);
    canvas.PutText(badge.x, badge.y, std::to_string(kBadgeNumber));
    if (kit.badgePen) canvas.UsePen(*kit.badgePen);
    // Without the hollow brush the oval's inside would be filled over the number just drawn.
    canvas.UseHollowBrush();
    canvas.DrawOval(ScaleRect(kBadgeCircle, kit.dpi));
    if (kit.barShown) FillBar(kit, canvas);  // a repaint during the run keeps the bar as it stands
}

}  // namespace

void PaintProgressOn(DrawingKit& kit, const SetupTexts& texts, float progressFraction, Canvas& canvas,
                     int index, PaintMode mode) {
    DrawFrame(kit, canvas);
    switch (mode) {
        case PaintMode::Thumbnail: DrawThumbnail(kit, progressFraction, canvas, index); break;
        case PaintMode::ClearBar: ClearBar(kit, canvas); break;
        case PaintMode::Decorations: DrawDecorations(kit, texts, canvas); break;
    }
}

void PaintThumbnailAt(const DrawingKit& kit, Canvas& canvas, int index) {
    DrawCell(kit, canvas, index % kThumbColumns, index / kThumbColumns);
}

bool ThumbnailMeets(const DrawingKit& kit, int index, const IntRect& area) {
    const IntRect cell = CellOf(kit, index % kThumbColumns, index / kThumbColumns);
    // The comparisons are strict, so touching edges do not count: a cell whose right is 100 does
    // not meet an area whose left is 100.
    return cell.left < area.right && area.left < cell.right && cell.top < area.bottom && area.top < cell.bottom;
}

// The palette and dpi must be set in the kit beforehand, since each pen takes its colour and width
// from them.
void MakePens(DrawingKit& kit, Graphics& graphics) {
    kit.framePen = graphics.MakePen(ScalePixels(kFramePenWidth, kit.dpi), kit.palette.text);
    kit.badgePen = graphics.MakePen(ScalePixels(kBadgePenWidth, kit.dpi), kit.palette.accent);
}
