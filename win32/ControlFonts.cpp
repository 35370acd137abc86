#include "win32/ControlFonts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/DisplayScale.h"
#include "core/FontScale.h"
#include "win32/GdiFonts.h"
#include "win32/Placement.h"

namespace {

// Each side of a push button: its frame up to and with the focus rectangle's line, and across
// (at 96 dpi, scaled) the room the text leaves inside that rectangle.
constexpr int kButtonEdge = 3;
constexpr int kFocusGap = 4;
constexpr int kNeighbourGap = 2;  // at 96 dpi: a text stops this short of a neighbour on its right

RECT PlaceOf(HWND dialog, HWND control) {
    RECT rect = {};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The visible controls' places, read once for all the texts: fitting a text changes fonts only.
// Every look at a window's neighbours or rectangle is a round trip to Wine's server.
std::vector<ControlFonts::Place> VisiblePlaces(HWND dialog, const std::vector<HWND>& children) {
    std::vector<ControlFonts::Place> places;
    for (HWND control : children) {
        if (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) places.push_back({control, PlaceOf(dialog, control)});
    }
    return places;
}

bool IsClass(HWND control, const wchar_t* name) {
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    return _wcsicmp(className, name) == 0;
}

// Where the control's text may go, in its own client coordinates: its client area less a
// button's edges or an edit's margins, and short of a visible neighbour that overlaps it: the
// rest below the neighbour's top when it starts lower (its leading keeps the letters apart),
// else from a gap before its left edge.
RECT RoomOf(HWND dialog, HWND control, const std::vector<ControlFonts::Place>& places, int dpi) {
    const int gap = ScalePixels(kNeighbourGap, dpi);
    RECT room = {};
    GetClientRect(control, &room);
    if (IsClass(control, L"Button")) InflateRect(&room, -ScalePixels(kButtonEdge + kFocusGap, dpi), -kButtonEdge);
    if (IsClass(control, L"Edit")) {
        const DWORD margins = static_cast<DWORD>(SendMessageW(control, EM_GETMARGINS, 0, 0));
        room.left += LOWORD(margins);
        room.right -= HIWORD(margins);
    }
    const RECT own = PlaceOf(dialog, control);
    for (const ControlFonts::Place& other : places) {
        RECT common = {};
        if (other.control == control || !IntersectRect(&common, &own, &other.rect)) continue;
        if (other.rect.top > own.top) {
            room.bottom = std::min<LONG>(room.bottom, other.rect.top - own.top);
        } else if (other.rect.left > own.left) {
            room.right = std::min<LONG>(room.right, other.rect.left - own.left - gap);
        }
    }
    return room;
}

// The text shown whole: statics wrap words (whether or not shortened now), buttons and edits keep
// one line.
UINT WholeLayoutOf(HWND control) {
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    if (IsClass(control, L"Static")) return DT_WORDBREAK | DT_EXPANDTABS | prefix;
    return DT_SINGLELINE | (IsClass(control, L"Edit") ? DT_NOPREFIX : 0);
}

bool Fits(HDC dc, HFONT font, const std::wstring& text, const RECT& room, UINT layout) {
    RECT extent = {0, 0, room.right - room.left, 0};
    {
        const ScopedSelect selected(dc, font);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, layout | DT_CALCRECT);
    }
    return extent.right <= room.right - room.left && extent.bottom <= room.bottom - room.top;
}

bool IsPicture(HWND control) {
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK;
    return IsClass(control, L"Static") && (type == SS_BITMAP || type == SS_ICON);
}

std::wstring TextOf(HWND control) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return text;
}

// Whether font has every letter of text.
bool HasGlyphs(HDC dc, HFONT font, const std::wstring& text) {
    const ScopedSelect selected(dc, font);
    return FontHasGlyphs(dc, text);
}

// The font's height as description asks it: the letters' height for a negative figure, the
// line's for a positive one.
int RealisedHeight(HDC dc, HFONT font, const LOGFONTW& description) {
    const ScopedSelect selected(dc, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    const int line = static_cast<int>(metrics.tmHeight);
    return description.lfHeight < 0 ? -(line - static_cast<int>(metrics.tmInternalLeading)) : line;
}

// The description turned to the installed scalable face of MS Sans Serif's look; false when
// there is none.
bool UseScalableFace(HDC dc, LOGFONTW& description) {
    const std::wstring face = ScalableFaceLike(dc, description.lfCharSet);
    if (face.empty()) return false;
    std::fill(std::begin(description.lfFaceName), std::end(description.lfFaceName), L'\0');
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    return true;
}

void SetFont(HWND control, HFONT font) {
    if (reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)) != font) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

}  // namespace

void ControlFonts::FitTexts(HWND dialog, HFONT dialogFont, int dpi) {
    LOGFONTW description = {};
    if (!dialogFont || GetObjectW(dialogFont, sizeof(description), &description) != sizeof(description)) return;
    const std::vector<HWND> children = ChildControls(dialog);
    std::vector<HWND> controls;
    std::copy_if(children.begin(), children.end(), std::back_inserter(controls),
                 [](HWND control) { return !IsPicture(control); });
    const std::vector<Place> places = VisiblePlaces(dialog, children);
    // Every text is measured in this one screen DC with the font it is given: a control's own DC
    // would measure the same and cost a round trip to Wine's server each.
    WindowDc dc(dialog);
    // One face for all the dialog's texts: where one needs letters the dialog's font lacks (a
    // Cyrillic one, an Esperanto one with its accented letters), all take the font that has them,
    // so that no label sits in another face and size beside its neighbour.
    HFONT font = dialogFont;
    const bool lacking = std::any_of(controls.begin(), controls.end(), [&](HWND control) {
        return !HasGlyphs(dc.Get(), dialogFont, TextOf(control));
    });
    if (lacking) {
        description = FallbackLike(description);
        if (HFONT fallback = Like(description)) font = fallback;
    }
    for (HWND control : controls) FitText(dc.Get(), dialog, places, control, font, description, dpi);
}

void ControlFonts::FitText(HDC dc, HWND dialog, const std::vector<Place>& places, HWND control, HFONT font,
                           LOGFONTW description, int dpi) {
    const std::wstring text = TextOf(control);
    HFONT chosen = FullSizeFont(dc, font, description);
    const RECT room = RoomOf(dialog, control, places, dpi);
    const UINT layout = WholeLayoutOf(control);
    bool fits = text.empty() || Fits(dc, chosen, text, room, layout);
    if (!fits) {
        if (HFONT smaller = SmallerFont(dc, chosen, text, room, layout, dpi, description)) {
            chosen = smaller;
            fits = true;
        }
    }
    SetFont(control, chosen);
    if (!IsClass(control, L"Static")) return;
    shortened_.Show(control, text, fits, [&](const std::u16string& shown) {
        return Fits(dc, chosen, std::wstring(shown.begin(), shown.end()), room, DT_SINGLELINE | DT_NOPREFIX);
    });
}

// The dialog's font (as description says it); a raster face's nearest size may be far from the
// scale's (20 px where 26 are due): its scalable look-alike then draws at the asked height.
// description becomes the font's.
HFONT ControlFonts::FullSizeFont(HDC dc, HFONT font, LOGFONTW& description) {
    HFONT chosen = font;
    if (!IsScalable(dc, chosen) && !NearAskedHeight(description.lfHeight, RealisedHeight(dc, chosen, description)) &&
        UseScalableFace(dc, description)) {
        if (HFONT scalable = Like(description)) chosen = scalable;
    }
    return chosen;
}

// The largest smaller size that fits, in a scalable face (a raster one has no sizes between its
// own, so its look-alike stands in from the full size down); off 96 dpi no larger than the scale's
// share of what fits at 96 dpi, so that the text keeps its proportion to the others. Null when
// none fits.
HFONT ControlFonts::SmallerFont(HDC dc, HFONT font, const std::wstring& text, const RECT& room, UINT layout,
                                int dpi, LOGFONTW description) {
    const bool raster = !IsScalable(dc, font);
    if (raster && !UseScalableFace(dc, description)) return nullptr;
    const int sign = description.lfHeight < 0 ? -1 : 1;
    const int full = std::abs(description.lfHeight);
    const auto fitsAt = [&](int height, const RECT& in) {
        description.lfHeight = sign * height;
        HFONT smaller = Like(description);
        return smaller && Fits(dc, smaller, text, in, layout);
    };
    int cap = full;
    if (dpi != kBaseDpi) {
        const int baseFull = std::abs(FontHeightAtScale(sign * full, dpi, kBaseDpi));
        const RECT baseRoom = {UnscalePixels(room.left, dpi), UnscalePixels(room.top, dpi),
                               UnscalePixels(room.right, dpi), UnscalePixels(room.bottom, dpi)};
        const int baseHeight = FittingHeight(SmallerHeights(baseFull, true), baseFull,
                                             [&](int height) { return fitsAt(height, baseRoom); });
        if (baseHeight > 0) cap = ScalePixels(baseHeight, dpi);
    }
    const int height = FittingHeight(SmallerHeights(full, raster), cap, [&](int height) { return fitsAt(height, room); });
    if (height == 0) return nullptr;
    description.lfHeight = sign * height;
    return Like(description);
}

HFONT ControlFonts::Like(const LOGFONTW& description) {
    for (const Made& made : made_) {
        if (std::memcmp(&made.description, &description, sizeof(description)) == 0) return made.font.Get();
    }
    HFONT font = CreateFontIndirectW(&description);
    if (!font) return nullptr;
    made_.emplace_back();
    made_.back().description = description;
    made_.back().font.Reset(font);
    return font;
}
