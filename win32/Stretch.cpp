/*
 * Scales a bitmap by picking a stretch mode from the two sizes, then drawing once between two
 * memory contexts into a new bitmap.
 */
#include "win32/Stretch.h"

#include "win32/Handles.h"

namespace {

// Testing from first also keeps the remainder from dividing by zero.
bool WholeFactor(int from, int to) { return from > 0 && to % from == 0; }

}  // namespace

void ChooseStretchMode(HDC dc, int fromWidth, int fromHeight, int toWidth, int toHeight) {
    if (toWidth <= fromWidth && toHeight <= fromHeight) return;
    // 16x16 to 32x32 repeats pixels; 16x16 to 32x48 has whole factors 2 and 3, but they differ, so
    // it filters.
    if (WholeFactor(fromWidth, toWidth) && WholeFactor(fromHeight, toHeight) &&
        toWidth / fromWidth == toHeight / fromHeight) {
        SetStretchBltMode(dc, COLORONCOLOR);
        return;
    }
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);  // the filter needs it after a mode change
}

HBITMAP StretchedCopy(HBITMAP bitmap, int width, int height) {
    BITMAP size = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof(size), &size)) return nullptr;
    WindowDc screen(nullptr);
    OwnedMemoryDc source(CreateCompatibleDC(screen.Get()));
    OwnedMemoryDc target(CreateCompatibleDC(screen.Get()));
    OwnedBitmap copy(CreateCompatibleBitmap(screen.Get(), width, height));
    if (!source || !target || !copy) return nullptr;
    BOOL drawn = FALSE;
    {
        // The inner block ends both selections before copy is handed to the caller.
        const ScopedSelect sourceBitmap(source.Get(), bitmap);
        const ScopedSelect targetBitmap(target.Get(), copy.Get());
        ChooseStretchMode(target.Get(), size.bmWidth, size.bmHeight, width, height);
        drawn = StretchBlt(target.Get(), 0, 0, width, height, source.Get(), 0, 0, size.bmWidth, size.bmHeight,
                           SRCCOPY);
    }
    return drawn ? copy.Take() : nullptr;
}
