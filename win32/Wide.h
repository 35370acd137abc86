#pragma once
#include <string>

// Windows-1251 text as the wide string the Unicode interface takes, whatever the system locale.
std::wstring Widen(const std::string& cp1251);

// A wide text as Windows-1251 bytes; a character that has no byte there becomes '?'.
std::string Narrow(const std::wstring& wide);
