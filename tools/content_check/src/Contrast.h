#pragma once
// Colour arithmetic of the readability checks: relative luminance and contrast ratio.

#include <array>

namespace wp::content {

using Rgba = std::array<float, 4>;

// Contrast ratio of two opaque colours, from 1 (equal) to 21 (black on white).
double ContrastRatio(const Rgba& a, const Rgba& b);

// `top` painted with its alpha over the opaque colour `bottom`.
Rgba Over(const Rgba& top, const Rgba& bottom);

}  // namespace wp::content
