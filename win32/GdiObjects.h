#pragma once
#include "win32/Win32.h"

#include "seams/Drawing.h"
#include "win32/Handles.h"

// The drawing objects of Drawing.h over GDI handles. Every object this platform hands out is one
// of these, so the canvas may take the handle back out of the interface it receives.
template <typename Interface, typename GdiHandle>
class GdiObject : public Interface {
public:
    explicit GdiObject(GdiHandle handle) : handle_(handle) {}
    GdiHandle Handle() const { return handle_.Get(); }

private:
    Owned<GdiHandle, DeleteGdiObject> handle_;
};

using GdiPen = GdiObject<Pen, HPEN>;
using GdiBrush = GdiObject<Brush, HBRUSH>;
using GdiFont = GdiObject<Font, HFONT>;
using GdiBitmap = GdiObject<Bitmap, HBITMAP>;

// A memory context; the bitmap it was created with goes back in before it is deleted, so that
// the last bitmap selected is free to be released after the surface.
class GdiSurface : public Surface {
public:
    explicit GdiSurface(HDC dc) : dc_(dc) {}
    ~GdiSurface() override {
        if (initialBitmap_) SelectObject(dc_.Get(), initialBitmap_);
    }
    void Select(const Bitmap& bitmap) override {
        HGDIOBJ displaced = SelectObject(dc_.Get(), static_cast<const GdiBitmap&>(bitmap).Handle());
        if (!initialBitmap_) initialBitmap_ = displaced;
    }
    HDC Dc() const { return dc_.Get(); }

private:
    OwnedMemoryDc dc_;
    HGDIOBJ initialBitmap_ = nullptr;
};
