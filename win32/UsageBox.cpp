#include "win32/UsageBox.h"

#include "win32/DllSearch.h"
#include "win32/Wide.h"
#include "win32/Win32.h"

bool ShowUsageBox(const UsageBox& box) {
    LoadLateSystemLibrariesForABox();
    const UINT icon = box.kind == NoticeKind::Information ? MB_ICONINFORMATION : MB_ICONEXCLAMATION;
    // Windows answers 0 when no box could be made; Wine passes on its dialog's -1 (error 1400).
    return MessageBoxW(nullptr, Widen(box.text).c_str(), Widen(box.caption).c_str(), MB_OK | icon) > 0;
}
