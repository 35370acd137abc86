#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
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

// Writes what FuzzBytes reads, call for call: the seeds of a corpus are made with it.
class FuzzBytesWriter {
public:
    void Byte(std::uint8_t value) { bytes_ += static_cast<char>(value); }

    // A number that Below(limit) reads back as value (value < limit).
    void Below(std::uint32_t value, std::uint32_t limit) {
        Require(value < limit);
        Byte(static_cast<std::uint8_t>(value));
        Byte(static_cast<std::uint8_t>(value >> 8));
    }

    void Word32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }

    void Word64(std::uint64_t value) {
        Word32(static_cast<std::uint32_t>(value));
        Word32(static_cast<std::uint32_t>(value >> 32));
    }

    // A byte that the reader takes modulo limit (limit at most 256) as value.
    void Modulo(std::size_t value, std::size_t limit) {
        Require(value < limit);
        Byte(static_cast<std::uint8_t>(value));
    }

    // What Take reads after a length byte taken modulo limit.
    void Literal(const std::string& bytes, std::size_t limit) {
        Modulo(bytes.size(), limit);
        bytes_ += bytes;
    }

    void Put(const std::string& bytes) { bytes_ += bytes; }

    const std::string& bytes() const { return bytes_; }

private:
    // A value the reader would take as another one would make a seed of some other world.
    static void Require(bool fits) {
        if (!fits) throw std::length_error("a seed value out of the reader's range");
    }

    std::string bytes_;
};
