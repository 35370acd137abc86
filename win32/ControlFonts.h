#pragma once
#include <list>
#include <string>
#include <vector>

#include "win32/Handles.h"
#include "win32/ShortenedTexts.h"
#include "win32/Win32.h"

// The fonts a dialog's controls are given so that each text shows whole; each is made once and
// lives as long as this owner, which outlives the dialog's controls. A static no size fits is
// handed to the shortened texts this owner holds.
class ControlFonts {
public:
    // Each control's text in the dialog's font at the scale; where that lacks letters of any of
    // the dialog's texts, every text in the fallback font like it; where a raster face's nearest
    // size is more than a tenth off the asked height, a scalable face of its look at that height.
    // Where the text does not fit the room the control gives it (a button's leaves a gap inside
    // its focus rectangle), the largest smaller size (down to three quarters, and off 96 dpi no larger
    // than the scale's share of the size that fits at 96 dpi) that fits, in a scalable face. None
    // fitting, the full size, and a static shows the text shortened (ShortenedTexts).
    void FitTexts(HWND dialog, HFONT dialogFont, int dpi);
    // ShortenedTexts::Draw: a static whose path is shown with both its ends; false for any other.
    bool Draw(HWND dialog, const DRAWITEMSTRUCT& item) const { return shortened_.Draw(dialog, item); }

    struct Place {
        HWND control;
        RECT rect;  // in the dialog's client area
    };

private:
    struct Made {
        LOGFONTW description;
        OwnedFont font;
    };

    void FitText(HDC dc, HWND dialog, const std::vector<Place>& places, HWND control, HFONT font,
                 LOGFONTW description, int dpi);
    HFONT FullSizeFont(HDC dc, HFONT font, LOGFONTW& description);
    HFONT SmallerFont(HDC dc, HFONT font, const std::wstring& text, const RECT& room, UINT layout, int dpi,
                      LOGFONTW description);
    HFONT Like(const LOGFONTW& description);

    std::list<Made> made_;
    ShortenedTexts shortened_;
};
