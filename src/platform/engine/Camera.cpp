/*
 * Maps world units to window pixels and back through one matrix and its inverse.
 */
#include "platform/engine/Camera.h"

#include <algorithm>

namespace wp {

void Camera::SetWindowSize(Vec2 size) { _windowSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

Affine2 Camera::WorldToWindowMatrix() const {
    const float ppu = PixelsPerWorldUnit();
    // y is negated because window pixels count downwards. At 1080 x 1920 the scale is 192, so
    // world (1, 1) lands on (732, 768).
    return {ppu, 0.0f, 0.0f, -ppu, _windowSize.x * 0.5f, _windowSize.y * 0.5f};
}

Vec2 Camera::WorldToWindow(Vec2 world) const { return WorldToWindowMatrix().Apply(world); }

Vec2 Camera::WindowToWorld(Vec2 windowPixel) const { return WorldToWindowMatrix().Inverse().Apply(windowPixel); }

}  // namespace wp
