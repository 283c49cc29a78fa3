#include "screens/PlayerCircle.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/PointerEvent.h"

#include <algorithm>

namespace wp {

void PlayerCircle::RemapReferences(const CloneMap& map) { map.Remap(_progressLine); }

void PlayerCircle::OnDrag(const PointerEvent& e) {
    if (!_progressLine) return;
    // The knob is anchored at the line's left end: its x is the distance along the line.
    const Rect line = _progressLine->LocalRect();
    const float x = std::clamp(_progressLine->WindowToLocal(e.position).x - line.x, 0.0f, line.width);
    Node& knob = GetNode();
    knob.SetAnchoredPosition({x, knob.AnchoredPosition().y});
}

}  // namespace wp
