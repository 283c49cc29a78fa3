#pragma once
// The scene's orthographic camera: it looks at the world's origin, shows 2 x 5 world units of
// height and the window's aspect of width, and maps world points to window pixels.

#include "platform/engine/Geometry.h"

namespace wp {

class Camera {
public:
    static constexpr float kOrthographicHalfHeight = 5.0f;

    // The half-height of the view in world units (5).
    float OrthographicSize() const { return kOrthographicHalfHeight; }
    // Width over height of the window.
    float Aspect() const { return _windowSize.x / _windowSize.y; }
    // The window's size in pixels.
    Vec2 WindowSize() const { return _windowSize; }
    // Window pixels per world unit.
    float PixelsPerWorldUnit() const { return _windowSize.y / (2.0f * kOrthographicHalfHeight); }
    // A world point in window pixels (origin top-left, y down).
    Vec2 WorldToWindow(Vec2 world) const;
    // A window pixel in world space (z = 0).
    Vec2 WindowToWorld(Vec2 windowPixel) const;
    // A screen point in pixels measured from the bottom-left corner (y up) in world space.
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return WindowToWorld({screenPoint.x, _windowSize.y - screenPoint.y}); }
    // World space to window pixels as an affine map.
    Affine2 WorldToWindowMatrix() const;

    // Called by the scene when the window changes size (pixels, both at least 1).
    void SetWindowSize(Vec2 size);

private:
    Vec2 _windowSize{1080.0f, 1920.0f};
};

}  // namespace wp
