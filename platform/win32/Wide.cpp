/*
 * Goes through UTF-16, whose units fit Windows' 16-bit wchar_t one to one.
 */
#include "platform/win32/Wide.h"

#include "texts/Cp1251.h"

std::wstring Widen(const std::string& cp1251) {
    const std::u16string utf16 = Cp1251ToUtf16(cp1251);
    return std::wstring(utf16.begin(), utf16.end());
}
