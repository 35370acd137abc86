/*
 * Converts through the core's UTF-16 strings, copied unit by unit into wchar_t and back.
 */
#include "win32/Wide.h"

#include "core/Utf8.h"

std::wstring Widen(const std::string& utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string Narrow(const std::wstring& wide) { return Utf16ToUtf8(std::u16string(wide.begin(), wide.end())); }
