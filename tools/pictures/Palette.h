#pragma once
#include "Image.h"
#include "Maths.h"

namespace pictures {

// A ramp of one hue: level 0 near black, 0.5 the full colour, 1 near white.
inline Rgb Tone(double hue, double level) {
    level = Clamp(level, 0, 1);
    if (level < 0.5) {
        const double t = level / 0.5;
        return FromHsv(hue, Mix(0.95, 0.88, t), Mix(0.12, 0.9, t));
    }
    const double t = (level - 0.5) / 0.5;
    return FromHsv(hue, Mix(0.88, 0.08, t), Mix(0.9, 1.0, t));
}

}  // namespace pictures
