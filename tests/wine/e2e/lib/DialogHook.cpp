/*
 * Loads the DLL, then hooks the dialog's thread; if either step fails, hook_ stays null and Post
 * returns false.
 */
#include "tests/wine/e2e/lib/DialogHook.h"

#include "tests/wine/e2e/lib/Program.h"

DialogHook::DialogHook(HWND dialog)
    : dialog_(dialog), dll_(LoadLibraryW((BuildFolder() + L"\\text_hook.dll").c_str())) {
    auto proc = dll_ ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll_.Get(), "TextExtentsHook")))
                     : nullptr;
    if (proc) hook_ = SetWindowsHookExW(WH_GETMESSAGE, proc, dll_.Get(), GetWindowThreadProcessId(dialog, nullptr));
}

DialogHook::~DialogHook() {
    // Runs before dll_ is released, since members are destroyed after this body.
    if (hook_) UnhookWindowsHookEx(hook_);
}

bool DialogHook::Post(const wchar_t* message, WPARAM wParam) const {
    // The same string registers to the same number in every process of the session.
    return hook_ && PostMessageW(dialog_, RegisterWindowMessageW(message), wParam, 0);
}
