#include "win32/UsageBox.h"

#include "win32/Wide.h"
#include "win32/Win32.h"

void ShowUsageBox(const UsageBox& box, bool helpAsked) {
    MessageBoxW(nullptr, Widen(box.text).c_str(), Widen(box.caption).c_str(),
                MB_OK | (helpAsked ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}
