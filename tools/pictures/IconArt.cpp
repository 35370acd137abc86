#include "IconArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Raster.h"

namespace pictures {

namespace {

constexpr double kDesign = 32;  // the shapes' coordinates: a 32-unit square

struct Piece {
    Shape shape;
    Rgb colour;
};

// A cut diamond seen from the side, lit from the upper left, in a dark outline of about one
// pixel at every size (a little more at the largest).
std::vector<Piece> Diamond(int size) {
    auto at = [](double x, double y) { return Point{x, y}; };
    const Point g0 = at(1.5, 12), g1 = at(9, 12), g2 = at(16, 12), g3 = at(23, 12), g4 = at(30.5, 12);
    const Point t0 = at(8.5, 4), tm = at(16, 4), t1 = at(23.5, 4), culet = at(16, 30);
    const double units = kDesign / size;  // design units a pixel
    const double outline = std::max(0.9, size / 48.0) * units;
    const Rgb ink = FromHex(0x0C1A3C), white = FromHex(0xF2FCFF), aqua = FromHex(0x46D2F0),
              teal = FromHex(0x1E8CB4), blue = FromHex(0x2864DC), navy = FromHex(0x1C3C8C);
    return {
        {Grow(Polygon({g0, t0, t1, g4, culet}), outline), ink},
        {Polygon({g0, t0, g1}), aqua},   {Polygon({t0, g1, g2}), white},
        {Polygon({t0, g2, tm}), aqua},   {Polygon({tm, g2, t1}), teal},
        {Polygon({t1, g2, g3}), aqua},   {Polygon({t1, g3, g4}), blue},
        {Polygon({g0, g1, culet}), teal}, {Polygon({g1, g2, culet}), aqua},
        {Polygon({g2, g3, culet}), blue}, {Polygon({g3, g4, culet}), navy},
    };
}

// Each pixel sampled on a grid: its colour is the mean of the topmost pieces' colours at the
// samples, its alpha the share of samples any piece covers. Neighbouring facets then meet
// without a seam, and the edge against the background is smooth.
IconImage Render(int size) {
    const std::vector<Piece> pieces = Diamond(size);
    const int samples = size > 64 ? 4 : 8;  // a side
    const double units = kDesign / size;
    IconImage image;
    image.size = size;
    image.colours.assign(static_cast<std::size_t>(size) * size, Rgb{});
    image.alpha.assign(static_cast<std::size_t>(size) * size, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int covered = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    const double sx = (x + (i + 0.5) / samples) * units;
                    const double sy = (y + (j + 0.5) / samples) * units;
                    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
                        if (piece->shape.distance(sx, sy) >= 0) continue;
                        ++covered;
                        r += piece->colour.r;
                        g += piece->colour.g;
                        b += piece->colour.b;
                        break;
                    }
                }
            }
            if (covered == 0) continue;
            const std::size_t at = static_cast<std::size_t>(y) * size + x;
            const auto mean = [covered](int sum) { return static_cast<std::uint8_t>((sum + covered / 2) / covered); };
            image.colours[at] = {mean(r), mean(g), mean(b)};
            const int all = samples * samples;
            image.alpha[at] = static_cast<std::uint8_t>((covered * 255 + all / 2) / all);
        }
    }
    return image;
}

}  // namespace

Bytes DrawIcon() {
    std::vector<IconImage> images;
    for (int size : kIconSizes) images.push_back(Render(size));
    return IconFile(images);
}

}  // namespace pictures
