#pragma once
// Test helper: the contrast ratio of readable text (sRGB relative luminance), and colours
// painted over each other.

#include "core/Color.h"

#include <algorithm>
#include <cmath>

namespace wp::test {

// Relative luminance of an opaque colour.
inline double Luminance(Color c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// From 1 (the same) to 21 (black on white).
inline double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` with its alpha over the opaque `bottom`.
inline Color Over(Color top, Color bottom) {
    const auto mix = [&](float t, float b) { return t * top.a + b * (1.0f - top.a); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 1.0f};
}

}  // namespace wp::test
