/*
 * Converts between Windows-1251 bytes and UTF-16, and reaches UTF-8 by way of UTF-16. One table of
 * 64 units serves both directions: decoding indexes it and encoding searches it, so the two stay
 * each other's inverse. Decoding gives exactly one unit for each byte and cannot fail, while
 * encoding gives up at the first unit that has no byte.
 */
#include "core/Cp1251.h"

#include "core/Utf8.h"

#include <cstdint>

namespace {

// 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order. 0x98 is unassigned and maps to U+0098,
// as the system's own conversion does.
constexpr char16_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t ToUtf16(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte < 0xC0) return kUpperHalf[byte - 0x80];
    // The letters are contiguous, so the offset carries over: 0xE0 is 0x20 past 0xC0 and gives
    // U+0430.
    return static_cast<char16_t>(0x0410 + (byte - 0xC0));
}

// The Windows-1251 byte of a UTF-16 code unit; false when there is none.
bool ToCp1251(char16_t unit, unsigned char& byte) {
    if (unit < 0x80) {
        byte = static_cast<unsigned char>(unit);
        return true;
    }
    if (unit >= 0x0410 && unit <= 0x044F) {
        byte = static_cast<unsigned char>(0xC0 + (unit - 0x0410));
        return true;
    }
    // The index found is the byte's distance from 0x80: U+20AC stands at index 8, so it becomes
    // 0x88.
    for (unsigned i = 0; i < 64; ++i) {
        if (kUpperHalf[i] == unit) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

}  // namespace

std::u16string Cp1251ToUtf16(const std::string& bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char b : bytes) out += ToUtf16(static_cast<unsigned char>(b));
    return out;
}

std::string Cp1251ToUtf8(const std::string& bytes) { return Utf16ToUtf8(Cp1251ToUtf16(bytes)); }

bool Utf16ToCp1251(const std::u16string& text, std::string& out) {
    // Built aside, so that out keeps its old value when a later unit has no byte.
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t unit : text) {
        unsigned char byte = 0;
        if (!ToCp1251(unit, byte)) return false;
        bytes += static_cast<char>(byte);
    }
    out = std::move(bytes);
    return true;
}
