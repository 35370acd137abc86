#include "win32/ModalDialog.h"

#include "win32/ErrorBox.h"

INT_PTR ModalDialog::Run(HWND owner) {
    owner_ = owner;
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(placement_.templateId), owner,
                           &ModalDialog::Procedure, reinterpret_cast<LPARAM>(this));
}

bool ModalDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

// The object rides in the window's user data from WM_INITDIALOG on; the few messages before
// it (the font, the creation) get the system's handling.
INT_PTR CALLBACK ModalDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<ModalDialog*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
        dialog->window_ = window;
    }
    auto* dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!dialog) return FALSE;
    try {
        return dialog->Dispatch(message, wParam, lParam);
    } catch (...) {
        ShowErrorBox(window, std::current_exception());
        return message == WM_INITDIALOG ? TRUE : FALSE;
    }
}

INT_PTR ModalDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return Start();
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(colours_.Background());
        case WM_CTLCOLORSTATIC:
            return reinterpret_cast<INT_PTR>(colours_.ForStatic(reinterpret_cast<HDC>(wParam)));
        default:
            break;
    }
    INT_PTR result = TRUE;  // a handled message is not processed again by the dialog manager
    if (OnMessage(message, wParam, lParam, result)) return result;
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
        (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(window_, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

INT_PTR ModalDialog::Start() {
    SetClientSize(window_, placement_.clientWidth, placement_.clientHeight);
    PlaceControls(window_, placement_.places, placement_.placeCount);
    const bool focusFirst = OnInitDialog();
    CentreWindow(window_, owner_);
    return focusFirst ? TRUE : FALSE;
}
