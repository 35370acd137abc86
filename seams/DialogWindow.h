#pragma once
#include <cstdint>
#include <string>

using CursorHandle = const void*;  // the platform's cursor; cursors are shared, never released

// The icon of a box: what was asked for, or a warning that something was not done.
enum class NoticeKind : std::uint8_t { Information, Warning };

// The main dialog's window as the portable dialog logic sees it. Texts are UTF-8.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;
    virtual void SetCaption(const std::string& text) = 0;
    virtual void SetControlText(int id, const std::string& text) = 0;
    virtual void ShowControl(int id, bool visible) = 0;
    virtual void MoveControl(int id, int x, int y) = 0;  // size and stacking place kept
    virtual void PlaceControl(int id, int x, int y, int width, int height) = 0;  // stacking kept
    virtual void EnableControl(int id, bool enabled) = 0;
    virtual bool ControlShown(int id) = 0;  // visible, with a text to read
    virtual void FocusDialog() = 0;
    virtual void FocusControl(int id) = 0;
    virtual void CloseWith(int result) = 0;
    virtual void CloseAfter(int milliseconds) = 0;  // as the close box does, once that long has passed

    // False when the dialog has no system menu; appends a separator, then the entry.
    virtual bool AppendSystemMenuEntry(unsigned commandId, const std::string& text) = 0;
    virtual void SetIcons() = 0;                 // large, then small, both the dialog's icon
    virtual CursorHandle LoadWaitCursor() = 0;
    virtual CursorHandle SwapCursor(CursorHandle cursor) = 0;  // returns the one it replaced

    virtual bool IsMinimised() = 0;
    virtual void PaintMinimised() = 0;           // the dialog's icon centred in the client area
    virtual void ShowAbout() = 0;
    virtual void ShowNotice(const std::string& caption, const std::string& text) = 0;  // a warning box
    // Tells screen readers that the value of the dialog's accessible child changed.
    virtual void NotifyValueChanged(int childId) = 0;

    // While the run keeps the thread busy: paint requests, and what readers and the system send
    // the window, are answered now; the user's keys and clicks stay queued, untouched.
    virtual void AnswerWaiting() = 0;
    // After the run: the keys and clicks given during it are dropped, so that none acts afterwards.
    virtual void DropInputGiven() = 0;
};
