#pragma once
#include "seams/Drawing.h"
#include "win32/Handles.h"

// The background and text colours of every dialog of the program, for their own background
// and for their static controls (read-only edits ask as statics too).
class DialogColours {
public:
    void Set(Colour background, Colour text) {
        brush_.Reset(CreateSolidBrush(background));
        background_ = background;
        text_ = text;
    }
    // The answer to WM_CTLCOLORDLG; null until the colours are set (the system's then apply).
    HBRUSH Background() const { return brush_.Get(); }
    // The answer to WM_CTLCOLORSTATIC, with the control's context prepared.
    HBRUSH ForStatic(HDC dc) const {
        if (!brush_) return nullptr;
        SetTextColor(dc, text_);
        SetBkColor(dc, background_);
        return brush_.Get();
    }

private:
    OwnedBrush brush_;
    Colour background_ = 0;
    Colour text_ = 0;
};
