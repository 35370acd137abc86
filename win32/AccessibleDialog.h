#pragma once
#include "win32/Win32.h"

#include "core/SetupState.h"

// IAccessible's interface id, written here: the toolchain's static library gives wrong bytes.
extern const IID kAccessibleInterfaceId;

// What screen readers get of the main dialog: its client area as the portable model describes it
// (app/AccessibleItems.h), and for the button that becomes Exit the system's object with the
// run's outcome as its description. The objects read the record when asked, so they follow the
// run; the record outlives every window.
class AccessibleDialog {
public:
    explicit AccessibleDialog(const SetupStateRecord& state) : state_(state) {}
    ~AccessibleDialog();  // leaves the COM apartment it entered
    AccessibleDialog(const AccessibleDialog&) = delete;
    AccessibleDialog& operator=(const AccessibleDialog&) = delete;

    // Answers WM_GETOBJECT for the exit button from now until it is destroyed.
    void Attach(HWND dialog, HWND exitButton);
    // The answer to the dialog's WM_GETOBJECT; false for an object that is not its client area.
    bool AnswerObject(WPARAM flags, LPARAM objectId, LRESULT& result);

private:
    static LRESULT CALLBACK ExitButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
    bool EnterApartment();

    const SetupStateRecord& state_;
    HWND dialog_ = nullptr;
    WNDPROC exitProcedure_ = nullptr;  // the button's own
    bool apartmentEntered_ = false;
};
