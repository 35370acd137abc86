#include "win32/SetupDialogHost.h"

#include <iterator>

#include "core/DisplayScale.h"
#include "win32/DllSearch.h"
#include "win32/ErrorBox.h"
#include "win32/GdiCanvas.h"
#include "win32/HighContrast.h"
#include "win32/Stretch.h"

SetupDialogHost::SetupDialogHost(CSetupDlg& dialog, DialogColours& colours, const CommandLine& options)
    : ModalDialog({IDD_SETUP_DIALOG, kMainClientWidth, kMainClientHeight, kMainDialogPlaces,
                   std::size(kMainDialogPlaces)},
                  colours),
      dialog_(dialog),
      colours_(colours),
      icon_(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      options_(options),
      accessible_(dialog.State(), dialog.Kit()) {}

namespace {

constexpr UINT kDriveItselfMessage = WM_APP + 1;
constexpr wchar_t kHostProperty[] = L"TamoSetupDialogHost";

// The web address (1005) and the available-space line (1003) share a corner; the not-found
// layout shows the line empty over the field. The field goes just above the line, and the line
// is clipped by it, so the address stays readable. Neither is a tab stop between them, so the
// tab order stays the template's.
void KeepWebAddressVisible(HWND dialog) {
    HWND field = GetDlgItem(dialog, IDC_WEB_ADDRESS);
    HWND line = GetDlgItem(dialog, IDC_AVAILABLE_LABEL);
    HWND above = GetWindow(line, GW_HWNDPREV);
    if (!field || !line || !above) return;
    SetWindowPos(field, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowLongPtrW(line, GWL_STYLE, GetWindowLongPtrW(line, GWL_STYLE) | WS_CLIPSIBLINGS);
}

}  // namespace

bool SetupDialogHost::OnInitDialog() {
    KeepWebAddressVisible(Window());
    FollowSidePicturePaints();
    accessible_.Attach(Window());
    window_ = std::make_unique<DialogWindowWin>(Window(), icon_, Colours(), options_.NoBoxes());
    window_->SetDpi(Dpi());
    graphics_ = std::make_unique<GdiGraphics>(Window());
    dialog_.Attach(*window_, *graphics_);
    if (Dpi() != kBaseDpi) {
        dialog_.OnDpiChanged(Dpi());
        ShowSidePicture();
    }
    const bool focusFirst = dialog_.OnInitDialog();
    window_->FitTexts(Font());
    return focusFirst;
}

void SetupDialogHost::OnDpiChanged() {
    window_->SetDpi(Dpi());
    dialog_.OnDpiChanged(Dpi());
    ShowSidePicture();
    window_->FitTexts(Font());
}

// Off 96 dpi the picture control shows a copy stretched to the scale.
void SetupDialogHost::ShowSidePicture() {
    OwnedBitmap original(LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_SIDE_PICTURE)));
    BITMAP size = {};
    if (!original || !GetObjectW(original.Get(), sizeof(size), &size)) return;
    HBITMAP copy = StretchedCopy(original.Get(), ScalePixels(size.bmWidth, Dpi()), ScalePixels(size.bmHeight, Dpi()));
    if (!copy) return;
    SendDlgItemMessageW(Window(), IDC_SIDE_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(copy));
    sidePicture_.Reset(copy);  // the copy shown before is no longer in use
}

// The thumbnails are drawn over the side picture, which paints itself after the dialog (after any
// cover, a high-contrast switch, a move off the screen): each of its paints is followed by the
// thumbnails, so that they stay as the run left them.
void SetupDialogHost::FollowSidePicturePaints() {
    HWND picture = GetDlgItem(Window(), IDC_SIDE_PICTURE);
    if (!picture || !SetPropW(picture, kHostProperty, this)) return;
    sidePictureOwn_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(picture, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SetupDialogHost::SidePictureProcedure)));
}

LRESULT CALLBACK SetupDialogHost::SidePictureProcedure(HWND picture, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = static_cast<SetupDialogHost*>(GetPropW(picture, kHostProperty));
    if (!host || !host->sidePictureOwn_) return DefWindowProcW(picture, message, wParam, lParam);
    const WNDPROC own = host->sidePictureOwn_;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(picture, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        RemovePropW(picture, kHostProperty);
        return CallWindowProcW(own, picture, message, wParam, lParam);
    }
    // Where the picture paints, in the dialog's client pixels: its paint validates it.
    RECT update{};
    const bool painting = message == WM_PAINT && host->window_ && GetUpdateRect(picture, &update, FALSE);
    if (painting) MapWindowPoints(picture, host->Window(), reinterpret_cast<POINT*>(&update), 2);
    const LRESULT result = CallWindowProcW(own, picture, message, wParam, lParam);
    if (!painting) return result;
    try {  // no exception may leave a window procedure; a thumbnail not drawn again is no harm
        host->dialog_.OnSidePicturePainted({update.left, update.top, update.right, update.bottom});
    } catch (...) {
    }
    return result;
}

bool SetupDialogHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (!window_) return false;
    switch (message) {
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam), HIWORD(wParam));
        case WM_SYSCOMMAND:  // unhandled ones get the dialog manager's processing, once
            return dialog_.OnSysCommand(static_cast<unsigned>(wParam));
        case WM_PAINT:
            Paint();
            return true;
        case WM_DRAWITEM:
            return window_->DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_ACTIVATE:
            // Wine's input method loads ole32 (and what it needs) by bare name as the window first
            // activates; taken from the system folder just before, not before the window shows.
            if (LOWORD(wParam) != WA_INACTIVE && !activated_) {
                activated_ = true;
                LoadLateSystemLibraries({kInputMethodLibrary});
            }
            return false;
        case WM_WINDOWPOSCHANGED:
            PaintOnFirstShow(*reinterpret_cast<const WINDOWPOS*>(lParam));
            return false;
        case kDriveItselfMessage:
            DriveItself();
            return true;
        case WM_TIMER:
            if (wParam != DialogWindowWin::kCloseTimer) return false;
            KillTimer(Window(), DialogWindowWin::kCloseTimer);
            dialog_.OnCancel();
            return true;
        case WM_SYSCOLORCHANGE:
            FollowHighContrast();
            return false;
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETHIGHCONTRAST) FollowHighContrast();
            return false;
        case WM_GETOBJECT:
            return AnswerObject(wParam, lParam);
        case WM_QUERYDRAGICON:
            result = reinterpret_cast<INT_PTR>(icon_);
            return true;
        case WM_DESTROY:
            dialog_.OnDestroy();
            return false;  // the system's own destroy processing still runs
        default:
            return false;
    }
}

// The close box and Escape arrive as Cancel.
bool SetupDialogHost::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return false;
    switch (id) {
        case IDOK: RunOkCommand(); return true;
        case IDCANCEL: dialog_.OnCancel(); return true;
        case IDC_ABOUT_BUTTON: dialog_.OnAboutButton(); return true;
        default: return false;
    }
}

// The dialog is painted whole before any command can start: input typed ahead (Enter at once)
// is otherwise handled first, and the run's first pictures go onto a dialog not yet painted.
void SetupDialogHost::PaintOnFirstShow(const WINDOWPOS& position) {
    if (shown_ || !(position.flags & SWP_SHOWWINDOW)) return;
    shown_ = true;
    RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (options_.selfDriven) PostMessageW(Window(), kDriveItselfMessage, 0, 0);
}

// After the run (or at once where there is nothing to install) the outcome stays up a moment.
void SetupDialogHost::DriveItself() {
    if (dialog_.ReadyToInstall()) RunOkCommand();
    dialog_.CloseAfterShowingOutcome();
}

// High contrast switched while the dialog is open: everything it paints itself is painted again
// in the new colours (the thumbnails as they are).
void SetupDialogHost::FollowHighContrast() {
    const Palette palette = SystemHighContrast().value_or(Palette{});
    if (!dialog_.OnPaletteChanged(palette)) return;
    colours_.Set(palette.background, palette.text);
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A dialog procedure hands a message's answer over through the window.
bool SetupDialogHost::AnswerObject(WPARAM flags, LPARAM objectId) {
    LRESULT answer = 0;
    if (!accessible_.AnswerObject(flags, objectId, answer)) return false;
    SetWindowLongPtrW(Window(), DWLP_MSGRESULT, answer);
    return true;
}

// The layout the command leaves gets its fonts fitted to the texts it shows. The dialog stops a
// run on a file error itself; any other error that leaves it is shown here as a last resort.
void SetupDialogHost::RunOkCommand() {
    try {
        dialog_.OnOK();
    } catch (...) {
        if (!options_.NoBoxes()) ShowErrorBox(Window(), std::current_exception());
        dialog_.OnRunStopped(std::current_exception());
    }
    window_->FitTexts(Font());
}

// The host owns the paint request from begin to end, also when the handler throws. Opening it
// erases first, so that the background cannot cover what the dialog draws; drawing through its
// context keeps the painted texts within what it erased (another context would draw them again
// over their own anti-aliased edges, darker on every repaint).
void SetupDialogHost::Paint() {
    PaintRequest paint(Window());
    GdiCanvas canvas(paint.Dc());
    dialog_.OnPaint(canvas);
}
