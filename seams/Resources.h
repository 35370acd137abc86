#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct ByteView {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// The program's own embedded resources.
class Resources {
public:
    virtual ~Resources() = default;
    // The bitmap resource's bytes (information header, palette, pixels); empty when missing. The
    // view lasts until the next call.
    virtual ByteView Bitmap(int number) = 0;
    // A string resource as UTF-8; empty when missing.
    virtual std::string String(int number) = 0;
};
