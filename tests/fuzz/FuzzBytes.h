#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Reads a fuzz input front to back. Past its end every read gives zeros or nothing, so any
// input decodes to something.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // Two bytes, low first, as a number below limit (limit > 0).
    std::uint32_t Below(std::uint32_t limit) {
        const std::uint32_t low = Byte();
        return (low | (std::uint32_t{Byte()} << 8)) % limit;
    }

    std::uint32_t Word32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
        return value;
    }

    std::uint64_t Word64() {
        const std::uint64_t low = Word32();
        return low | (std::uint64_t{Word32()} << 32);
    }

    // Up to count bytes; fewer at the end of the input.
    std::string Take(std::size_t count) {
        const std::size_t n = count < size_ - at_ ? count : size_ - at_;
        std::string bytes(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
