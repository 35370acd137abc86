/*
 * Makes GDI objects and wraps each handle in an owner that releases it, or returns null when the
 * system gives no handle. GdiCanvas and GdiSurface later cast these wrappers back to reach the
 * handles.
 */
#include "win32/GdiGraphics.h"

#include "win32/GdiCanvas.h"
#include "win32/GdiFonts.h"
#include "win32/GdiObjects.h"

std::unique_ptr<Pen> GdiGraphics::MakePen(int width, Colour colour) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    if (!pen) return nullptr;
    return std::make_unique<GdiPen>(pen);
}

std::unique_ptr<Brush> GdiGraphics::MakeBrush(Colour colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    if (!brush) return nullptr;
    return std::make_unique<GdiBrush>(brush);
}

std::unique_ptr<Font> GdiGraphics::MakeFont(const FontRequest& request) {
    HFONT font = CreateProofFont(request);
    if (!font) return nullptr;
    return std::make_unique<GdiFont>(font);
}

std::unique_ptr<Surface> GdiGraphics::MakeSurface() {
    WindowDc client(window_);
    // Needed only as the model for the new context, and released on return.
    HDC dc = CreateCompatibleDC(client.Get());
    if (!dc) return nullptr;
    // A new memory context holds a one-pixel monochrome bitmap, so a real one must be selected
    // before drawing.
    return std::make_unique<GdiSurface>(dc);
}

std::unique_ptr<Bitmap> GdiGraphics::LoadPicture(int resourceNumber) {
    HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceNumber));
    if (!bitmap) return nullptr;
    return std::make_unique<GdiBitmap>(bitmap);
}

std::unique_ptr<Canvas> GdiGraphics::ClientCanvas() {
    if (!window_) return nullptr;
    auto canvas = std::make_unique<GdiCanvas>(window_);
    if (!canvas->Valid()) return nullptr;
    return canvas;
}
