/*
 * Holds pictures as rows of RGB pixels, makes new ones from them and measures them against each
 * other. Crop, Repeated and Stretched return a new Image and leave the source alone. BoxOf does
 * the search for InkBox and DarkBox, and ColumnShapes applies the same test for dark pixels to a
 * cropped part. At does not check its coordinates, so the functions that take an area clip it or
 * ask Contains before they read.
 */
#include "tests/wine/e2e/lib/Image.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/wine/e2e/lib/Text.h"

std::string Box::Text() const {
    if (none) return "none";
    return std::to_string(left) + "," + std::to_string(top) + " to " + std::to_string(right) + "," +
           std::to_string(bottom);
}

bool Image::Contains(const Area& area) const {
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.x + area.width <= width_ &&
           area.y + area.height <= height_;
}

// Clamps both corners, so an area with x -5 and width 20 in a picture 10 wide gives columns 0 to
// 9, and one wholly outside gives an empty image.
Image Image::Crop(const Area& area) const {
    const int left = std::clamp(area.x, 0, width_), top = std::clamp(area.y, 0, height_);
    const int right = std::clamp(area.x + area.width, left, width_);
    const int bottom = std::clamp(area.y + area.height, top, height_);
    Image part(right - left, bottom - top);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) part.At(x - left, y - top) = At(x, y);
    return part;
}

Image Image::Repeated(int factor) const {
    Image out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) out.At(x, y) = At(x / factor, y / factor);
    return out;
}

Image Image::Stretched(int width, int height) const {
    Image out(width, height);
    // With no pixels to read, the result is a black picture of the size asked for.
    if (Empty()) return out;
    for (int y = 0; y < height; ++y) {
        // Maps pixel centres. From 2 rows to 4 they fall at -0.25, 0.25, 0.75 and 1.25, clamped to
        // 0, 0.25, 0.75 and 1, so no row outside the source is read.
        const double sy = std::clamp((y + 0.5) * height_ / height - 0.5, 0.0, height_ - 1.0);
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, height_ - 1);
        const double fy = sy - y0;
        for (int x = 0; x < width; ++x) {
            const double sx = std::clamp((x + 0.5) * width_ / width - 0.5, 0.0, width_ - 1.0);
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, width_ - 1);
            const double fx = sx - x0;
            // Blends along x in the upper and the lower row, then between the two results by fy.
            auto mix = [&](std::uint8_t Rgb::*channel) {
                const double top = At(x0, y0).*channel * (1 - fx) + At(x1, y0).*channel * fx;
                const double bottom = At(x0, y1).*channel * (1 - fx) + At(x1, y1).*channel * fx;
                return static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            };
            out.At(x, y) = {mix(&Rgb::r), mix(&Rgb::g), mix(&Rgb::b)};
        }
    }
    return out;
}

// Two pixels (1,2,3) and (4,5,6) come out as 1 4 2 5 3 6.
std::string Image::Planar() const {
    std::string bytes;
    bytes.reserve(pixels_.size() * 3);
    for (std::uint8_t Rgb::*channel : {&Rgb::r, &Rgb::g, &Rgb::b})
        for (const Rgb& p : pixels_) bytes += static_cast<char>(p.*channel);
    return bytes;
}

bool Image::SaveBmp(const std::wstring& path) const {
    // A BMP row takes a multiple of 4 bytes: 5 pixels are 15 bytes and get 16. The spare bytes
    // stay zero, as the loop below overwrites only the colours.
    const int stride = (width_ * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width_;
    info.biHeight = height_;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = static_cast<DWORD>(stride) * height_;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    std::string row(static_cast<std::size_t>(stride), '\0');
    // A positive biHeight means that the bottom row comes first; each pixel is stored blue, green,
    // red.
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb p = At(x, y);
            row[3 * x] = static_cast<char>(p.b);
            row[3 * x + 1] = static_cast<char>(p.g);
            row[3 * x + 2] = static_cast<char>(p.r);
        }
        bytes += row;
    }
    return WriteWholeFile(path, bytes);
}

namespace {

template <typename Take>
Box BoxOf(const Image& image, const Area& area, Take take) {
    Box box;
    // Clips to the picture. An area outside gets a width or height of zero or less, so no pixel is
    // visited and the box stays none.
    const Area inside = {std::max(area.x, 0), std::max(area.y, 0),
                         std::min(area.x + area.width, image.Width()) - std::max(area.x, 0),
                         std::min(area.y + area.height, image.Height()) - std::max(area.y, 0)};
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        for (int x = inside.x; x < inside.x + inside.width; ++x) {
            if (!take(image.At(x, y))) continue;
            if (box.none) box = {false, x, y, x, y};
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// The weights add up to 1 and 127.5 is half of 255: pure red gives about 54 and is dark, pure
// green about 182 and is not.
bool Dark(const Rgb& p) { return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b < 127.5; }

}  // namespace

Box InkBox(const Image& image, const Area& area, Rgb colour) {
    return BoxOf(image, area, [&](const Rgb& p) { return p == colour; });
}

Box DarkBox(const Image& image, const Area& area) { return BoxOf(image, area, Dark); }

long Differing(const Image& image, const Area& area, const Image& other) {
    if (!image.Contains(area) || other.Width() < area.width || other.Height() < area.height) {
        return static_cast<long>(area.width) * area.height;
    }
    long count = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) count += image.At(area.x + x, area.y + y) != other.At(x, y);
    return count;
}

double RmsError(const Image& image, const Area& area, const Image& other) {
    // 1 is the largest error, so a picture that does not fit counts as fully different; a zero
    // width must not reach the division below.
    if (!image.Contains(area) || other.Width() < area.width || other.Height() < area.height || area.width == 0) return 1;
    double sum = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const Rgb a = image.At(area.x + x, area.y + y), b = other.At(x, y);
            for (double d : {a.r - b.r + 0.0, a.g - b.g + 0.0, a.b - b.b + 0.0}) sum += d * d;
        }
    }
    return std::sqrt(sum / (3.0 * area.width * area.height)) / 255.0;
}

// Collects each column's dark pattern in a set, so equal columns count once and blank ones not at
// all. The outline of a box gives two shapes: its solid sides, and the top and bottom edge between
// them.
int ColumnShapes(const Image& image, const Area& area) {
    std::set<std::vector<bool>> shapes;
    const Image part = image.Crop(area);
    for (int x = 0; x < part.Width(); ++x) {
        std::vector<bool> column(static_cast<std::size_t>(part.Height()));
        bool any = false;
        for (int y = 0; y < part.Height(); ++y) any |= column[y] = Dark(part.At(x, y));
        if (any) shapes.insert(column);
    }
    return static_cast<int>(shapes.size());
}

bool AllOf(const Image& image, const Area& area, Rgb colour) {
    // An area partly outside fails at once; an empty one within the picture passes, as it has no
    // pixel that could differ.
    if (!image.Contains(area)) return false;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (image.At(x, y) != colour) return false;
    return true;
}
