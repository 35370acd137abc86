#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "doubles/CallLog.h"
#include "seams/DialogWindow.h"

// The main dialog's window as state a test can read: every control of template 102 starts with
// its template text, place, and visible and enabled. Every call also goes to log.
class RecordingWindow : public DialogWindow {
public:
    struct Control {
        std::string text;
        bool visible = true;
        bool enabled = true;
        int x = 0;
        int y = 0;
        int width = 0;  // 0 until placed: the template's size
        int height = 0;
    };
    struct MenuEntry {
        unsigned commandId;
        std::string text;
    };

    static constexpr int kDialogFocus = 0;  // focus on the dialog itself

    RecordingWindow();

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::string caption = "Ondrel";
    std::map<int, Control> controls;
    std::optional<int> focus;
    std::optional<int> endResult;
    std::optional<int> closeAfter;  // milliseconds
    bool hasSystemMenu = true;
    std::vector<MenuEntry> menuEntries;
    int iconSets = 0;
    bool minimised = false;
    int aboutBoxes = 0;
    std::vector<std::pair<std::string, std::string>> notices;  // caption and text of each box
    CursorHandle cursor;  // what the platform shows now

    static CursorHandle ArrowCursor();
    static CursorHandle WaitCursor();

    const Control& At(int id) const { return controls.at(id); }

    void SetCaption(const std::string& text) override;
    void SetControlText(int id, const std::string& text) override;
    void ShowControl(int id, bool visible) override;
    void MoveControl(int id, int x, int y) override;
    void PlaceControl(int id, int x, int y, int width, int height) override;
    void EnableControl(int id, bool enabled) override;
    bool ControlShown(int id) override;
    void FocusDialog() override;
    void FocusControl(int id) override;
    void CloseWith(int result) override;
    void CloseAfter(int milliseconds) override;
    bool AppendSystemMenuEntry(unsigned commandId, const std::string& text) override;
    void SetIcons() override;
    CursorHandle LoadWaitCursor() override;
    CursorHandle SwapCursor(CursorHandle cursor) override;
    bool IsMinimised() override;
    void PaintMinimised() override;
    void ShowAbout() override;
    void ShowNotice(const std::string& caption, const std::string& text) override;
    void NotifyValueChanged(int childId) override;
    void AnswerWaiting() override;
    void DropInputGiven() override;

    // Called at each value event and each focus on a control, while the dialog is where it
    // raised it: what a reader asking at once would find.
    std::function<void(int childId)> onValueChanged;
    std::function<void(int id)> onFocus;
    std::function<void()> onNotice;  // while the box is up
    std::function<void()> onAnswerWaiting;  // what arrives while the run answers, a paint say

private:
    Control& Known(int id);
};
