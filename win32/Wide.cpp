#include "win32/Wide.h"

#include "core/Cp1251.h"

std::wstring Widen(const std::string& cp1251) {
    const std::u16string utf16 = Cp1251ToUtf16(cp1251);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string Narrow(const std::wstring& wide) {
    const std::u16string utf16(wide.begin(), wide.end());
    std::string bytes;
    if (Utf16ToCp1251(utf16, bytes)) return bytes;
    bytes.clear();
    for (char16_t unit : utf16) {
        std::string one;
        bytes += Utf16ToCp1251(std::u16string(1, unit), one) ? one : std::string("?");
    }
    return bytes;
}
