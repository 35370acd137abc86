#include "core/FixedText.h"

#include <cstring>

bool JoinText(char* destination, std::size_t size, const char* first, const char* second) {
    const std::size_t firstLength = std::strlen(first);
    const std::size_t secondLength = std::strlen(second);
    if (firstLength + secondLength >= size) return false;
    std::memmove(destination, first, firstLength);
    std::memmove(destination + firstLength, second, secondLength + 1);
    return true;
}

bool CopyText(const std::string& source, char* destination, std::size_t size) {
    if (source.size() >= size) return false;
    std::memcpy(destination, source.c_str(), source.size() + 1);
    return true;
}

std::size_t TextLength(const char* buffer, std::size_t size) {
    const void* end = std::memchr(buffer, '\0', size);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - buffer) : size;
}
