#pragma once
#include <memory>

#include "app/CommandLine.h"
#include "app/SetupDlg.h"
#include "win32/AccessibleDialog.h"
#include "win32/DialogWindowWin.h"
#include "win32/GdiGraphics.h"
#include "win32/ModalDialog.h"

// Template 102 run for the portable dialog: every message it handles goes to the handler of
// the same name, and an error that stops the OK command is shown before the dialog hears of it.
// Self-driven (/SILENT), it presses OK once the dialog is painted, shows the outcome for a
// moment and closes as Exit does. Without boxes an error is shown in the dialog only.
class SetupDialogHost : public ModalDialog {
public:
    // colours are the program's dialog colours, which follow high contrast when it is switched.
    // options: selfDriven (/SILENT) drives the run; NoBoxes() shows an error in the dialog only.
    SetupDialogHost(CSetupDlg& dialog, DialogColours& colours, const CommandLine& options);

protected:
    bool OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnDpiChanged() override;

private:
    bool OnCommand(int id, int code);
    bool AnswerObject(WPARAM flags, LPARAM objectId);
    void FollowHighContrast();
    void PaintOnFirstShow(const WINDOWPOS& position);
    void RunOkCommand();
    void DriveItself();
    void Paint();
    void ShowSidePicture();
    void FollowSidePicturePaints();
    static LRESULT CALLBACK SidePictureProcedure(HWND picture, UINT message, WPARAM wParam, LPARAM lParam);

    CSetupDlg& dialog_;
    DialogColours& colours_;
    HICON icon_;
    std::unique_ptr<DialogWindowWin> window_;
    std::unique_ptr<GdiGraphics> graphics_;
    bool shown_ = false;
    bool activated_ = false;
    const CommandLine& options_;
    WNDPROC sidePictureOwn_ = nullptr;  // the picture control's own procedure
    OwnedBitmap sidePicture_;  // the stretched copy the picture control shows off 96 dpi
    AccessibleDialog accessible_;
};
