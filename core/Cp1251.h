#pragma once
#include <string>

// Windows-1251 bytes, as the language tables hold them, to UTF-8, whatever the system's code page.
std::string Cp1251ToUtf8(const std::string& bytes);
