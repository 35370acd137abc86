#pragma once
#include <string>

// UTF-8 text, as the log and the console lines are made, as the wide string the system takes.
std::wstring WidenUtf8(const std::string& utf8);

// A wide text as UTF-8.
std::string Utf8Of(const std::wstring& wide);
