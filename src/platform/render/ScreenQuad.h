#pragma once
// A rectangle as it lands on the screen: its top-left corner and the pixel vectors along its
// width and its height, so that any scale and rotation of the tree is included.

#include <SDL_rect.h>

namespace wp {

struct ScreenQuad {
    SDL_FPoint origin{0.0f, 0.0f};  // the top-left corner, in window pixels
    SDL_FPoint across{0.0f, 0.0f};  // from the top-left to the top-right corner
    SDL_FPoint down{0.0f, 0.0f};    // from the top-left to the bottom-left corner

    // The point at the fractions (u, v) of the width and height; (0, 0) is the top-left corner.
    SDL_FPoint At(float u, float v) const {
        return {origin.x + across.x * u + down.x * v, origin.y + across.y * u + down.y * v};
    }
    // Whether the rectangle is neither rotated nor mirrored, so plain copies can draw it.
    bool IsUpright() const { return across.y == 0.0f && down.x == 0.0f && across.x >= 0.0f && down.y >= 0.0f; }
    // The axis-aligned bounds of the rectangle.
    SDL_FRect Bounds() const;
    // The width and height in pixels.
    float Width() const;
    float Height() const;
};

}  // namespace wp
