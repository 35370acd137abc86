#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/Utf8.h"

// A fixed buffer for a UTF-8 text of fewer than Characters characters, counted in UTF-16 units
// as the system counts them; like the system's buffers, Characters includes the terminator.
template <std::size_t Characters>
class FixedText {
public:
    static_assert(Characters > 0, "room for the terminator");

    FixedText() = default;
    explicit FixedText(const char* text) { Assign(text); }

    static bool Fits(const std::string& text) { return Utf16Length(text) < Characters && text.size() < kBytes; }
    // False, the text unchanged, when it does not fit.
    bool Assign(const std::string& text) {
        if (!Fits(text)) return false;
        std::memcpy(bytes_.data(), text.c_str(), text.size() + 1);
        return true;
    }
    const char* c_str() const { return bytes_.data(); }
    std::string str() const { return bytes_.data(); }
    bool empty() const { return bytes_[0] == '\0'; }

private:
    static constexpr std::size_t kBytes = 3 * (Characters - 1) + 1;  // three UTF-8 bytes at most a unit
    std::array<char, kBytes> bytes_ = {};
};

// The length of the text in a fixed buffer of size bytes: up to its NUL, or the whole buffer.
std::size_t TextLength(const char* buffer, std::size_t size);
