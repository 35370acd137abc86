/*
 * Measures both texts first, so a refused join has written nothing.
 */
#include "probe/JoinText.h"

#include <cstring>

bool JoinText(char* destination, std::size_t size, const char* first, const char* second) {
    const std::size_t firstLength = std::strlen(first);
    const std::size_t secondLength = std::strlen(second);
    // The sum leaves out the NUL: 3 and 4 characters need size 8.
    if (firstLength + secondLength >= size) return false;
    std::memmove(destination, first, firstLength);
    std::memmove(destination + firstLength, second, secondLength + 1);
    return true;
}
