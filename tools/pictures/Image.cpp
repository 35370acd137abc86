/*
 * Makes and mixes 8-bit colours with floating-point arithmetic. FromHsv computes channels in 0..1
 * and lets Channel clamp and round them, Blend clamps its weight and rounds between two colours,
 * and FromHex only splits a packed number.
 */
#include "Image.h"

#include <cmath>

#include "Maths.h"

namespace pictures {

namespace {
std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(Clamp(v, 0, 1) * 255 + 0.5); }
}  // namespace

Rgb FromHsv(double hue, double saturation, double value) {
    // Wraps the hue into one turn and counts it in sixths: -30 becomes 330, so h is 5.5 and the
    // sector 5.
    const double h = (hue - 360 * std::floor(hue / 360)) / 60;
    // A tiny negative hue can round to a full 360, which makes h 6; the remainder takes it back to
    // sector 0.
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    double r = value, g = t, b = p;
    switch (sector) {
    case 0: r = value; g = t; b = p; break;
    case 1: r = q; g = value; b = p; break;
    case 2: r = p; g = value; b = t; break;
    case 3: r = p; g = q; b = value; break;
    case 4: r = t; g = p; b = value; break;
    default: r = value; g = p; b = q; break;
    }
    return {Channel(r), Channel(g), Channel(b)};
}

Rgb Blend(Rgb a, Rgb b, double t) {
    t = Clamp(t, 0, 1);
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::floor(x + (y - x) * t + 0.5));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Rgb FromHex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

}  // namespace pictures
