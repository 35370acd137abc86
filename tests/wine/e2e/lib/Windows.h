#pragma once
// Finding and driving the dialogs of another process in the same Wine session, and reading
// what they show. Every wait is bounded by its seconds.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/wine/e2e/lib/Image.h"

class Program;

struct ControlState {
    int id = 0;
    std::string className;
    bool visible = false;
    bool enabled = false;
    RECT place = {};  // in the dialog's client area
    std::string text;  // UTF-8
    bool answered = false;
};

struct DialogState {
    std::string caption;
    unsigned long style = 0, exStyle = 0;
    RECT frame = {};  // on the screen
    int clientWidth = 0, clientHeight = 0;
    int focus = -1;  // control id, 0 the dialog, -1 none
    bool minimised = false, enabled = false;
    std::vector<ControlState> controls;  // in z order, top first

    const ControlState* Control(int id) const;
    std::string Text(int id) const;  // "<no control>" when there is none
    std::string Dump() const;        // one line an item, for evidence
};

// Polls every 50 ms until check() or seconds have passed; true when check() came true.
template <typename Check>
bool WaitUntil(double seconds, Check check) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
    for (;;) {
        if (check()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(50);
    }
}

// The visible dialog (#32770) whose caption holds the part, of any process; null when none.
HWND FindDialog(const std::string& captionPart);
// Waits for it; gives up early once program (when given) has ended.
HWND WaitDialog(const std::string& captionPart, double seconds, const Program* program = nullptr);
bool WaitGone(HWND window, double seconds);

DialogState ReadDialog(HWND dialog);
// A control's text when its thread answers within two seconds.
bool ReadText(HWND window, std::string& text);
bool WaitText(HWND dialog, int id, const std::string& text, double seconds);
bool SetControlText(HWND dialog, int id, const std::string& text);

// Posted, never sent: the handler may open a modal box.
bool Click(HWND dialog, int id);            // BM_CLICK to the button
bool PostCommand(HWND dialog, int id);      // WM_COMMAND id, as from a hidden button
bool PostSysCommand(HWND dialog, WPARAM command);
bool PostKey(HWND dialog, WORD virtualKey);  // down and up, to the focused control
// The dialog's thread has its focus on the dialog or one of its controls: where a key goes. A
// box just shown, or a dialog a closed box hands the focus back to, gets it a moment later.
bool WaitFocusIn(HWND dialog, double seconds);
// Keys as a user types them (the system's input), to the dialog brought to the front: each
// entry a virtual key, held with the ones before it when the entry is in a chord.
bool TypeKeys(HWND dialog, const std::vector<std::vector<WORD>>& chords);
bool InMoveOrSizeLoop(HWND dialog);
bool InMenuMode(HWND dialog);

// Until the dialog and every control of it have painted what was invalidated; false when some
// still had to after seconds.
bool WaitPainted(HWND dialog, double seconds);
// The client area as the screen shows it, once an idle dialog has painted; empty on failure.
Image CaptureClient(HWND dialog);
// The client area once the dialog holds still: the same picture over three polls, so that what
// the program paints after its last change (Exit's text set, then the bar cleared) is on it.
Image CaptureSettled(HWND dialog, double seconds);
Image CaptureScreen();
// A width x height picture that draw(target, screen) draws on a 32-bit surface of the screen's;
// empty when the surface cannot be made or draw fails.
Image Render(int width, int height, const std::function<bool(HDC target, HDC screen)>& draw);
