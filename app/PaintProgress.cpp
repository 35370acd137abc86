#include "app/PaintProgress.h"

#include <string>

#include "install/PictureStrip.h"

namespace {

constexpr int kThumbSize = 37;
constexpr int kThumbColumns = 7;
constexpr IntRect kThumbSource = {0, 0, kFrameSize, kFrameSize};  // the strip's first frame
constexpr int kClearBarExtra = 10;  // the white area reaches past a full bar
constexpr int kBadgeNumber = 9;
constexpr IntRect kBadgeCircle = {550, 50, 600, 100};

// Three sides; the left one stays open towards the side picture.
void DrawFrame(const SetupStateRecord& state, Canvas& canvas) {
    if (state.framePen) canvas.UsePen(*state.framePen);
    canvas.MovePenTo(266, 7);
    canvas.DrawLineTo(623, 7);
    canvas.DrawLineTo(623, 448);
    canvas.DrawLineTo(266, 448);
}

// The row offset follows the calls: each index divisible by 7 starts a new row.
void DrawThumbnail(SetupStateRecord& state, Canvas& canvas, int index) {
    if (index % kThumbColumns == 0) state.thumbRowTop += kThumbSize;
    const int x = kThumbSize * (index % kThumbColumns) + state.originX;
    const int y = state.originY + state.thumbRowTop - kThumbSize;
    if (state.memorySurface) {
        canvas.StretchFrom(*state.memorySurface, kThumbSource, {x, y, x + kThumbSize, y + kThumbSize});
    }
    const float filled = static_cast<float>(state.barLength) * state.progressFraction;
    state.progressRect.right = state.barLeft + static_cast<int>(filled);
    if (state.redBrush) canvas.Fill(state.progressRect, *state.redBrush);
}

void ClearBar(SetupStateRecord& state, Canvas& canvas) {
    state.progressRect.right = state.progressRect.left + state.barLength + kClearBarExtra;
    if (state.whiteBrush) canvas.Fill(state.progressRect, *state.whiteBrush);
}

void DrawTextLine(Canvas& canvas, int x, int y, const std::string& text) {
    if (!text.empty()) canvas.PutText(x, y, text);
}

// A missing font leaves the context's current one in place.
void SelectFontIfAny(Canvas& canvas, const std::unique_ptr<Font>& font) {
    if (font) canvas.UseFont(*font);
}

void DrawDecorations(const SetupStateRecord& state, Canvas& canvas) {
    canvas.SetTransparentBackground();
    canvas.SetTextAlignCentreTop();
    SelectFontIfAny(canvas, state.titleFont);
    canvas.SetTextColour(kBlack);
    DrawTextLine(canvas, 440, 115, state.Text(TextId::TitleText));
    DrawTextLine(canvas, 445, 132, state.Text(TextId::CountText));

    canvas.SetTextColour(kRed);
    SelectFontIfAny(canvas, state.badgeFont);
    canvas.PutText(575, 58, std::to_string(kBadgeNumber));
    if (state.badgePen) canvas.UsePen(*state.badgePen);
    canvas.UseHollowBrush();
    canvas.DrawOval(kBadgeCircle);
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
