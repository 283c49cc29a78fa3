/*
 * Tests the reference rectangle's shape once and shrinks the node if it is narrow; waking and
 * GetScale both lead to the same guarded Calculate.
 */
#include "ui/NarrowDeviceAdjust.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"

namespace wp {

void NarrowDeviceAdjust::RemapReferences(const CloneMap& map) { map.Remap(_deviceRect); }

void NarrowDeviceAdjust::Calculate() {
    if (_scaleIsCalculated || !_deviceRect || !HasNode()) {
        return;
    }
    const Vec2 size = _deviceRect->Size();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return;  // not laid out yet (or a zero-sized window): nothing to compare
    }
    const float ratio = size.x / size.y;
    // 1080 x 1920 gives 0.5625 and stays as it is; 1080 x 2400 gives 0.45 and shrinks.
    if (static_cast<double>(ratio) < NARROW_RATIO) {
        Node& node = GetNode();
        _scale = node.LocalScale() * scalCoefficent;
        node.SetLocalScale(_scale);
    }
    // Set for wide displays too, where `_scale` keeps its initial value.
    _scaleIsCalculated = true;
}

Vec3 NarrowDeviceAdjust::GetScale() {
    if (!_scaleIsCalculated) {
        Calculate();
    }
    return _scale;
}

}  // namespace wp
