#pragma once
#include <string>

// Windows-1251 bytes to UTF-16 (and UTF-8 for logs), independent of the system's code page.
std::u16string Cp1251ToUtf16(const std::string& bytes);
std::string Cp1251ToUtf8(const std::string& bytes);

// UTF-16 to Windows-1251 bytes; false, out unchanged, when some character has no byte there.
bool Utf16ToCp1251(const std::u16string& text, std::string& out);
