// Loaded into the dialog's process by text_extents through a message hook. On one registered
// message it tells the dialog that its display scale changed; on the other it writes, for every child control of the dialog the message was posted to,
// its text's extent in the control's own font against the room the control gives it, to the
// file named by the global atom in wParam. Only inside that process are the fonts selectable.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kMeasureMessage[] = L"TamoTextExtents";
constexpr wchar_t kScaleMessage[] = L"TamoDisplayScale";
// Each side of a push button: its edge and focus rectangle (3 px down), and across its edge and
// the focus rectangle's line (4 px), then 3 px clear of it.
constexpr int kButtonMargin = 3;
constexpr int kButtonMarginAcross = 7;

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

struct Extent {
    HWND control;
    int id;
    std::wstring className;
    bool visible;
    RECT place;   // in the dialog's client area
    RECT room;    // where the text may go, same coordinates
    RECT ink;     // where the text goes, same coordinates
    std::wstring face;
    int fontHeight;
    int leading;  // the font's internal leading: rows above the letters, for accents only
    bool measured;
};

RECT PlaceIn(HWND dialog, HWND control) {
    RECT rect = {};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The text's rectangle as the control lays it out: statics wrap words from their left edge,
// buttons centre one line, edits run one line from their left margin.
Extent Measure(HWND dialog, HWND control) {
    Extent extent = {};
    extent.control = control;
    extent.id = GetDlgCtrlID(control);
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    extent.className = className;
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    extent.visible = (style & WS_VISIBLE) != 0;
    extent.place = PlaceIn(dialog, control);
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    const bool isStatic = extent.className == L"Static";
    const bool isButton = extent.className == L"Button";
    const bool picture = isStatic && ((style & SS_TYPEMASK) == SS_BITMAP || (style & SS_TYPEMASK) == SS_ICON);
    RECT client = {};
    GetClientRect(control, &client);
    RECT room = client;
    if (isButton) InflateRect(&room, -kButtonMarginAcross, -kButtonMargin);
    if (extent.className == L"Edit") {
        const DWORD margins = static_cast<DWORD>(SendMessageW(control, EM_GETMARGINS, 0, 0));
        room.left += LOWORD(margins);
        room.right -= HIWORD(margins);
    }
    HDC dc = GetDC(control);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ original = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    extent.face = face;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    extent.fontHeight = metrics.tmHeight;
    extent.leading = metrics.tmInternalLeading;
    RECT ink = {0, 0, room.right - room.left, 0};
    extent.measured = !picture && !text.empty();
    if (extent.measured) {
        UINT format = DT_CALCRECT | DT_EXPANDTABS;
        if (isStatic && (style & SS_ELLIPSISMASK)) {
            // One line shortened with "..." to the room's width: what shows is measured, as
            // drawing it (aside, in a memory context) leaves it.
            const LONG_PTR ellipsis = style & SS_ELLIPSISMASK;
            const UINT shorten = DT_SINGLELINE | DT_MODIFYSTRING | (style & SS_NOPREFIX ? DT_NOPREFIX : 0) |
                                 (ellipsis == SS_PATHELLIPSIS  ? DT_PATH_ELLIPSIS
                                  : ellipsis == SS_ENDELLIPSIS ? DT_END_ELLIPSIS
                                                               : DT_WORD_ELLIPSIS);
            text.resize(text.size() + 4, L'\0');  // DT_MODIFYSTRING may write "..." past the text
            HDC aside = CreateCompatibleDC(dc);
            HGDIOBJ asideOriginal = SelectObject(aside, font ? font : GetStockObject(SYSTEM_FONT));
            RECT shown = {0, 0, room.right - room.left, room.bottom - room.top};
            DrawTextW(aside, text.data(), length, &shown, shorten);
            SelectObject(aside, asideOriginal);
            DeleteDC(aside);
            text.resize(std::wcslen(text.c_str()));
            format |= DT_SINGLELINE | DT_NOPREFIX;
        } else if (isStatic) {
            format |= DT_WORDBREAK;
            if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
        } else {
            format |= DT_SINGLELINE;
            if (!isButton) format |= DT_NOPREFIX;
        }
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &ink, format);
        // A last folder wider than the room is cut again with "..." at its end when drawn.
        if (isStatic && (style & SS_ELLIPSISMASK)) ink.right = std::min(ink.right, ink.left + room.right - room.left);
    }
    SelectObject(dc, original);
    ReleaseDC(control, dc);
    const int width = ink.right - ink.left;
    const int height = ink.bottom - ink.top;
    int left = room.left;
    int top = room.top;
    if (isButton) {
        left = room.left + (room.right - room.left - width) / 2;
        top = room.top + (room.bottom - room.top - height) / 2;
    }
    const POINT origin = {extent.place.left, extent.place.top};
    extent.room = {origin.x + room.left, origin.y + room.top, origin.x + room.right, origin.y + room.bottom};
    extent.ink = {origin.x + left, origin.y + top, origin.x + left + width, origin.y + top + height};
    return extent;
}

struct Collect {
    HWND dialog;
    std::vector<Extent> extents;
};

BOOL CALLBACK CollectControl(HWND control, LPARAM context) {
    auto* collect = reinterpret_cast<Collect*>(context);
    if (GetParent(control) == collect->dialog) collect->extents.push_back(Measure(collect->dialog, control));
    return TRUE;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A visible neighbour overlapping the control takes the rest of it below its top edge when it
// starts lower than the control, else the rest right of its left edge when it starts further
// right: the text must stop short of it.
RECT RoomBeside(const std::vector<Extent>& extents, const Extent& own) {
    RECT room = own.room;
    for (const Extent& other : extents) {
        if (other.control == own.control || !other.visible) continue;
        RECT common = {};
        if (!IntersectRect(&common, &own.place, &other.place)) continue;
        if (other.place.top > own.place.top) room.bottom = std::min(room.bottom, other.place.top);
        else if (other.place.left > own.place.left) room.right = std::min(room.right, other.place.left);
    }
    return room;
}

RECT Letters(const Extent& extent) {
    RECT letters = extent.ink;
    letters.top += extent.leading;
    return letters;
}

// The other visible controls whose letters meet this one's, "0" for none.
std::string CoveringIds(const std::vector<Extent>& extents, const Extent& own) {
    std::string ids;
    for (const Extent& other : extents) {
        if (other.control == own.control || !other.visible || !other.measured) continue;
        RECT common = {};
        const RECT mine = Letters(own), theirs = Letters(other);
        if (!IntersectRect(&common, &mine, &theirs)) continue;
        ids += (ids.empty() ? "" : ",") + std::to_string(other.id);
    }
    return ids.empty() ? "0" : ids;
}

// One tab-separated line a control:
//   extent <id> <class> <visible> <x> <y> <width> <height> <face> <font height>
//          <text width> <text height> <room width> <room height> <fits 0|1> <ids of the other
//          controls whose letters meet its letters, comma-separated, 0 for none>
// The room is the control's client area (less a button's edges, an edit's margins), cut short
// where a visible neighbour overlaps it (RoomBeside).
// A control without text or with a picture reports its text size as 0 0 and fits.
void Report(HWND dialog, const std::wstring& path) {
    Collect collect{dialog, {}};
    EnumChildWindows(dialog, &CollectControl, reinterpret_cast<LPARAM>(&collect));
    std::string out;
    for (const Extent& e : collect.extents) {
        const RECT room = RoomBeside(collect.extents, e);
        const bool fits = !e.measured || Inside(e.ink, room);
        const std::string covering = e.measured ? CoveringIds(collect.extents, e) : "0";
        char line[512];
        std::snprintf(line, sizeof line, "extent\t%d\t%s\t%d\t%ld\t%ld\t%ld\t%ld\t%s\t%d\t%ld\t%ld\t%ld\t%ld\t%d\t%s\n",
                      e.id, Utf8(e.className).c_str(), e.visible ? 1 : 0, e.place.left, e.place.top,
                      e.place.right - e.place.left, e.place.bottom - e.place.top, Utf8(e.face).c_str(),
                      e.fontHeight, e.ink.right - e.ink.left, e.ink.bottom - e.ink.top,
                      room.right - room.left, room.bottom - room.top, fits ? 1 : 0, covering.c_str());
        out += line;
    }
    // Written aside and then renamed, so that the waiting tool never reads half a report.
    const std::wstring partial = path + L".part";
    FILE* file = _wfopen(partial.c_str(), L"wb");
    if (!file) return;
    std::fwrite(out.data(), 1, out.size(), file);
    std::fclose(file);
    MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK TextExtentsHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT measure = RegisterWindowMessageW(kMeasureMessage);
    static const UINT scale = RegisterWindowMessageW(kScaleMessage);
    auto* message = reinterpret_cast<MSG*>(lParam);
    // As the system tells a window moved to a monitor of another scale: the new dots per inch
    // and a suggested frame, here where the frame is now.
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == scale) {
        RECT frame = {};
        GetWindowRect(message->hwnd, &frame);
        const WORD dpi = static_cast<WORD>(message->wParam);
        SendMessageW(message->hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
        message->message = WM_NULL;
    }
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == measure) {
        wchar_t path[MAX_PATH] = {};
        if (GlobalGetAtomNameW(static_cast<ATOM>(message->wParam), path, MAX_PATH) > 0) Report(message->hwnd, path);
        message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
