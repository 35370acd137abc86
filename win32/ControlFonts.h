#pragma once
#include <list>

#include "win32/Handles.h"
#include "win32/Win32.h"

// The fonts a dialog's controls are given so that each text shows whole; each is made once and
// lives as long as this owner, which outlives the dialog's controls.
class ControlFonts {
public:
    // Each control's text in the dialog's font; where that lacks letters of the text, a Cyrillic
    // font like it; where the text does not fit the room the control gives it, the largest
    // smaller size of that font (down to three quarters) that fits, in a scalable face of its look where
    // the face is a raster one. None fitting, the full size, and a static
    // shows the text on one line shortened in its middle.
    void FitTexts(HWND dialog);

private:
    struct Made {
        LOGFONTW description;
        OwnedFont font;
    };

    void FitText(HWND dialog, HWND control, HFONT dialogFont);
    HFONT Like(const LOGFONTW& description);

    std::list<Made> made_;
};
