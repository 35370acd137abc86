#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

constexpr std::uint32_t kLargestChunk = 1u << 30;  // bytes for one call of the system's read or write
constexpr std::uint32_t kDiskFullError = 112;      // the system's code for a full disk

// One call of the system's write: up to count bytes; sets written to what it took and returns 0
// or the system's error code.
using WriteSome = std::function<std::uint32_t(const void* data, std::uint32_t count, std::uint32_t& written)>;

// Writes all count bytes in calls of at most kLargestChunk: 0, the first call's error, or
// kDiskFullError as soon as a call succeeds with fewer bytes than it was given (calling again
// may loop on a full disk).
std::uint32_t WriteAll(const void* data, std::size_t count, const WriteSome& writeSome);
