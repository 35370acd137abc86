#pragma once
// Texts between the cases (UTF-8 literals) and the system (UTF-16), and small file reads.
#include <optional>
#include <string>
#include <vector>

#include "tests/wine/tools/TextForms.h"  // Escaped, for one-line evidence

std::wstring W(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
// An environment variable of this program; empty when unset.
std::wstring Environment(const wchar_t* name);
// Each %s of the format replaced by the next value.
std::string Fill(std::string format, const std::vector<std::string>& values);
bool StartsWith(const std::string& text, const std::string& head);
bool EndsWith(const std::string& text, const std::string& tail);
std::vector<std::string> SplitLines(const std::string& text);

std::optional<std::string> ReadWholeFile(const std::wstring& path);
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);
