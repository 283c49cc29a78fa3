/*
 * Measures a rectangle that may be rotated or mirrored on screen, taking its bounds from the four
 * corners and its sides from the edge vectors.
 */
#include "platform/render/ScreenQuad.h"

#include <algorithm>
#include <cmath>

namespace wp {

SDL_FRect ScreenQuad::Bounds() const {
    const SDL_FPoint corners[] = {At(0, 0), At(1, 0), At(0, 1), At(1, 1)};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const SDL_FPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Rotation leaves the length unchanged: across (3, 4) gives 5.
float ScreenQuad::Width() const { return std::hypot(across.x, across.y); }
float ScreenQuad::Height() const { return std::hypot(down.x, down.y); }

}  // namespace wp
