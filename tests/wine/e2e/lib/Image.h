#pragma once
// Pictures in memory: what a capture showed, what the resources say it must show, compared
// pixel by pixel. Coordinates are the picture's own, top row 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
constexpr Rgb kBlackRgb{0, 0, 0};
constexpr Rgb kWhiteRgb{255, 255, 255};
constexpr Rgb kRedRgb{255, 0, 0};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// The smallest box holding some pixels, edges included; none when there were none.
struct Box {
    bool none = true;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string Text() const;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    Rgb At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    Rgb& At(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    bool Contains(const Area& area) const;
    Image Crop(const Area& area) const;  // the part inside the picture
    // Nearest-neighbour repeat by a whole factor, or a bilinear stretch to width x height.
    Image Repeated(int factor) const;
    Image Stretched(int width, int height) const;
    // Planar bytes: every red value row by row, then green, then blue.
    std::string Planar() const;
    bool SaveBmp(const std::wstring& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

// Pixels of exactly this colour inside the area (coordinates of the picture).
Box InkBox(const Image& image, const Area& area, Rgb colour);
// Pixels darker than middle grey inside the area.
Box DarkBox(const Image& image, const Area& area);
// How many pixels of the area differ from the other picture's (placed at the area's corner);
// every pixel of the area when the other does not fit.
long Differing(const Image& image, const Area& area, const Image& other);
// The root mean square difference, 0 to 1, of the area against the other picture.
double RmsError(const Image& image, const Area& area, const Image& other);
// Columns of dark ink in the area that differ in shape: letters give many, missing-letter
// boxes few.
int ColumnShapes(const Image& image, const Area& area);
bool AllOf(const Image& image, const Area& area, Rgb colour);
