#include "app/PaintProgress.h"

#include <string>

#include "core/DisplayScale.h"
#include "install/PictureStrip.h"

namespace {

constexpr int kThumbSize = 37;
constexpr int kThumbColumns = 7;
constexpr IntRect kThumbSource = {0, 0, kFrameSize, kFrameSize};  // the strip's first frame
constexpr int kClearBarExtra = 10;  // the white area reaches past a full bar
constexpr int kBadgeNumber = 9;
constexpr IntRect kBadgeCircle = {550, 50, 600, 100};
constexpr int kFramePenWidth = 2;
constexpr int kBadgePenWidth = 3;

// Three sides; the left one stays open towards the side picture.
void DrawFrame(const SetupStateRecord& state, Canvas& canvas) {
    const auto at = [&state](int pixels) { return ScalePixels(pixels, state.dpi); };
    if (state.framePen) canvas.UsePen(*state.framePen);
    canvas.MovePenTo(at(266), at(7));
    canvas.DrawLineTo(at(623), at(7));
    canvas.DrawLineTo(at(623), at(448));
    canvas.DrawLineTo(at(266), at(448));
}

// The row offset follows the calls: each index divisible by 7 starts a new row.
void DrawThumbnail(SetupStateRecord& state, Canvas& canvas, int index) {
    if (index % kThumbColumns == 0) state.thumbRowTop += kThumbSize;
    const int row = state.thumbRowTop / kThumbSize - 1;
    const IntRect cell = GridCell(state.originX, state.originY, kThumbSize, index % kThumbColumns, row, state.dpi);
    if (state.memorySurface) canvas.StretchFrom(*state.memorySurface, kThumbSource, cell);
    const float filled = static_cast<float>(state.barLength) * state.progressFraction;
    state.progressRect.right = state.barLeft + static_cast<int>(filled);
    if (state.redBrush) canvas.Fill(ScaleRect(state.progressRect, state.dpi), *state.redBrush);
}

void ClearBar(SetupStateRecord& state, Canvas& canvas) {
    state.progressRect.right = state.progressRect.left + state.barLength + kClearBarExtra;
    if (state.whiteBrush) canvas.Fill(ScaleRect(state.progressRect, state.dpi), *state.whiteBrush);
}

void DrawTextLine(Canvas& canvas, int x, int y, const std::string& text) {
    if (!text.empty()) canvas.PutText(x, y, text);
}

// A missing font leaves the context's current one in place.
void SelectFontIfAny(Canvas& canvas, const std::unique_ptr<Font>& font) {
    if (font) canvas.UseFont(*font);
}

void DrawDecorations(const SetupStateRecord& state, Canvas& canvas) {
    const auto at = [&state](int pixels) { return ScalePixels(pixels, state.dpi); };
    canvas.SetTransparentBackground();
    canvas.SetTextAlignCentreTop();
    SelectFontIfAny(canvas, state.titleFont);
    canvas.SetTextColour(state.palette.text);
    DrawTextLine(canvas, at(440), at(115), state.Text(TextId::TitleText));
    DrawTextLine(canvas, at(445), at(132), state.Text(TextId::CountText));

    canvas.SetTextColour(state.palette.accent);
    SelectFontIfAny(canvas, state.badgeFont);
    canvas.PutText(at(575), at(58), std::to_string(kBadgeNumber));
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
