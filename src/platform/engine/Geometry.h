#pragma once
// The small value types of the scene: two- and three-component vectors, rectangles, the 2D
// affine transform of the tree and a rectangle as it lands in the window.

#include <cmath>

namespace wp {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // The length of the vector.
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // The x and y components.
    Vec2 XY() const { return {x, y}; }
};

// An axis-aligned rectangle: its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const Rect&, const Rect&) = default;
    // Whether `p` lies inside, edges included.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The centre point.
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// The 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty) used for world transforms.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    // Applies the map to a point.
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for directions and distances).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2 operator*(const Affine2& inner) const;
    // Whether the map can be inverted (false for a zero scale, which flattens everything).
    bool IsInvertible() const;
    // The inverse map; the identity when the map is singular (a zero scale).
    Affine2 Inverse() const;
    // Translation, then rotation by `degrees` counter-clockwise, then scale.
    static Affine2 TRS(Vec2 translation, float degrees, Vec2 scale);
};

// A rectangle as it lands in the window, in pixels with y growing downwards: its top-left
// corner and the vectors along its width and its height, so that scale and rotation are kept.
struct WindowQuad {
    Vec2 origin;  // top-left corner
    Vec2 across;  // top-left to top-right
    Vec2 down;    // top-left to bottom-left
    // The point at fractions (u, v) of the width and height; (0, 0) is the top-left corner.
    Vec2 At(float u, float v) const { return origin + across * u + down * v; }
    // The axis-aligned bounds, as a Rect whose (x, y) is the top-left corner in window pixels.
    Rect Bounds() const;
};

}  // namespace wp
