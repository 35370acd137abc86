#pragma once
#include "platform/Drawing.h"
#include "platform/win32/Win32.h"

// Graphics over GDI for one window's client area; with no window (the program's own graphics,
// before any dialog exists) it makes objects only and surfaces compatible with the screen.
class GdiGraphics : public Graphics {
public:
    explicit GdiGraphics(HWND window) : window_(window) {}

    std::unique_ptr<Pen> CreatePen(int width, Colour colour) override;
    std::unique_ptr<Brush> CreateSolidBrush(Colour colour) override;
    std::unique_ptr<Font> CreateFont(const FontRequest& request) override;
    std::unique_ptr<Surface> CreateMemorySurface() override;
    std::unique_ptr<Bitmap> LoadBitmap(int resourceNumber) override;
    std::unique_ptr<Canvas> ClientCanvas() override;  // null without a window

private:
    HWND window_;
};
