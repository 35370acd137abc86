/*
 * Converts between UTF-8 and wide strings, one way through the system and the other through the
 * core's converter.
 */
#include "win32/Utf8Wide.h"

#include "core/Utf8.h"
#include "win32/Win32.h"

std::wstring WidenUtf8(const std::string& utf8) {
    if (utf8.empty()) return {};
    // With no buffer this call only counts: two bytes of "é" give 1.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8Of(const std::wstring& wide) { return Utf16ToUtf8(std::u16string(wide.begin(), wide.end())); }
