#pragma once
#include "seams/DialogWindow.h"
#include "win32/ControlFonts.h"
#include "win32/DialogColours.h"
#include "win32/Handles.h"

// The main dialog's window for the portable dialog logic.
class DialogWindowWin : public DialogWindow {
public:
    static constexpr UINT_PTR kCloseTimer = 1;

    // A quiet window shows no notices: a self-driven run has nobody to close them, and a
    // launcher may forbid boxes.
    DialogWindowWin(HWND window, HICON icon, const DialogColours& colours, bool quiet)
        : window_(window), icon_(icon), colours_(colours), quiet_(quiet) {}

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
    void CloseAfter(int milliseconds) override;  // the host hears kCloseTimer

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

    // The host's side: the scale by which the 96-dpi figures of MoveControl are shown, and the
    // fonts, made from the dialog's font at that scale, that make every control's text fit once
    // the layout is arranged.
    void SetDpi(int dpi) { dpi_ = dpi; }
    void FitTexts(HFONT dialogFont) { fonts_.FitTexts(window_, dialogFont, dpi_); }
    bool DrawItem(const DRAWITEMSTRUCT& item) const { return fonts_.Draw(window_, item); }

private:
    HWND Control(int id) const { return GetDlgItem(window_, id); }

    HWND window_;
    HICON icon_;
    const DialogColours& colours_;
    bool quiet_;
    int dpi_ = 96;
    ControlFonts fonts_;
};
