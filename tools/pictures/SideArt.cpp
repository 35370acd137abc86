/*
 * Paints one fixed scene from back to front: sky, stars, hills, title, large gem and three small
 * emblems, all into a single image. Antialiased edges create in-between colours, so the last step
 * maps the whole image back onto the fixed palette. The sky is written in exact palette colours
 * and passes through that step unchanged where nothing covers it. Star positions come from a fixed
 * seed, so each call draws the same picture.
 */
#include "SideArt.h"

#include <array>
#include <cstdint>
#include <vector>

#include "Maths.h"
#include "Quantize.h"
#include "Raster.h"

namespace pictures {

namespace {

constexpr int kWidth = 259;
constexpr int kHeight = 444;

// The 26 colours: a dusk sky of 11 shades, then the colours of the title, the gem and the
// small pictures below it.
enum Colour : std::uint8_t {
    // The order must match SidePalette, because C uses these values as indexes. The sky shades
    // must also stay consecutive from 0, since Sky computes them by arithmetic.
    kSky0, kSky1, kSky2, kSky3, kSky4, kSky5, kSky6, kSky7, kSky8, kSky9, kSky10,
    kInk, kHill, kWhite, kStarLight,
    kGoldDark, kGold, kGoldLight,
    kGem0, kGem1, kGem2, kGem3,
    kRedDark, kRed,
    kGreenDark, kGreen,
};

const std::vector<Rgb>& SidePalette() {
    static const std::vector<Rgb> palette = {
        FromHex(0x0D1030), FromHex(0x151A45), FromHex(0x1E2358), FromHex(0x2A2A6A),
        FromHex(0x3A2F78), FromHex(0x4D3484), FromHex(0x62398C), FromHex(0x7B3F8E),
        FromHex(0x96478A), FromHex(0xB25382), FromHex(0xCC6478),
        FromHex(0x07081A), FromHex(0x140F30), FromHex(0xFFFFFF), FromHex(0xFFF3B0),
        FromHex(0x8A5A10), FromHex(0xE0A020), FromHex(0xFFD860),
        FromHex(0x0B3A6E), FromHex(0x1F78C8), FromHex(0x4FC0F0), FromHex(0xB8F0FF),
        FromHex(0xA01830), FromHex(0xF04A5A),
        FromHex(0x1A7A3A), FromHex(0x4CD070),
    };
    return palette;
}

Rgb C(Colour c) { return SidePalette()[c]; }

Paint Solid(Colour c) {
    const Rgb rgb = C(c);
    return [rgb](double, double) { return rgb; };
}

// The sky, already in palette colours: shades ordered-dithered into each other from top to bottom.
void Sky(RgbImage& image) {
    static constexpr std::array<int, 16> kBayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    for (int y = 0; y < kHeight; ++y) {
        // The row is squeezed into 0.04 to 0.96 before Smooth, then scaled to a fractional shade
        // number.
        const double position = Smooth(y / static_cast<double>(kHeight - 1) * 0.92 + 0.04) * kSky10;
        for (int x = 0; x < kWidth; ++x) {
            const double threshold = (kBayer[(y % 4) * 4 + x % 4] + 0.5) / 16;
            int shade = static_cast<int>(position);
            // The fraction decides how many pixels of each 4 x 4 cell take the next shade. At
            // position 3.25, four of the sixteen thresholds lie below 0.25, so a quarter of the
            // pixels get shade 4.
            if (position - shade > threshold) ++shade;
            // The cap matters because the entry after kSky10 is kInk, not another shade.
            image.at(x, y) = C(static_cast<Colour>(shade > kSky10 ? kSky10 : shade));
        }
    }
}

void Stars(Painter& p) {
    std::uint32_t seed = 20240613;
    auto next = [&seed](int range) {
        // Unsigned arithmetic wraps by definition, which keeps the sequence the same on every
        // platform.
        seed = seed * 1103515245u + 12345u;
        // Drops the low eight bits, which repeat with short periods in a generator of this kind.
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 70; ++i) {
        // The draws happen in a set order, x, y, then kind. Adding or moving a call to next
        // changes all the stars after it.
        const double x = next(kWidth) + 0.5, y = next(300) + 0.5;
        const int kind = next(10);
        // Of the ten kinds, six give dots, three give small stars and one gives a large star.
        if (kind < 6) {
            p.Fill(Circle(x, y, 0.7), C(kind < 3 ? kStarLight : kWhite));
        } else if (kind < 9) {
            p.Fill(Star(x, y, 3.5, 0.8, 4, 0), C(kStarLight));
        } else {
            p.Fill(Star(x, y, 6, 1.1, 4, 0), C(kWhite));
        }
    }
}

// The word TAMO in bold gold strokes.
void Title(Painter& p) {
    const double top = 26, bottom = 86, width = 46, r = 6.5;
    std::vector<Shape> strokes;
    auto stroke = [&](double x0, double y0, double x1, double y1) {
        // Strokes are round-ended and 2 * r thick, so the end points below are set in by r to keep
        // each letter inside its box.
        strokes.push_back(Capsule({x0, y0}, {x1, y1}, r));
    };
    double x = 24;
    stroke(x + r, top + r, x + width - r, top + r);  // T
    stroke(x + width / 2, top + r, x + width / 2, bottom - r);
    x += width + 9;
    stroke(x + r, bottom - r, x + width / 2, top + r);  // A
    stroke(x + width / 2, top + r, x + width - r, bottom - r);
    stroke(x + 14, top + 40, x + width - 14, top + 40);
    x += width + 9;
    stroke(x + r, bottom - r, x + r, top + r);  // M
    stroke(x + r, top + r, x + width / 2, top + 32);
    stroke(x + width / 2, top + 32, x + width - r, top + r);
    stroke(x + width - r, top + r, x + width - r, bottom - r);
    x += width + 9;
    const double oy = (top + bottom) / 2;  // O
    // The hole is 2 * r smaller in each radius, 10 by 17 inside 23 by 30, so the ring is as thick
    // as the strokes at its sides, top and bottom.
    strokes.push_back(Subtract(Ellipse(x + width / 2, oy, width / 2, (bottom - top) / 2),
                               Ellipse(x + width / 2, oy, width / 2 - 2 * r, (bottom - top) / 2 - 2 * r)));
    // Joining the strokes first lets Grow outline the word as a whole; outlining them one by one
    // would leave dark lines where they cross.
    Shape word = strokes[0];
    for (std::size_t i = 1; i < strokes.size(); ++i) word = Union(word, strokes[i]);
    // The shadow is the same outline moved by (3, 4), drawn before the outline that partly covers
    // it.
    p.Fill(Grow(Transform(word, {0, 0}, 1, 1, 0, 3, 4), 2.5), C(kInk));
    p.Fill(Grow(word, 2.5), C(kInk));
    p.Fill(word, [](double, double y) { return C(y < 50 ? kGoldLight : (y < 74 ? kGold : kGoldDark)); });
    // A highlight band from y = 30.8 to 35.2, kept within the letters.
    p.Fill(Intersect(word, RoundBox(129, 33, 120, 2.2, 0)), C(kWhite), 1);
}

// Angle 0 points up and angles grow clockwise on screen.
Point Polar(double cx, double cy, double r, double angle) {
    return {cx + r * Sin(angle), cy - r * Cos(angle)};
}

// A large brilliant-cut gem seen from above, lit from the upper left.
void Gem(Painter& p, double cx, double cy, double outer, double table) {
    std::vector<Point> rim, top;
    // The two rings are half a step apart, so each table corner faces the middle of a rim edge.
    for (int k = 0; k < 8; ++k) {
        rim.push_back(Polar(cx, cy, outer, Radians(22.5 + 45 * k)));
        top.push_back(Polar(cx, cy, table, Radians(45 * k)));
    }
    const Shape body = Polygon(rim);
    p.Fill(Grow(Transform(body, {cx, cy}, 1, 1, 0, 5, 7), 3), C(kInk));
    p.Fill(Grow(body, 3.5), C(kInk));
    // Each sector's first facet is as bright as it faces the upper left; its second one shade darker.
    const Colour ramp[4] = {kGem0, kGem1, kGem2, kGem3};
    for (int k = 0; k < 8; ++k) {
        // Brightest at k = 7, where the angle reaches 360 and the sector faces the upper left;
        // darkest at k = 3. lit * 3 + 0.5 then stays within 0.5 to 3.5, so level is a valid ramp
        // index.
        const double lit = 0.5 + 0.5 * Cos(Radians(45 * k + 45));
        const int level = static_cast<int>(lit * 3 + 0.5);
        // (k + 7) % 8 is the previous corner without a negative index at k = 0.
        p.Fill(Polygon({top[k], rim[(k + 7) % 8], rim[k]}), C(ramp[level]));
        p.Fill(Polygon({top[k], rim[k], top[(k + 1) % 8]}), C(ramp[level > 0 ? level - 1 : 0]));
    }
    p.Fill(Polygon(top), [&](double x, double y) {
        return C((x - cx) + (y - cy) < -table * 0.4 ? kGem3 : kGem2);
    });
    // The edges wait until all facets are filled; otherwise later facets would cover half of each
    // line.
    for (int k = 0; k < 8; ++k) {
        p.Fill(Capsule(top[k], top[(k + 1) % 8], 0.8), C(kGem3));
        p.Fill(Capsule(top[k], rim[k], 0.7), C(kGem0));
        p.Fill(Capsule(top[k], rim[(k + 7) % 8], 0.7), C(kGem3));
    }
    p.Fill(Star(cx - outer * 0.42, cy - outer * 0.48, 16, 2.6, 4, 0), C(kWhite));
    p.Fill(Star(cx + outer * 0.55, cy + outer * 0.35, 9, 1.8, 4, 0), C(kWhite));
}

void Orb(Painter& p, double cx, double cy, double r) {
    const Shape ball = Circle(cx, cy, r);
    p.Fill(Grow(ball, 2.5), C(kInk));
    p.Fill(ball, Solid(kRedDark));
    // The bright disc is shifted to the upper left and reaches slightly past the ball, so it is
    // clipped. What it leaves bare forms the dark crescent at the lower right.
    p.Fill(Intersect(Circle(cx - r * 0.18, cy - r * 0.2, r * 0.78), ball), C(kRed));
    p.Fill(Ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.26, r * 0.16), C(kWhite));
}

void Tile(Painter& p, double cx, double cy, double half) {
    const Shape tile = RoundBox(cx, cy, half, half, half * 0.3);
    p.Fill(Grow(tile, 2.5), C(kInk));
    p.Fill(tile, Solid(kGreenDark));
    // The face is 4 smaller on each side and raised by 1.5, which leaves a rim of 2.5 at the top
    // and 5.5 at the bottom.
    p.Fill(RoundBox(cx, cy - 1.5, half - 4, half - 4, half * 0.22), C(kGreen));
    const Shape star = Star(cx, cy - 0.5, half * 0.68, half * 0.28, 5, 0);
    p.Fill(Grow(star, 1.5), C(kGreenDark));
    p.Fill(star, C(kWhite));
}

void GoldStar(Painter& p, double cx, double cy, double r) {
    const Shape star = Star(cx, cy, r, r * 0.45, 5, Radians(10));
    p.Fill(Grow(star, 2.5), C(kInk));
    // Lit from the upper left: the far half of each point is in shade.
    p.Fill(star, [cx, cy](double x, double y) { return C((x - cx) + (y - cy) < 0 ? kGoldLight : kGold); });
}

void Hills(Painter& p) {
    // The ellipses are centred below the bottom edge at 444, so only their tops show; this one
    // peaks at y = 400.
    p.Fill(Ellipse(50, 470, 150, 70), C(kHill));
    p.Fill(Ellipse(230, 480, 140, 72), C(kInk));
    p.Fill(Ellipse(130, 505, 200, 70), C(kInk));
    // Taking away the same ellipse moved down by 2 leaves a thin lit line along the crest, which
    // the box limits to part of the hill.
    p.Fill(Intersect(Subtract(Ellipse(50, 470, 150, 70), Ellipse(50, 472, 150, 70)),
                     RoundBox(40, 405, 80, 10, 0)),
           C(kSky8));
}

}  // namespace

IndexedImage DrawSidePicture() {
    RgbImage image(kWidth, kHeight);
    Sky(image);
    Painter p(image, 0, 0, kWidth, kHeight);
    Stars(p);
    Hills(p);
    Title(p);
    Gem(p, 129, 210, 76, 40);
    Orb(p, 62, 348, 23);
    Tile(p, 129, 350, 24);
    GoldStar(p, 197, 348, 27);
    return MapToPalette(image, SidePalette(), 0);
}

}  // namespace pictures
