#pragma once
#include <cstdint>
#include <memory>

#include "seams/DialogWindow.h"
#include "seams/Drawing.h"

// What the painter draws with: the painting modes of PaintProgressOn.
enum class PaintMode : std::uint8_t { Thumbnail = 0, ClearBar = 1, Decorations = 2 };

// The dialog's drawing resources and the painter's running figures: the pens are made at program
// start, the fonts, surface and brushes by the dialog's start; empty until created, released by
// the dialog's destroy handler. Nothing below the dialog draws, so nothing below it sees this.
struct DrawingKit {
    int dpi = 96;  // the display's scale, by which the window shows its 96-dpi figures
    Palette palette;
    std::unique_ptr<Pen> framePen;
    std::unique_ptr<Pen> badgePen;
    std::unique_ptr<Font> titleFont;
    std::unique_ptr<Font> badgeFont;
    std::unique_ptr<Bitmap> pictureBitmap;    // declared first: the surface holding it goes first
    std::unique_ptr<Surface> memorySurface;
    std::unique_ptr<Brush> accentBrush;       // the bar
    std::unique_ptr<Brush> backgroundBrush;   // the cleared bar
    CursorHandle waitCursor = nullptr;
    CursorHandle savedCursor = nullptr;
    int thumbRowTop = 0;
    IntRect progressRect;
    bool barShown = false;  // filled to progressRect by the run, not yet cleared
};
