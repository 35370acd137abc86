#include "Maths.h"

namespace pictures {

double Sin(double angle) {
    // Reduce to [-pi, pi], then to [-pi/2, pi/2], where the series converges fast.
    const double turns = std::floor(angle / (2 * kPi) + 0.5);
    double x = angle - turns * (2 * kPi);
    if (x > kPi / 2) x = kPi - x;
    if (x < -kPi / 2) x = -kPi - x;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 11; ++n) {
        term = -term * x2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

}  // namespace pictures
