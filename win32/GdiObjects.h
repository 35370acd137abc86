#pragma once
#include "win32/Win32.h"

#include "seams/Drawing.h"
#include "win32/Handles.h"

// The drawing objects of Drawing.h over GDI handles. Every object this platform hands out is one
// of these, so the canvas may take the handle back out of the interface it receives.
class GdiPen : public Pen {
public:
    explicit GdiPen(HPEN pen) : pen_(pen) {}
    HPEN Handle() const { return pen_.Get(); }

private:
    OwnedPen pen_;
};

class GdiBrush : public Brush {
public:
    explicit GdiBrush(HBRUSH brush) : brush_(brush) {}
    HBRUSH Handle() const { return brush_.Get(); }

private:
    OwnedBrush brush_;
};

class GdiFont : public Font {
public:
    explicit GdiFont(HFONT font) : font_(font) {}
    HFONT Handle() const { return font_.Get(); }

private:
    OwnedFont font_;
};

class GdiBitmap : public Bitmap {
public:
    explicit GdiBitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
    HBITMAP Handle() const { return bitmap_.Get(); }

private:
    OwnedBitmap bitmap_;
};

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
