#pragma once
#include <cstdint>
#include <vector>

namespace pictures {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// A true-colour picture, top row first.
class RgbImage {
public:
    RgbImage(int width, int height, Rgb fill = {}) : width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width) * height, fill) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// A picture of palette indexes, top row first, with its palette.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indexes;
};

// Colours from hue (degrees), saturation and value (0..1), and blends of colours.
Rgb FromHsv(double hue, double saturation, double value);
Rgb Blend(Rgb a, Rgb b, double t);  // t = 0 gives a
Rgb FromHex(std::uint32_t rgb);     // 0xRRGGBB

}  // namespace pictures
