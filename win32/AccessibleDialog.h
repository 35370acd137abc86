#pragma once
#include "win32/Win32.h"

#include <vector>

#include "app/DrawingKit.h"
#include "core/SetupState.h"

// IAccessible's interface id, written here: the toolchain's static library gives wrong bytes.
extern const IID kAccessibleInterfaceId;

// Whether the dialog shows the control with something to read: visible (once the dialog is),
// with a text. What readers find of the controls, and the bar's events, follow this.
bool ControlShowsText(HWND dialog, int controlId);

// What screen readers get of the main dialog: its client area as the portable model describes it
// (app/AccessibleItems.h), and for the controls the model names the system's objects with its
// changes (Exit's outcome as its description). The objects read the record and the kit's scale
// when asked, so they follow the run; both outlive every window.
class AccessibleDialog {
public:
    AccessibleDialog(const SetupStateRecord& state, const DrawingKit& kit) : state_(state), kit_(kit) {}
    ~AccessibleDialog();  // leaves the COM apartment it entered
    AccessibleDialog(const AccessibleDialog&) = delete;
    AccessibleDialog& operator=(const AccessibleDialog&) = delete;

    // Answers WM_GETOBJECT for the model's controls from now until each is destroyed.
    void Attach(HWND dialog);
    // The answer to the dialog's WM_GETOBJECT; false for an object that is not its client area.
    bool AnswerObject(WPARAM flags, LPARAM objectId, LRESULT& result);

private:
    struct Subclassed {
        HWND control;
        WNDPROC own;  // the control's own procedure, which gets every other message
    };
    static LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    WNDPROC OwnProcedure(HWND control) const;
    bool EnterApartment();

    const SetupStateRecord& state_;
    const DrawingKit& kit_;
    HWND dialog_ = nullptr;
    std::vector<Subclassed> subclassed_;
    bool apartmentEntered_ = false;
};
