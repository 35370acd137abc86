#pragma once
#include "win32/DialogColours.h"
#include "win32/Handles.h"
#include "win32/Placement.h"
#include "win32/Win32.h"

// A modal dialog from a template: on start its client area and controls take their pixel
// places at the display's scale, and after the derived start handler it is centred; when the
// scale changes (another monitor) it is laid out again and its font made at the new scale. It paints in the program's dialog
// colours; OK and Cancel end it unless the derived class handles them. No exception leaves its
// procedure: one that reaches it is shown in the error box.
class ModalDialog {
public:
    ModalDialog(const DialogPlacement& placement, const DialogColours& colours)
        : placement_(placement), colours_(colours) {}
    virtual ~ModalDialog() = default;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Runs the dialog until it ends; its end result, or -1 when it could not be created.
    INT_PTR Run(HWND owner);

protected:
    HWND Window() const { return window_; }
    const DialogColours& Colours() const { return colours_; }
    int Dpi() const { return dpi_; }
    // The dialog's font at its current scale. Not what WM_GETFONT gives after a change of scale:
    // a dialog keeps answering with its template's font.
    HFONT Font() const;

    // The answer to WM_INITDIALOG: true lets the system focus the first tab stop.
    virtual bool OnInitDialog() { return true; }
    // True when handled, with result the procedure's answer for the message.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    // After the dialog was laid out again at a new display scale.
    virtual void OnDpiChanged() {}

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Start();
    void Rescale(int dpi, const RECT& suggested);
    void SizeClient();  // the template's client size at the current scale

    DialogPlacement placement_;
    const DialogColours& colours_;
    HWND owner_ = nullptr;
    HWND window_ = nullptr;
    int dpi_ = 96;
    int startFontHeight_ = 0;  // the template font as made at the start's scale, to remake it
    int startDpi_ = 96;
    OwnedFont dialogFont_; // the template font at a scale other than the starting one
};
