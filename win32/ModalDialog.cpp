/*
 * Shows a dialog from a template resource and routes its messages to a C++ object. Run passes the
 * object as the creation parameter, the procedure stores it in the window on WM_INITDIALOG, and
 * Dispatch then answers start, colour and scale messages itself and offers the others to the
 * derived class. The scale in dpi_ is set before anything is sized or placed, since those steps
 * read it.
 */
#include "win32/ModalDialog.h"

#include <cstdlib>
#include <utility>

#include "core/DisplayScale.h"
#include "core/FontScale.h"
#include "win32/Dpi.h"
#include "win32/ErrorBox.h"

namespace {

// The font the dialog manager gave the dialog; false when it has none.
bool DialogFontOf(HWND dialog, LOGFONTW& font) {
    HGDIOBJ own = reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    return own && GetObjectW(own, sizeof(font), &font) == sizeof(font);
}

}  // namespace

INT_PTR ModalDialog::Run(HWND owner) {
    owner_ = owner;
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(placement_.templateId), owner,
                           &ModalDialog::Procedure, reinterpret_cast<LPARAM>(this));
}

// Until a change of scale has made a font, the template's own is the answer. Callers must not
// delete the handle or hold on to it, because the next change replaces it.
HFONT ModalDialog::Font() const {
    if (dialogFont_) return dialogFont_.Get();
    return reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0));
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
        // An exception must not unwind into the system code that called this procedure, so it ends
        // here and the dialog stays open.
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
        case WM_DPICHANGED:
            Rescale(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return TRUE;
        default:
            break;
    }
    INT_PTR result = TRUE;  // a handled message is not processed again by the dialog manager
    if (OnMessage(message, wParam, lParam, result)) return result;
    // Enter and Escape arrive here too, as IDOK and IDCANCEL with a high word of 0, which equals
    // BN_CLICKED. The id becomes what Run returns.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
        (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(window_, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

INT_PTR ModalDialog::Start() {
    dpi_ = WindowDpi(window_);
    KeepDialogLayoutOnDpiChange(window_);
    LOGFONTW font = {};
    if (DialogFontOf(window_, font)) {
        startFontHeight_ = font.lfHeight;
        startDpi_ = dpi_;
    }
    SizeClient();
    PlaceControls(window_, placement_.places, placement_.placeCount, dpi_);
    const bool focusFirst = OnInitDialog();
    // Centred last, as the derived start handler may have changed the window's size.
    CentreWindow(window_, owner_);
    return focusFirst ? TRUE : FALSE;
}

void ModalDialog::SizeClient() {
    SetClientSize(window_, ScalePixels(placement_.clientWidth, dpi_), ScalePixels(placement_.clientHeight, dpi_));
}

// Every control keeps its place at the new scale, and all take the template font made for it.
void ModalDialog::Rescale(int dpi, const RECT& suggested) {
    if (dpi <= 0 || dpi == dpi_) return;
    const int before = dpi_;
    dpi_ = dpi;
    // Only the suggested corner is used; the size is worked out anew from the template's measures.
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SizeClient();
    RescaleControls(window_, before, dpi_);
    LOGFONTW font = {};
    if (startFontHeight_ != 0 && DialogFontOf(window_, font)) {
        // Reckoned from the starting height each time, not from the last one, so repeated changes
        // of scale add up no rounding.
        font.lfHeight = FontHeightAtScale(startFontHeight_, startDpi_, dpi_);
        font.lfWidth = 0;
        OwnedFont scaled(CreateFontIndirectW(&font));
        if (scaled) {
            SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(scaled.Get()), FALSE);
            for (HWND control : ChildControls(window_)) {
                SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(scaled.Get()), FALSE);
            }
            // Stored only after the dialog and its controls have the new font: WM_SETFONT passes
            // no ownership, so the old one must last until then.
            dialogFont_ = std::move(scaled);
        }
    }
    OnDpiChanged();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
