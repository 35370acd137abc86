#pragma once
// Shared by the test tools and the end-to-end library: the visible dialog of any process whose
// caption holds a part.
#include <windows.h>

#include <cwchar>
#include <string>

constexpr wchar_t kDialogClass[] = L"#32770";

struct WindowSearch {
    std::wstring captionPart;
    HWND found = nullptr;
};

inline BOOL CALLBACK CheckTopWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wcscmp(className, kDialogClass) != 0 || !IsWindowVisible(window)) return TRUE;
    wchar_t caption[1024] = {};
    GetWindowTextW(window, caption, 1024);
    if (std::wstring(caption).find(search->captionPart) == std::wstring::npos) return TRUE;
    search->found = window;
    return FALSE;
}
