/*
 * Hands a buffer to the caller's write function in pieces of at most 1 GiB: 2.5 GiB takes three
 * calls, a zero count none, and that succeeds.
 */
#include "core/WriteAll.h"

#include <algorithm>

std::uint32_t WriteAll(const void* data, std::size_t count, const WriteSome& writeSome) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (count > 0) {
        const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(count, kLargestChunk));
        std::uint32_t written = 0;
        if (const std::uint32_t error = writeSome(bytes, chunk, written)) return error;
        if (written < chunk) return kDiskFullError;
        bytes += chunk;
        count -= chunk;
    }
    return 0;
}
