#pragma once
#include <functional>
#include <map>
#include <string>

#include "win32/Win32.h"

// How a dialog's statics show a text no size fits (a path hundreds of folders deep): on one line
// with "..." in its middle, by the system, or drawn here with both of the path's ends where the
// system's shortening would lose its root; a text that fits again shows whole again.
class ShortenedTexts {
public:
    // Shows control's text whole when it fits, else shortened; fitsOneLine tells whether a text
    // fits the control on one line in its font.
    void Show(HWND control, const std::wstring& text, bool fits,
              const std::function<bool(const std::u16string&)>& fitsOneLine);
    // Draws a static of dialog whose path is shown with both its ends; false for any other control.
    bool Draw(HWND dialog, const DRAWITEMSTRUCT& item) const;

private:
    void DrawOurselves(HWND control, const std::wstring& shown);

    std::map<HWND, std::wstring> drawn_;  // the statics drawn here, with what they show
};
