#pragma once
// The interpolation helpers of hand-written animations. Lerp lands exactly on `to` at t = 1,
// so a loop "while elapsed <= duration" ends on its target and never a rounding step short.

#include "core/Color.h"
#include "platform/engine/Geometry.h"

#include <algorithm>

namespace wp {

// t clamped to 0..1.
inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// from + (to - from) * t, written so that t = 1 gives `to` and t = 0 gives `from` exactly.
inline float Lerp(float from, float to, float t) { return from * (1.0f - t) + to * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// 3c^2 - 2c^3 with c = t clamped to 0..1: a smooth start and stop.
inline float SmoothStep(float t) {
    const float c = Clamp01(t);
    return c * c * (3.0f - 2.0f * c);
}

// 1 - (1 - t)^3 with t clamped to 0..1: fast start, soft landing.
inline float EaseOutCubic(float t) {
    const float u = 1.0f - Clamp01(t);
    return 1.0f - u * u * u;
}

}  // namespace wp
