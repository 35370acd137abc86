#pragma once

// The single-precision value nearest to 1/84 (bits 0x3C430C31).
constexpr float kPictureShare = 0.011904762f;

// The bar's share after n finished pictures, given the share before: n × 1/84 rounded to single
// precision below 82, 0 at 82, and the share before from 83 on.
constexpr float NextProgressFraction(int n, float before) {
    if (n < 82) return static_cast<float>(n) * kPictureShare;
    if (n == 82) return 0.0f;
    return before;
}
