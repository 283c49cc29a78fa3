/*
 * Scales a node to its parent's room during layout, then lets its height grow. Both start from the
 * size saved at the first fit, so refits do not compound.
 */
#include "ui/FitInParent.h"

#include "platform/engine/Node.h"

#include <algorithm>

namespace wp {

float FitInParent::FitScale(Vec2 size, Vec2 room, float maxScale) {
    if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.0f, maxScale);
}

void FitInParent::OnLayout() {
    Node& node = GetNode();
    if (!node.Parent()) return;
    const Vec2 room = node.Parent()->Size();
    if (room == _fittedRoom) return;
    if (_ownSize.x < 0.0f) _ownSize = node.SizeDelta();
    const float scale = FitScale(_ownSize, room, _maxScale);
    node.SetLocalScale({scale, scale, 1.0f});
    float height = _ownSize.y;
    // Dividing by the scale gives the room in unscaled units: room 80, scale 0.5, own height 100
    // and stretch 1.2 give clamp(160, 100, 120) = 120.
    if (scale > 0.0f && _maxStretch > 1.0f) height = std::clamp(room.y / scale, _ownSize.y, _ownSize.y * _maxStretch);
    node.SetSizeDelta({_ownSize.x, height});
    _fittedRoom = room;
}

}  // namespace wp
