#pragma once
#include <optional>

#include "platform/DialogWindow.h"
#include "platform/win32/DialogColours.h"
#include "platform/win32/Handles.h"

// The main dialog's window for the portable dialog logic. Its paint processing works with the
// host: the host opens the paint request (erasing the background) before the logic draws its
// decorations, and the logic's DefaultPaint then only closes it.
class DialogWindowWin : public DialogWindow {
public:
    DialogWindowWin(HWND window, HICON icon, const DialogColours& colours)
        : window_(window), icon_(icon), colours_(colours) {}

    void SetCaption(const std::string& text) override;
    void SetControlText(int id, const std::string& text) override;
    void ShowControl(int id, bool visible) override;
    void MoveControl(int id, int x, int y) override;
    void EnableControl(int id, bool enabled) override;
    void FocusDialog() override;
    void FocusControl(int id) override;
    void EndDialog(int result) override;

    bool AppendSystemMenuEntry(unsigned commandId, const std::string& text) override;
    void SetIcons() override;
    CursorHandle LoadWaitCursor() override;
    CursorHandle SetCursor(CursorHandle cursor) override;

    bool IsMinimised() override;
    void PaintMinimised() override;
    void DefaultPaint() override;
    void DefaultSysCommand(unsigned commandId, std::intptr_t param) override;
    void RunAboutBox() override;

    void OpenPaintRequest() { paint_.emplace(window_); }
    void ClosePaintRequest() { paint_.reset(); }

private:
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    // Gives control a Cyrillic font like its own when its font lacks letters of text.
    void FitFontTo(HWND control, const std::wstring& text);

    HWND window_;
    HICON icon_;
    const DialogColours& colours_;
    std::optional<PaintRequest> paint_;
    OwnedFont cyrillicFont_;  // made when first needed; lives as long as the window
};
