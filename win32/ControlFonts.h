#pragma once
#include <list>
#include <map>
#include <string>

#include "win32/Handles.h"
#include "win32/Win32.h"

// The fonts a dialog's controls are given so that each text shows whole; each is made once and
// lives as long as this owner, which outlives the dialog's controls.
class ControlFonts {
public:
    // Each control's text in the dialog's font at the scale; where that lacks letters of any of
    // the dialog's texts, every text in the fallback font like it; where a raster face's nearest
    // size is more than a tenth off the asked height, a scalable face of its look at that height.
    // Where the text does not fit the room the control gives it (a button's leaves a gap inside
    // its focus rectangle), the largest smaller size (down to three quarters, and off 96 dpi no larger
    // than the scale's share of the size that fits at 96 dpi) that fits, in a scalable face. None
    // fitting, the full size, and a static shows the text on one line shortened in its middle.
    void FitTexts(HWND dialog, HFONT dialogFont, int dpi);
    // Draws a static of dialog whose path is shown with both its ends; false for any other control.
    bool Draw(HWND dialog, const DRAWITEMSTRUCT& item) const;

private:
    struct Made {
        LOGFONTW description;
        OwnedFont font;
    };

    void FitText(HWND dialog, HWND control, HFONT font, LOGFONTW description, int dpi);
    HFONT FullSizeFont(HDC dc, HFONT font, LOGFONTW& description);
    HFONT SmallerFont(HDC dc, HFONT font, const std::wstring& text, const RECT& room, UINT layout, int dpi,
                      LOGFONTW description);
    HFONT Like(const LOGFONTW& description);
    void DrawOurselves(HWND control, const std::wstring& shown);

    std::list<Made> made_;
    std::map<HWND, std::wstring> drawn_;  // the statics drawn here, with what they show
};
