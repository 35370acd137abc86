#include "app/PaintProgress.h"

#include <string>

#include "app/DialogDescription.h"
#include "core/DisplayScale.h"
#include "install/PictureStrip.h"

namespace {

constexpr IntRect kThumbSource = {0, 0, kFrameSize, kFrameSize};  // the strip's first frame

// Three sides; the left one stays open towards the side picture.
void DrawFrame(const SetupStateRecord& state, Canvas& canvas) {
    const IntRect frame = ScaleRect(kFrame, state.dpi);
    if (state.framePen) canvas.UsePen(*state.framePen);
    canvas.MovePenTo(frame.left, frame.top);
    canvas.DrawLineTo(frame.right, frame.top);
    canvas.DrawLineTo(frame.right, frame.bottom);
    canvas.DrawLineTo(frame.left, frame.bottom);
}

// The row offset follows the calls: each index divisible by 7 starts a new row.
void DrawThumbnail(SetupStateRecord& state, Canvas& canvas, int index) {
    if (index % kThumbColumns == 0) state.thumbRowTop += kThumbSize;
    const int row = state.thumbRowTop / kThumbSize - 1;
    const IntRect cell = GridCell(kGridOrigin.x, kGridOrigin.y, kThumbSize, index % kThumbColumns, row, state.dpi);
    if (state.memorySurface) canvas.StretchFrom(*state.memorySurface, kThumbSource, cell);
    const float filled = static_cast<float>(kBarLength) * state.progressFraction;
    state.progressRect.right = kBar.left + static_cast<int>(filled);
    if (state.redBrush) canvas.Fill(ScaleRect(state.progressRect, state.dpi), *state.redBrush);
}

void ClearBar(SetupStateRecord& state, Canvas& canvas) {
    state.progressRect.right = state.progressRect.left + kBarLength + kClearBarExtra;
    if (state.whiteBrush) canvas.Fill(ScaleRect(state.progressRect, state.dpi), *state.whiteBrush);
}

void DrawTextLine(Canvas& canvas, PixelPoint anchor, const std::string& text) {
    if (!text.empty()) canvas.PutText(anchor.x, anchor.y, text);
}

// A missing font leaves the context's current one in place.
void SelectFontIfAny(Canvas& canvas, const std::unique_ptr<Font>& font) {
    if (font) canvas.UseFont(*font);
}

void DrawDecorations(const SetupStateRecord& state, Canvas& canvas) {
    const auto at = [&state](PixelPoint point) {
        return PixelPoint{ScalePixels(point.x, state.dpi), ScalePixels(point.y, state.dpi)};
    };
    canvas.SetTransparentBackground();
    canvas.SetTextAlignCentreTop();
    SelectFontIfAny(canvas, state.titleFont);
    canvas.SetTextColour(state.palette.text);
    DrawTextLine(canvas, at(kTitleAnchor), state.Text(TextId::TitleText));
    DrawTextLine(canvas, at(kCountAnchor), state.Text(TextId::CountText));

    canvas.SetTextColour(state.palette.accent);
    SelectFontIfAny(canvas, state.badgeFont);
    const PixelPoint badge = at(kBadgeNumberAnchor);
    canvas.PutText(badge.x, badge.y, std::to_string(kBadgeNumber));
    if (state.badgePen) canvas.UsePen(*state.badgePen);
    canvas.UseHollowBrush();
    canvas.DrawOval(ScaleRect(kBadgeCircle, state.dpi));
}

}  // namespace

void PaintProgressOn(SetupStateRecord& state, Canvas& canvas, int index, PaintMode mode) {
    DrawFrame(state, canvas);
    switch (mode) {
        case PaintMode::Thumbnail: DrawThumbnail(state, canvas, index); break;
        case PaintMode::ClearBar: ClearBar(state, canvas); break;
        case PaintMode::Decorations: DrawDecorations(state, canvas); break;
    }
}


void MakePens(SetupStateRecord& state, Graphics& graphics) {
    state.framePen = graphics.MakePen(ScalePixels(kFramePenWidth, state.dpi), state.palette.text);
    state.badgePen = graphics.MakePen(ScalePixels(kBadgePenWidth, state.dpi), state.palette.accent);
}
