/*
 * Builds, chains and inverts the affine maps and bounds a window quad. Inverse asks IsInvertible
 * before it divides by the determinant.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <numbers>

namespace wp {

Affine2 Affine2::operator*(const Affine2& m) const {
    return {a * m.a + c * m.b,      b * m.a + d * m.b,      a * m.c + c * m.d,
            b * m.c + d * m.d,      a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

bool Affine2::IsInvertible() const {
    const float det = a * d - b * c;
    // An overflowed or NaN determinant counts as singular too.
    return det != 0.0f && std::isfinite(det);
}

Affine2 Affine2::Inverse() const {
    if (!IsInvertible()) {
        return {};
    }
    const float det = a * d - b * c;
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // Undoes the translation through the inverted linear part: with scale 2 and tx 10, r.a is 0.5
    // and r.tx is -5, so 3 maps to 16 and back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::TRS(Vec2 t, float degrees, Vec2 s) {
    float cs = 1.0f;
    float sn = 0.0f;
    // Without rotation the exact 1 and 0 stay, free of rounding.
    if (degrees != 0.0f) {
        const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Rect WindowQuad::Bounds() const {
    // All four corners count, as rotation can make any of them the extreme.
    const Vec2 p[4] = {origin, origin + across, origin + down, origin + across + down};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace wp
