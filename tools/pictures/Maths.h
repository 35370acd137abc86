#pragma once
// Arithmetic for the picture generator that gives the same bits on every IEEE platform: only
// +, -, *, / and sqrt, which are correctly rounded, and no library transcendental functions.
#include <cmath>

namespace pictures {

constexpr double kPi = 3.14159265358979323846;

double Sin(double angle);
inline double Cos(double angle) { return Sin(angle + kPi / 2); }
inline double Radians(double degrees) { return degrees * (kPi / 180); }

inline double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }
inline double Length(double x, double y) { return std::sqrt(x * x + y * y); }
inline double Smooth(double t) { t = Clamp(t, 0, 1); return t * t * (3 - 2 * t); }
inline double Power(double base, int exponent) {
    double result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

}  // namespace pictures
