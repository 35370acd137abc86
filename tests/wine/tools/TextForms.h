#pragma once
// Shared by the test tools and the end-to-end tests: texts written on one line (escaped, or as
// hex digits) and read back from an argument.
#include <cstdio>
#include <string>

#include "win32/Wide.h"

// Tabs, CR, LF and backslashes written as \t, \r, \n and \\.
inline std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

inline std::string Hex(const std::string& bytes) {
    std::string hex;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        hex += digits;
    }
    return hex;
}

inline int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// An argument as text: hex:<bytes> is UTF-8 in hex, anything else is taken as it came.
inline bool TextArgument(const std::wstring& argument, std::wstring& text) {
    const std::wstring prefix = L"hex:";
    if (argument.compare(0, prefix.size(), prefix) != 0) {
        text = argument;
        return true;
    }
    const std::wstring digits = argument.substr(prefix.size());
    if (digits.size() % 2 != 0) return false;
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    text = Widen(bytes);
    return true;
}
