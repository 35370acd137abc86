#pragma once
// text_hook.dll (beside this program) loaded into a dialog's process by a message hook on its
// thread: each message posted to the dialog through Post runs there, in the dialog's process,
// where its fonts can be selected and its calls answered. The hook goes when this does.
#include <windows.h>

#include "win32/Handles.h"

class DialogHook {
public:
    explicit DialogHook(HWND dialog);
    ~DialogHook();
    DialogHook(const DialogHook&) = delete;
    DialogHook& operator=(const DialogHook&) = delete;

    bool Ready() const { return hook_ != nullptr; }
    // Posts the hook's registered message to the dialog; false when it could not be posted.
    bool Post(const wchar_t* message, WPARAM wParam) const;

private:
    HWND dialog_;
    OwnedModule dll_;
    HHOOK hook_ = nullptr;
};
