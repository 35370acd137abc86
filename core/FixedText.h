#pragma once
#include <cstddef>
#include <string>

// first followed directly by second into destination (size bytes with the NUL); false,
// destination unchanged, when the whole does not fit. destination may be first itself.
bool JoinText(char* destination, std::size_t size, const char* first, const char* second);

// source into destination (size bytes with the NUL); false, destination unchanged, when it
// does not fit.
bool CopyText(const std::string& source, char* destination, std::size_t size);

// The length of the text in a fixed buffer of size bytes: up to its NUL, or the whole buffer.
std::size_t TextLength(const char* buffer, std::size_t size);
