#pragma once
// A colour as four floats (red, green, blue, alpha), each in 0..1.

namespace wp {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
};

}  // namespace wp
