#include "IconArt.h"

#include <vector>

#include "Raster.h"

namespace pictures {

namespace {

constexpr int kSize = 32;

// The standard 16-colour palette of icons.
const std::vector<Rgb>& IconPalette() {
    static const std::vector<Rgb> palette = {
        FromHex(0x000000), FromHex(0x800000), FromHex(0x008000), FromHex(0x808000),
        FromHex(0x000080), FromHex(0x800080), FromHex(0x008080), FromHex(0xC0C0C0),
        FromHex(0x808080), FromHex(0xFF0000), FromHex(0x00FF00), FromHex(0xFFFF00),
        FromHex(0x0000FF), FromHex(0xFF00FF), FromHex(0x00FFFF), FromHex(0xFFFFFF),
    };
    return palette;
}

enum Index : std::uint8_t { kBlack = 0, kNavy = 4, kTeal = 6, kBlue = 12, kAqua = 14, kWhite = 15 };

}  // namespace

Bytes DrawIcon() {
    // Hard-edged shapes, one palette colour each: drawn at full coverage only where a pixel's
    // centre is inside, so that no blend colour appears.
    auto at = [](double x, double y) { return Point{x, y}; };
    const Point g0 = at(1.5, 12), g1 = at(9, 12), g2 = at(16, 12), g3 = at(23, 12), g4 = at(30.5, 12);
    const Point t0 = at(8.5, 4), tm = at(16, 4), t1 = at(23.5, 4), culet = at(16, 30);
    struct Piece {
        Shape shape;
        Index colour;
    };
    // A cut diamond seen from the side, lit from the upper left.
    std::vector<Piece> pieces = {
        {Grow(Polygon({g0, t0, t1, g4, culet}), 1.0), kBlack},
        {Polygon({g0, t0, g1}), kAqua},   {Polygon({t0, g1, g2}), kWhite},
        {Polygon({t0, g2, tm}), kAqua},   {Polygon({tm, g2, t1}), kTeal},
        {Polygon({t1, g2, g3}), kAqua},   {Polygon({t1, g3, g4}), kBlue},
        {Polygon({g0, g1, culet}), kTeal}, {Polygon({g1, g2, culet}), kAqua},
        {Polygon({g2, g3, culet}), kBlue}, {Polygon({g3, g4, culet}), kNavy},
    };
    IndexedImage image;
    image.width = kSize;
    image.height = kSize;
    image.palette = IconPalette();
    image.indexes.assign(kSize * kSize, kBlack);
    std::vector<bool> transparent(kSize * kSize, true);
    for (const Piece& piece : pieces) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (piece.shape.distance(x + 0.5, y + 0.5) >= 0) continue;
                image.indexes[y * kSize + x] = piece.colour;
                transparent[y * kSize + x] = false;
            }
        }
    }
    return IconFile(image, transparent);
}

}  // namespace pictures
