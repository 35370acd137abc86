#pragma once
#include "seams/Drawing.h"
#include "win32/Win32.h"

// Graphics over GDI for one window's client area; with no window (the program's own graphics,
// before any dialog exists) it makes objects only and surfaces compatible with the screen.
class GdiGraphics : public Graphics {
public:
    explicit GdiGraphics(HWND window) : window_(window) {}

    std::unique_ptr<Pen> MakePen(int width, Colour colour) override;
    std::unique_ptr<Brush> MakeBrush(Colour colour) override;
    std::unique_ptr<Font> MakeFont(const FontRequest& request) override;
    std::unique_ptr<Surface> MakeSurface() override;
    std::unique_ptr<Bitmap> LoadPicture(int resourceNumber) override;
    std::unique_ptr<Canvas> ClientCanvas() override;  // null without a window

private:
    HWND window_;
};
