// Loaded into the dialog's process by the end-to-end tests through a message hook (their
// DialogHook). On its registered messages it
// - tells the dialog that its display scale changed;
// - writes, for every child control of the dialog the message was posted to, its text's extent
//   in the control's own font against the room the control gives it, to the file named by the
//   global atom in wParam (only inside that process are the fonts selectable);
// - answers the program's question whether high contrast is on (wParam 1 on, 0 off) and gives
//   it a high-contrast scheme's colours, as the system would (Wine cannot switch it on).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/wine/tools/HighContrastScheme.h"

namespace {

constexpr wchar_t kMeasureMessage[] = L"TamoTextExtents";
constexpr wchar_t kScaleMessage[] = L"TamoDisplayScale";
// Each side of a push button: its edge and focus rectangle (3 px down), and across its edge and
// the focus rectangle's line (4 px), then 3 px clear of it.
constexpr int kButtonMargin = 3;
constexpr int kButtonMarginAcross = 7;

COLORREF Colour(SchemeColour c) { return RGB(c.r, c.g, c.b); }

bool contrastOn = false;  // what the program is told; it lives in the dialog's process

using ParametersCall = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);
using ColourCall = DWORD(WINAPI*)(int);

BOOL WINAPI AnswerParameters(UINT action, UINT number, PVOID data, UINT update) {
    if (action == SPI_GETHIGHCONTRAST && data) {
        auto* contrast = static_cast<HIGHCONTRASTW*>(data);
        contrast->dwFlags = HCF_AVAILABLE | (contrastOn ? HCF_HIGHCONTRASTON : 0);
        contrast->lpszDefaultScheme = nullptr;
        return TRUE;
    }
    static const auto real = reinterpret_cast<ParametersCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoW")));
    return real(action, number, data, update);
}

DWORD WINAPI AnswerColour(int index) {
    if (contrastOn) {
        switch (index) {
            case COLOR_WINDOW: return Colour(kAnsweredScheme.window);
            case COLOR_WINDOWTEXT: return Colour(kAnsweredScheme.windowText);
            case COLOR_HIGHLIGHT: return Colour(kAnsweredScheme.highlight);
            case COLOR_HIGHLIGHTTEXT: return Colour(kAnsweredScheme.highlightText);
            default: break;
        }
    }
    static const auto real =
        reinterpret_cast<ColourCall>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSysColor")));
    return real(index);
}

// The answer for an imported call of that name; null for a call not answered here.
void* AnswerFor(const char* name) {
    if (std::strcmp(name, "SystemParametersInfoW") == 0) return reinterpret_cast<void*>(&AnswerParameters);
    if (std::strcmp(name, "GetSysColor") == 0) return reinterpret_cast<void*>(&AnswerColour);
    return nullptr;
}

bool PointSlot(ULONG_PTR* slot, void* answer) {
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return false;
    *slot = reinterpret_cast<ULONG_PTR>(answer);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

// Points the program's imports of the two calls at the answers above, and keeps this library
// loaded for as long as the program runs (the hook that loaded it goes). True when both were
// found.
bool AnswerInProgram() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&AnswerColour), &self);
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(headers);
    const WORD sectionCount = headers->FileHeader.NumberOfSections;
    // The section an offset into the image falls in; null for none.
    const auto sectionOf = [&](ULONG_PTR offset) -> const IMAGE_SECTION_HEADER* {
        for (WORD n = 0; n < sectionCount; ++n) {
            if (offset >= sections[n].VirtualAddress && offset < sections[n].VirtualAddress + sections[n].Misc.VirtualSize) {
                return &sections[n];
            }
        }
        return nullptr;
    };
    // The imported call's name an entry of a name table points to (past the hint); null when the
    // entry is none.
    const auto nameAt = [&](ULONG_PTR entry) -> const char* {
        if (entry == 0 || IMAGE_SNAP_BY_ORDINAL(entry)) return nullptr;
        const IMAGE_SECTION_HEADER* section = sectionOf(entry);
        if (!section || entry + 2 + sizeof "SystemParametersInfoW" > section->VirtualAddress + section->Misc.VirtualSize) {
            return nullptr;  // too near the end to hold the longer of the two names
        }
        return reinterpret_cast<const char*>(base + entry + 2);
    };
    int answered = 0;
    // The libraries loaded with the program: their name and slot tables side by side.
    if (const DWORD at = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress) {
        for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + at); library->Name; ++library) {
            if (!library->OriginalFirstThunk) continue;
            auto* names = reinterpret_cast<const ULONG_PTR*>(base + library->OriginalFirstThunk);
            auto* slots = reinterpret_cast<ULONG_PTR*>(base + library->FirstThunk);
            for (; *names; ++names, ++slots) {
                const char* name = nameAt(*names);
                void* answer = name ? AnswerFor(name) : nullptr;
                if (answer && PointSlot(slots, answer)) ++answered;
            }
        }
    }
    // The libraries loaded late, user32 among them. The linker leaves their directory empty, so
    // a descriptor is found by its form: the library's name and its two tables inside the
    // image. The 32-bit tools' descriptors point a library further than its tables start, but
    // every name table lies as far before its slots as any other: the whole section of the
    // name tables is searched for the two names, each slot that far past its name's entry.
    for (WORD n = 0; n < sectionCount && answered < 2; ++n) {
        const DWORD first = sections[n].VirtualAddress, end = first + sections[n].Misc.VirtualSize;
        for (DWORD at = first; at + sizeof(IMAGE_DELAYLOAD_DESCRIPTOR) <= end; at += 4) {
            const auto* library = reinterpret_cast<const IMAGE_DELAYLOAD_DESCRIPTOR*>(base + at);
            // Offsets from the image's base; older tools wrote addresses instead.
            const DWORD kind = library->Attributes.AllAttributes;
            if (kind != 1 && (kind != 0 || sizeof(void*) != 4)) continue;
            const DWORD shift = kind == 1 ? 0 : static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(base));
            const DWORD name = library->DllNameRVA - shift, names = library->ImportNameTableRVA - shift,
                        slots = library->ImportAddressTableRVA - shift;
            const IMAGE_SECTION_HEADER* tables = sectionOf(names);
            if (!sectionOf(name) || !tables || !sectionOf(slots) ||
                _strnicmp(reinterpret_cast<const char*>(base + name), "user32.dll", 11) != 0) {
                continue;
            }
            const DWORD tablesEnd = tables->VirtualAddress + tables->Misc.VirtualSize;
            for (DWORD entry = tables->VirtualAddress; entry + sizeof(ULONG_PTR) <= tablesEnd; entry += sizeof(ULONG_PTR)) {
                const char* called = nameAt(*reinterpret_cast<const ULONG_PTR*>(base + entry));
                void* answer = called ? AnswerFor(called) : nullptr;
                const DWORD slot = entry - names + slots;
                if (answer && sectionOf(slot) && PointSlot(reinterpret_cast<ULONG_PTR*>(base + slot), answer)) ++answered;
            }
            break;
        }
    }
    return answered == 2;
}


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
    static const UINT contrast = RegisterWindowMessageW(kHighContrastMessage);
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
    // Answered from now on; the dialog's property tells the test it is: 1 off, 2 on, 3 failed.
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == contrast) {
        static const bool answering = AnswerInProgram();
        contrastOn = message->wParam != 0;
        SetPropW(message->hwnd, kHighContrastAnswered, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(!answering ? 3 : contrastOn ? 2 : 1)));
        message->message = WM_NULL;
    }
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == measure) {
        wchar_t path[MAX_PATH] = {};
        if (GlobalGetAtomNameW(static_cast<ATOM>(message->wParam), path, MAX_PATH) > 0) Report(message->hwnd, path);
        message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
