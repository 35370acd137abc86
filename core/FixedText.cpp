/*
 * Measures text in a fixed buffer, reading no further than its size.
 */
#include "core/FixedText.h"

std::size_t TextLength(const char* buffer, std::size_t size) {
    const void* end = std::memchr(buffer, '\0', size);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - buffer) : size;
}
