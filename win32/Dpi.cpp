/*
 * Reads a window's scale and turns off the dialog manager's own rescaling, through user32
 * functions looked up by name at run time. Each lookup is kept in a function-local static, null
 * where the system lacks the function. WindowDpi then falls back to the screen's figure, and
 * KeepDialogLayoutOnDpiChange leaves that step out.
 */
#include "win32/Dpi.h"

#include "win32/Handles.h"

namespace {

// From the Windows 10 headers, which older systems lack.
constexpr int kDialogDisableAll = 1;           // DDC_DISABLE_ALL
constexpr int kControlDisableFontAndLayout = 3;  // DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT

template <typename Function>
Function User32Function(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

// The looked-up function arrives through the LPARAM, as a plain callback can capture nothing.
BOOL CALLBACK KeepControl(HWND control, LPARAM setBehaviour) {
    using SetControlBehaviour = BOOL(WINAPI*)(HWND, int, int);
    reinterpret_cast<SetControlBehaviour>(setBehaviour)(control, kControlDisableFontAndLayout,
                                                        kControlDisableFontAndLayout);
    // FALSE would end the enumeration and leave the remaining controls unset.
    return TRUE;
}

}  // namespace

int WindowDpi(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    WindowDc screen(nullptr);
    const int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

void KeepDialogLayoutOnDpiChange(HWND dialog) {
    using SetDialogBehaviour = BOOL(WINAPI*)(HWND, int, int);
    static const auto setDialog = User32Function<SetDialogBehaviour>("SetDialogDpiChangeBehavior");
    static const auto setControl = User32Function<SetDialogBehaviour>("SetDialogControlDpiChangeBehavior");
    if (setDialog) setDialog(dialog, kDialogDisableAll, kDialogDisableAll);
    // Reaches only the child windows that exist now, so the controls must be created before this
    // call.
    if (setControl) EnumChildWindows(dialog, &KeepControl, reinterpret_cast<LPARAM>(setControl));
}
