/*
 * Computes contrast from linear-light luminances and blends a translucent colour over an opaque
 * one.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace wp::content {
namespace {

// Undoes the sRGB transfer curve; expects a channel from 0 to 1.
double Channel(float c) {
    const double v = c;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgba& c) {
    return 0.2126 * Channel(c[0]) + 0.7152 * Channel(c[1]) + 0.0722 * Channel(c[2]);
}

}  // namespace

double ContrastRatio(const Rgba& a, const Rgba& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The order of the arguments does not matter; black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgba Over(const Rgba& top, const Rgba& bottom) {
    const float a = top[3];
    return {top[0] * a + bottom[0] * (1 - a), top[1] * a + bottom[1] * (1 - a),
            top[2] * a + bottom[2] * (1 - a), 1.0f};
}

}  // namespace wp::content
