/*
 * Finds dialogs of other processes, reads their state, drives them with messages or real input,
 * and captures their pixels. Since the other side works in its own time, most actions here are
 * paired with a wait that polls for a visible effect, and text is exchanged with a timeout so that
 * a hung dialog cannot block the caller. Pictures all go through Render, which draws on a bitmap
 * of its own and copies it into an Image; comparing the bytes of two such pictures is how the code
 * tells that a dialog has stopped changing.
 */
#include "tests/wine/e2e/lib/Windows.h"

#include <cstdio>

#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/tools/FindDialog.h"
#include "tests/wine/e2e/lib/Text.h"
#include "win32/GdiObjects.h"
#include "win32/Handles.h"

namespace {

constexpr UINT kTextTimeoutMs = 2000;
constexpr double kMenuWaitSeconds = 10;

struct Collect {
    HWND dialog;
    std::vector<ControlState> controls;
};

BOOL CALLBACK CollectControl(HWND control, LPARAM context) {
    auto* collect = reinterpret_cast<Collect*>(context);
    // EnumChildWindows also visits children of children, such as the edit inside a combo box; just
    // the dialog's direct children are recorded. Returning TRUE keeps the enumeration going.
    if (GetParent(control) != collect->dialog) return TRUE;
    ControlState state;
    state.id = GetDlgCtrlID(control);
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    state.className = Utf8(className);
    // The control's own style bit is read, because IsWindowVisible would also report a control as
    // hidden whenever the dialog itself is.
    state.visible = (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0;
    state.enabled = IsWindowEnabled(control) != FALSE;
    GetWindowRect(control, &state.place);
    // A RECT is laid out as two POINTs, so a count of 2 moves both corners from screen to client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, collect->dialog, reinterpret_cast<POINT*>(&state.place), 2);
    state.answered = ReadText(control, state.text);
    collect->controls.push_back(state);
    return TRUE;
}

bool ThreadInputOf(HWND dialog, GUITHREADINFO& info) {
    info = {};
    // GetGUIThreadInfo fails unless cbSize is filled in beforehand.
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) != FALSE;
}

Image Grab(HDC source, int width, int height) {
    // A window without a client area, such as a minimised one, gives an empty picture here instead
    // of a failed bitmap.
    if (!source || width <= 0 || height <= 0) return {};
    return Render(width, height, [&](HDC target, HDC) {
        return BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY) != FALSE;
    });
}

// What the screen shows of a window's client area, as bytes to compare.
std::string PictureOf(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    const WindowDc dc(window);
    return Grab(dc.Get(), client.right, client.bottom).Planar();
}

}  // namespace

Image Render(int width, int height, const std::function<bool(HDC target, HDC screen)>& draw) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};  // top row first
    const WindowDc screen(nullptr);
    void* bits = nullptr;
    GdiBitmap bitmap(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Declared after the bitmap, the surface is destroyed first; a bitmap still selected into a
    // device context cannot be deleted.
    GdiSurface surface(CreateCompatibleDC(screen.Get()));
    if (!bitmap.Handle() || !surface.Dc()) return {};
    surface.Select(bitmap);
    if (!draw(surface.Dc(), screen.Get())) return {};
    // GDI may batch drawing calls, so they are flushed before the bitmap's memory is read
    // directly.
    GdiFlush();
    Image image(width, height);
    const auto* p = static_cast<const unsigned char*>(bits);
    // At 32 bits a pixel the rows need no padding, so p runs straight through the picture. The
    // bytes lie as blue, green, red and one unused, hence the order 2, 1, 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) image.At(x, y) = {p[2], p[1], p[0]};
    return image;
}

// The pointer leads into controls and holds only as long as that vector is unchanged. When several
// controls share an id, as static texts often do, the first in z order is returned.
const ControlState* DialogState::Control(int id) const {
    for (const ControlState& control : controls)
        if (control.id == id) return &control;
    return nullptr;
}

std::string DialogState::Text(int id) const {
    const ControlState* control = Control(id);
    return control ? control->text : "<no control>";
}

std::string DialogState::Dump() const {
    char line[256];
    std::string out = "caption\t" + Escaped(caption) + "\n";
    std::snprintf(line, sizeof line, "style\t0x%08lx\t0x%08lx\nframe\t%ld\t%ld\t%ld\t%ld\nclient\t%d\t%d\nfocus\t%d\nstate\t%d\t%d\n",
                  style, exStyle, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                  clientWidth, clientHeight, focus, minimised ? 1 : 0, enabled ? 1 : 0);
    out += line;
    for (const ControlState& c : controls) {
        std::snprintf(line, sizeof line, "control\t%d\t%s\t%d\t%d\t%ld\t%ld\t%ld\t%ld\t", c.id, c.className.c_str(),
                      c.visible ? 1 : 0, c.enabled ? 1 : 0, c.place.left, c.place.top, c.place.right - c.place.left,
                      c.place.bottom - c.place.top);
        // The text is appended outside the fixed line buffer, so its length is not bound by the
        // 256 bytes. A control that did not answer is marked as such, which keeps it apart from
        // one with an empty text.
        out += line + (c.answered ? Escaped(c.text) : "<no answer>") + "\n";
    }
    return out;
}

HWND FindDialog(const std::string& captionPart) {
    WindowSearch search{W(captionPart)};
    EnumWindows(&CheckTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Gives null both when the time is over and when the program ended without the dialog showing. The
// search comes before the check of the program, so a dialog found in the last round still counts.
HWND WaitDialog(const std::string& captionPart, double seconds, const Program* program) {
    HWND found = nullptr;
    WaitUntil(seconds, [&] {
        found = FindDialog(captionPart);
        return found || (program && !program->Running());
    });
    return found;
}

// A window that is merely hidden counts as gone too.
bool WaitGone(HWND window, double seconds) {
    return WaitUntil(seconds, [&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

bool ReadText(HWND window, std::string& text) {
    static_assert(sizeof(wchar_t) == 2, "UTF-16 text");
    // The size passed includes the terminating null, so a text longer than 8191 UTF-16 units
    // arrives cut. On failure the caller's string is left as it was.
    std::wstring buffer(8192, L'\0');
    DWORD_PTR copied = 0;
    if (!window || !SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                                        SMTO_ABORTIFHUNG, kTextTimeoutMs, &copied)) {
        return false;
    }
    buffer.resize(copied < buffer.size() ? copied : 0);
    text = Utf8(buffer);
    return true;
}

DialogState ReadDialog(HWND dialog) {
    DialogState state;
    ReadText(dialog, state.caption);
    state.style = static_cast<unsigned long>(GetWindowLongPtrW(dialog, GWL_STYLE));
    state.exStyle = static_cast<unsigned long>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
    GetWindowRect(dialog, &state.frame);
    RECT client = {};
    GetClientRect(dialog, &client);
    state.clientWidth = client.right;
    state.clientHeight = client.bottom;
    GUITHREADINFO info;
    if (ThreadInputOf(dialog, info) && info.hwndFocus) {
        // GetDlgCtrlID is asked only for a control; the dialog itself is reported as 0, and
        // without any focus the default of -1 stays.
        state.focus = info.hwndFocus == dialog ? 0 : GetDlgCtrlID(info.hwndFocus);
    }
    state.minimised = IsIconic(dialog) != FALSE;
    state.enabled = IsWindowEnabled(dialog) != FALSE;
    Collect collect{dialog, {}};
    EnumChildWindows(dialog, &CollectControl, reinterpret_cast<LPARAM>(&collect));
    state.controls = std::move(collect.controls);
    return state;
}

bool WaitText(HWND dialog, int id, const std::string& text, double seconds) {
    // The control is looked up once. If there is none, ReadText fails on each poll and the wait
    // runs its full time before giving false.
    HWND control = GetDlgItem(dialog, id);
    std::string last;
    return WaitUntil(seconds, [&] { return ReadText(control, last) && last == text; });
}

bool SetControlText(HWND dialog, int id, const std::string& text) {
    HWND control = GetDlgItem(dialog, id);
    const std::wstring wide = W(text);
    const std::string before = PictureOf(dialog);  // a control's own DC shows nothing of another process's
    DWORD_PTR ignored = 0;
    if (!control || !SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                                         SMTO_ABORTIFHUNG, kTextTimeoutMs, &ignored)) {
        return false;
    }
    // The other process paints the new text once its queue is empty, and the screen shows it a
    // moment later: done once the dialog's picture has changed and then holds still (a text
    // that changes nothing shown is left to the caller's check when the wait is over).
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::string last = before;
    bool changed = false;
    WaitUntil(kTextTimeoutMs / 1000.0, [&] {
        // With A the picture before the text was set, polls showing A, A, B, B end at the fourth:
        // the first two hold still but have not changed, the third has changed but differs from
        // the last. Without the changed flag the wait would end on the old picture.
        std::string now = PictureOf(dialog);
        changed = changed || now != before;
        const bool still = now == last;
        last = std::move(now);
        return changed && still;
    });
    return true;
}

// True says that the message was queued, not that the button has acted on it.
bool Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    return control && PostMessageW(control, BM_CLICK, 0, 0);
}

// The command is posted even if the dialog has no control of this id; the handle in lParam is then
// null.
bool PostCommand(HWND dialog, int id) {
    return PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool PostSysCommand(HWND dialog, WPARAM command) { return PostMessageW(dialog, WM_SYSCOMMAND, command, 0); }

bool PostKey(HWND dialog, WORD virtualKey) {
    GUITHREADINFO info;
    HWND target = ThreadInputOf(dialog, info) && info.hwndFocus ? info.hwndFocus : dialog;
    const LPARAM scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // The low word is the repeat count and bits 16 to 23 hold the scan code: 0x1C gives
    // 0x001C0001. The key up adds bit 30, the key was down before, and bit 31, it is being
    // released.
    const LPARAM down = 1 | (scan << 16);
    if (!PostMessageW(target, WM_KEYDOWN, virtualKey, down)) return false;
    PostMessageW(target, WM_KEYUP, virtualKey, down | (1L << 30) | (1L << 31));  // fails once the key closed it
    return true;
}

bool WaitFocusIn(HWND dialog, double seconds) {
    return WaitUntil(seconds, [&] {
        GUITHREADINFO info;
        return ThreadInputOf(dialog, info) && (info.hwndFocus == dialog || IsChild(dialog, info.hwndFocus));
    });
}

bool TypeKeys(HWND dialog, const std::vector<std::vector<WORD>>& chords) {
    SetForegroundWindow(dialog);
    WaitUntil(2, [&] { return GetForegroundWindow() == dialog; });
    for (const std::vector<WORD>& chord : chords) {
        std::vector<INPUT> inputs;
        for (WORD key : chord) {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            inputs.push_back(input);
        }
        // Keys are released in reverse order, so Ctrl and C go down, then C comes up before Ctrl
        // and the modifier spans the whole key press.
        for (auto key = chord.rbegin(); key != chord.rend(); ++key) {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = *key;
            input.ki.dwFlags = KEYEVENTF_KEYUP;
            inputs.push_back(input);
        }
        // SendInput returns how many events it inserted. A shortfall ends the typing, and the
        // chords after it are not sent.
        if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) return false;
        // The keys after Alt+Space are the menu's: it is open before they are typed.
        const bool opensMenu = chord == std::vector<WORD>{VK_MENU, VK_SPACE};
        if (opensMenu && !WaitUntil(kMenuWaitSeconds, [&] { return InMenuMode(dialog); })) return false;
    }
    return true;
}

bool InMenuMode(HWND dialog) {
    GUITHREADINFO info;
    return ThreadInputOf(dialog, info) && (info.flags & GUI_INMENUMODE) != 0;
}

bool InMoveOrSizeLoop(HWND dialog) {
    GUITHREADINFO info;
    return ThreadInputOf(dialog, info) && (info.flags & GUI_INMOVESIZE) != 0;
}

namespace {

// The flag is only ever set, never cleared, so one control with a pending update region is enough,
// whatever the later ones report. WaitPainted starts it with the dialog's own state.
BOOL CALLBACK NoteUnpainted(HWND control, LPARAM unpainted) {
    if (GetUpdateRect(control, nullptr, FALSE)) *reinterpret_cast<bool*>(unpainted) = true;
    return TRUE;
}

}  // namespace

bool WaitPainted(HWND dialog, double seconds) {
    return WaitUntil(seconds, [&] {
        bool unpainted = GetUpdateRect(dialog, nullptr, FALSE) != FALSE;
        EnumChildWindows(dialog, &NoteUnpainted, reinterpret_cast<LPARAM>(&unpainted));
        return !unpainted;
    });
}

Image CaptureClient(HWND dialog) {
    // An idle dialog first finishes the painting it owes; a busy one is left alone.
    DWORD_PTR ignored = 0;
    // WM_NULL asks nothing of the dialog; an answer only shows that its thread is handling
    // messages, so the immediate redraw will not be left waiting on it.
    if (SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &ignored)) {
        RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    RECT client = {};
    GetClientRect(dialog, &client);
    const WindowDc dc(dialog);
    return Grab(dc.Get(), client.right, client.bottom);
}

Image CaptureSettled(HWND dialog, double seconds) {
    Image last = CaptureClient(dialog);
    std::string lastBytes = last.Planar();
    int unchanged = 0;
    WaitUntil(seconds, [&] {
        Image now = CaptureClient(dialog);
        std::string bytes = now.Planar();
        // Any difference starts the count again: after a first picture A, polls showing B, B, B
        // count 0, 1, 2 and end the wait. If the time runs out first, the latest picture is
        // returned all the same.
        unchanged = bytes == lastBytes ? unchanged + 1 : 0;
        lastBytes = std::move(bytes);
        last = std::move(now);
        return unchanged >= 2;
    });
    return last;
}

Image CaptureScreen() {
    const WindowDc dc(nullptr);
    return Grab(dc.Get(), GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}
