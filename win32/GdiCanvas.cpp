/*
 * Turns canvas calls into GDI calls on one device context. The pen, font and brush calls go
 * through Select, which keeps what the first selection of each kind displaced, and the destructor
 * selects those back. Lines and text use whatever pen, font, colour and alignment the context
 * holds at that moment, so these are set before drawing.
 */
#include "win32/GdiCanvas.h"

#include "win32/GdiFonts.h"
#include "win32/GdiObjects.h"
#include "win32/Stretch.h"
#include "win32/Wide.h"

GdiCanvas::~GdiCanvas() {
    // This body runs before own_ is destroyed, so the context is still held here.
    for (HGDIOBJ original : {originalPen_, originalFont_, originalBrush_}) {
        if (original) SelectObject(dc_, original);
    }
}

void GdiCanvas::Select(HGDIOBJ object, HGDIOBJ& original) {
    if (!object) return;
    HGDIOBJ displaced = SelectObject(dc_, object);
    // With pen A and then pen B, the first call stores the context's own pen; the second displaces
    // A, which must not replace it.
    if (!original) original = displaced;
}

void GdiCanvas::UsePen(const Pen& pen) {
    Select(static_cast<const GdiPen&>(pen).Handle(), originalPen_);
}

void GdiCanvas::UseFont(const Font& font) {
    Select(static_cast<const GdiFont&>(font).Handle(), originalFont_);
}

void GdiCanvas::UseHollowBrush() { Select(GetStockObject(HOLLOW_BRUSH), originalBrush_); }

void GdiCanvas::MovePenTo(int x, int y) { MoveToEx(dc_, x, y, nullptr); }

void GdiCanvas::DrawLineTo(int x, int y) { LineTo(dc_, x, y); }

// Reduced, as at 96 dpi, with the context's own mode on purpose: a plain copy, no smoothing.
void GdiCanvas::StretchFrom(const Surface& source, const IntRect& from, const IntRect& to) {
    const int mode = GetStretchBltMode(dc_);
    ChooseStretchMode(dc_, from.right - from.left, from.bottom - from.top, to.right - to.left,
                      to.bottom - to.top);
    StretchBlt(dc_, to.left, to.top, to.right - to.left, to.bottom - to.top,
               static_cast<const GdiSurface&>(source).Dc(), from.left, from.top,
               from.right - from.left, from.bottom - from.top, SRCCOPY);
    SetStretchBltMode(dc_, mode);
}

void GdiCanvas::Fill(const IntRect& rect, const Brush& brush) {
    // FillRect leaves out the right and bottom edges: left 0 and right 10 fill columns 0 to 9.
    const RECT area = {rect.left, rect.top, rect.right, rect.bottom};
    FillRect(dc_, &area, static_cast<const GdiBrush&>(brush).Handle());
}

void GdiCanvas::SetTransparentBackground() { SetBkMode(dc_, TRANSPARENT); }

void GdiCanvas::SetTextAlignCentreTop() { SetTextAlign(dc_, TA_CENTER | TA_TOP); }

void GdiCanvas::SetTextColour(Colour colour) { SetTextColor(dc_, colour); }

// Letters the selected font lacks are drawn, for this text only, with a fallback font like it.
void GdiCanvas::PutText(int x, int y, const std::string& text) {
    const std::wstring wide = Widen(text);
    OwnedFont fallback;
    if (!FontHasGlyphs(dc_, wide)) {
        fallback.Reset(CreateFallbackLike(static_cast<HFONT>(GetCurrentObject(dc_, OBJ_FONT))));
    }
    // Declared after fallback and so destroyed first: the earlier font is back in the context
    // before the fallback is deleted. With no fallback the null handle leaves the selection alone.
    const ScopedSelect font(dc_, fallback.Get());
    TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void GdiCanvas::DrawOval(const IntRect& bounds) {
    Ellipse(dc_, bounds.left, bounds.top, bounds.right, bounds.bottom);
}
