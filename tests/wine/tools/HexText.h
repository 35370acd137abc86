#pragma once
// Shared by the report tools: bytes as lower-case hex digits, two to a byte.
#include <cstdio>
#include <string>

inline std::string Hex(const std::string& bytes) {
    std::string hex;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        hex += digits;
    }
    return hex;
}
