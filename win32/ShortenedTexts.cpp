#include "win32/ShortenedTexts.h"

#include "core/ShortPath.h"
#include "win32/Handles.h"

namespace {

// A text no size fits shows on one line with "..." in its middle, so that its beginning and its
// end stay readable; a text that fits is shown whole again.
void ShortenInTheMiddle(HWND control, bool shorten) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR wanted = shorten ? (style | SS_PATHELLIPSIS) : (style & ~static_cast<LONG_PTR>(SS_PATHELLIPSIS));
    if (wanted == style) return;
    SetWindowLongPtrW(control, GWL_STYLE, wanted);
    InvalidateRect(control, nullptr, TRUE);
}

}  // namespace

void ShortenedTexts::Show(HWND control, const std::wstring& text, bool fits,
                          const std::function<bool(const std::u16string&)>& fitsOneLine) {
    ShortenInTheMiddle(control, !fits);
    const std::u16string bothEnds = fits ? std::u16string() : PathWithBothEnds({text.begin(), text.end()}, fitsOneLine);
    DrawOurselves(control, {bothEnds.begin(), bothEnds.end()});
}

// The system's shortening loses the path's root when its last folder is wider than the field:
// then the control is drawn here, with the text that keeps both ends.
void ShortenedTexts::DrawOurselves(HWND control, const std::wstring& shown) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR type = shown.empty() ? SS_LEFT : SS_OWNERDRAW;  // the dialog's texts are all left-aligned
    if (shown.empty()) {
        drawn_.erase(control);
    } else {
        drawn_[control] = shown;
    }
    const bool changed = (style & SS_TYPEMASK) != type;
    if (changed) SetWindowLongPtrW(control, GWL_STYLE, (style & ~static_cast<LONG_PTR>(SS_TYPEMASK)) | type);
    if (changed || !shown.empty()) InvalidateRect(control, nullptr, TRUE);
}

bool ShortenedTexts::Draw(HWND dialog, const DRAWITEMSTRUCT& item) const {
    const auto shown = drawn_.find(item.hwndItem);
    if (item.CtlType != ODT_STATIC || shown == drawn_.end()) return false;
    // The dialog's colours, as it gives them to every static.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(dialog, WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(item.hDC),
                                                       reinterpret_cast<LPARAM>(item.hwndItem)));
    if (brush) FillRect(item.hDC, &item.rcItem, brush);
    const ScopedSelect font(item.hDC, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    RECT rect = item.rcItem;
    SetBkMode(item.hDC, TRANSPARENT);
    DrawTextW(item.hDC, shown->second.c_str(), static_cast<int>(shown->second.size()), &rect,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    return true;
}
