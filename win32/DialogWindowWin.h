#pragma once
#include "seams/DialogWindow.h"
#include "win32/DialogColours.h"
#include "win32/Handles.h"

// The main dialog's window for the portable dialog logic.
class DialogWindowWin : public DialogWindow {
public:
    DialogWindowWin(HWND window, HICON icon, const DialogColours& colours)
        : window_(window), icon_(icon), colours_(colours) {}

    void SetCaption(const std::string& text) override;
    void SetControlText(int id, const std::string& text) override;
    void ShowControl(int id, bool visible) override;
    void MoveControl(int id, int x, int y) override;
    void PlaceControl(int id, int x, int y, int width, int height) override;
    void EnableControl(int id, bool enabled) override;
    void FocusDialog() override;
    void FocusControl(int id) override;
    void CloseWith(int result) override;

    bool AppendSystemMenuEntry(unsigned commandId, const std::string& text) override;
    void SetIcons() override;
    CursorHandle LoadWaitCursor() override;
    CursorHandle SwapCursor(CursorHandle cursor) override;

    bool IsMinimised() override;
    void PaintMinimised() override;
    void ShowAbout() override;

private:
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    // Gives control a Cyrillic font like its own when its font lacks letters of text.
    void FitFontTo(HWND control, const std::wstring& text);

    HWND window_;
    HICON icon_;
    const DialogColours& colours_;
    OwnedFont cyrillicFont_;  // made when first needed; lives as long as the window
};
