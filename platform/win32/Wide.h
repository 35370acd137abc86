#pragma once
#include <string>

// Windows-1251 text as the wide string the Unicode interface takes, whatever the system locale.
std::wstring Widen(const std::string& cp1251);
