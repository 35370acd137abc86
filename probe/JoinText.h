#pragma once
#include <cstddef>

// first followed directly by second into destination (size bytes with the NUL); false,
// destination unchanged, when the whole does not fit. destination may be first itself.
bool JoinText(char* destination, std::size_t size, const char* first, const char* second);
