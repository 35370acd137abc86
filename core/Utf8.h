#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The program's text outside the language tables is UTF-8; the system's is UTF-16.

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD. For texts only shown or logged.
std::string Utf16ToUtf8(const std::u16string& text);
// UTF-16 to UTF-8 exactly; false, out unchanged, on an unpaired surrogate, since a substitute
// would name another key, folder or file.
bool Utf16ToUtf8Exact(const std::u16string& text, std::string& out);

// UTF-8 to UTF-16; a byte that starts no valid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

// The length of a UTF-8 text in UTF-16 units, as the system counts characters.
std::size_t Utf16Length(const std::string& text);

// UTF-16 little-endian bytes, as the registry stores text, to UTF-8 exactly; an odd last byte
// belongs to no character. False, out unchanged, on an unpaired surrogate.
bool Utf16BytesToUtf8(const std::uint8_t* data, std::size_t size, std::string& out);
