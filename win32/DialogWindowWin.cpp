#include "win32/DialogWindowWin.h"

#include <vector>

#include "core/DisplayScale.h"
#include "res/resource.h"
#include "win32/AboutBox.h"
#include "win32/AccessibleDialog.h"
#include "win32/ErrorBox.h"
#include "win32/Wide.h"

void DialogWindowWin::SetCaption(const std::string& text) { SetWindowTextW(window_, Widen(text).c_str()); }

void DialogWindowWin::SetControlText(int id, const std::string& text) {
    SetWindowTextW(Control(id), Widen(text).c_str());
}

void DialogWindowWin::ShowControl(int id, bool visible) { ShowWindow(Control(id), visible ? SW_SHOW : SW_HIDE); }

void DialogWindowWin::MoveControl(int id, int x, int y) {
    SetWindowPos(Control(id), nullptr, ScalePixels(x, dpi_), ScalePixels(y, dpi_), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogWindowWin::PlaceControl(int id, int x, int y, int width, int height) {
    const IntRect place = ScaleRect({x, y, x + width, y + height}, dpi_);
    SetWindowPos(Control(id), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogWindowWin::EnableControl(int id, bool enabled) { EnableWindow(Control(id), enabled ? TRUE : FALSE); }

bool DialogWindowWin::ControlShown(int id) { return ControlShowsText(window_, id); }

void DialogWindowWin::FocusDialog() { SetFocus(window_); }

// Through the dialog manager, so that a focused push button also becomes the default one:
// Enter then presses the button the user sees focused (Exit after the run), not a hidden OK.
void DialogWindowWin::FocusControl(int id) {
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
}

void DialogWindowWin::CloseWith(int result) { EndDialog(window_, result); }

void DialogWindowWin::CloseAfter(int milliseconds) {
    SetTimer(window_, kCloseTimer, static_cast<UINT>(milliseconds), nullptr);
}

bool DialogWindowWin::AppendSystemMenuEntry(unsigned commandId, const std::string& text) {
    HMENU menu = GetSystemMenu(window_, FALSE);
    if (!menu) return false;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, commandId, Widen(text).c_str());
    return true;
}

// The small one is the icon's own small image, not the large one shrunk; shared, so the system
// keeps it as long as the program runs.
void DialogWindowWin::SetIcons() {
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    HANDLE small = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small ? small : icon_));
}

// System cursors are shared: nothing to release.
CursorHandle DialogWindowWin::LoadWaitCursor() { return LoadCursorW(nullptr, IDC_WAIT); }

CursorHandle DialogWindowWin::SwapCursor(CursorHandle cursor) {
    return SetCursor(static_cast<HCURSOR>(const_cast<void*>(cursor)));
}

bool DialogWindowWin::IsMinimised() { return IsIconic(window_) != FALSE; }

// Called inside the host's paint request, so a window context draws over what it erased.
void DialogWindowWin::PaintMinimised() {
    WindowDc dc(window_);
    SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client = {};
    GetClientRect(window_, &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc.Get(), x, y, icon_);
}

void DialogWindowWin::NotifyValueChanged(int childId) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, childId);
}

void DialogWindowWin::ShowAbout() {
    AboutBox about(colours_);
    about.Run(window_);
}

void DialogWindowWin::ShowNotice(const std::string& caption, const std::string& text) {
    if (!quiet_) ShowExclamationBox(window_, caption, text);
}

namespace {

// The window through which COM hands this thread the calls of other processes (a reader's
// questions after its first): posted to it, so a look for paint requests never takes them.
HWND ComWindowOfThisThread() {
    HWND window = nullptr;
    while ((window = FindWindowExW(HWND_MESSAGE, window, L"OleMainThreadWndClass", nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return window;
    }
    return nullptr;
}

// Dispatches up to limit messages for window (null: the thread's) between first and last;
// how many it dispatched.
int DispatchWaiting(HWND window, UINT first, UINT last, int limit) {
    MSG message;
    int dispatched = 0;
    while (dispatched < limit && PeekMessageW(&message, window, first, last, PM_REMOVE)) {
        DispatchMessageW(&message);
        ++dispatched;
    }
    return dispatched;
}

}  // namespace

// Paint requests, and the calls COM's window holds; every look delivers what was sent to the
// window (a reader's first question, the system's). Input, which neither look takes, waits for
// DropInputGiven. A reader asks one thing after another, so while it asks the thread waits a
// moment for its next question, for a tenth of a second at most. Every loop is counted: a paint
// that does not validate would be found again at once.
void DialogWindowWin::AnswerWaiting() {
    constexpr int kAtOnce = 64;
    constexpr DWORD kNextQuestionMs = 20;
    constexpr ULONGLONG kReaderMomentMs = 100;
    const ULONGLONG end = GetTickCount64() + kReaderMomentMs;
    for (int round = 0; round < kAtOnce; ++round) {
        DispatchWaiting(nullptr, WM_PAINT, WM_PAINT, kAtOnce);
        HWND com = ComWindowOfThisThread();
        if (!com || DispatchWaiting(com, 0, 0, kAtOnce) == 0 || GetTickCount64() >= end) return;
        MsgWaitForMultipleObjectsEx(0, nullptr, kNextQuestionMs, QS_POSTMESSAGE | QS_SENDMESSAGE, 0);
    }
}

// Keys, clicks in the client area and on the frame (the close box), and the close that a window
// manager's close button posts; any other command posted meanwhile is a program's and goes back
// in the queue. Wine hands the X server's input to the thread only when it looks at its queue, so
// the thread looks once before it drops; each look that finds nothing looks again, so input
// still on its way is taken too.
void DialogWindowWin::DropInputGiven() {
    struct Range {
        UINT first, last;
    };
    constexpr Range kInput[] = {{WM_KEYFIRST, WM_KEYLAST},
                                {WM_MOUSEFIRST, WM_MOUSELAST},
                                {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
                                {WM_SYSCOMMAND, WM_SYSCOMMAND}};
    constexpr int kDropsAtMost = 4096;  // a queue holds far fewer; no loop runs on without end
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    MSG message;
    std::vector<MSG> commands;
    for (const Range& range : kInput) {
        for (int i = 0; i < kDropsAtMost && PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE); ++i) {
            if (message.message == WM_SYSCOMMAND && (message.wParam & 0xFFF0) != SC_CLOSE) commands.push_back(message);
        }
    }
    for (const MSG& command : commands) PostMessageW(command.hwnd, command.message, command.wParam, command.lParam);
}
