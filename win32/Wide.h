#pragma once
#include <string>

// The program's UTF-8 text as the wide string the system's calls take, and back.
std::wstring Widen(const std::string& utf8);
// An unpaired surrogate becomes U+FFFD: for texts that are shown or logged, not for names.
std::string Narrow(const std::wstring& wide);
