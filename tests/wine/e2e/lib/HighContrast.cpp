/*
 * Has the hooked dialog confirm the new answer before the change is broadcast, so that a program
 * asking again on the broadcast already gets it.
 */
#include "tests/wine/e2e/lib/HighContrast.h"

#include "tests/wine/e2e/lib/DialogHook.h"
#include "tests/wine/e2e/lib/Windows.h"

bool SwitchHighContrast(HWND dialog, bool on, Announced announced, double seconds) {
    // Neither value is 0, because GetPropW gives null for a property that is not set.
    const HANDLE answered = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(on ? 2 : 1));
    {
        const DialogHook hook(dialog);
        if (!hook.Post(kHighContrastMessage, on ? 1 : 0)) return false;
        if (!WaitUntil(seconds, [&] { return GetPropW(dialog, kHighContrastAnswered) == answered; })) return false;
    }
    // As the system tells every window when the setting and with it the colours change.
    DWORD_PTR ignored = 0;
    // Both passes the two tests, with the setting change sent first.
    if (announced != Announced::ColourChange) {
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    }
    if (announced != Announced::SettingChange) {
        SendMessageTimeoutW(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    }
    return true;
}
