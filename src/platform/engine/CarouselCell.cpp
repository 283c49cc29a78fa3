/*
 * Turns a carousel position into an x offset from the centre.
 */
#include "platform/engine/CarouselCell.h"

#include "platform/engine/CarouselView.h"
#include "platform/engine/Node.h"

namespace wp {

void CarouselCell::UpdatePosition(float position) {
    _position = position;
    if (!_carousel || _carousel->CellInterval() <= 0.0f) {
        return;
    }
    // With an interval of 0.25 and a spacing of 300, position 0.75 is one cell off centre, so x is
    // 300.
    const float x = (position - 0.5f) / _carousel->CellInterval() * _carousel->CellSpacing();
    Node& node = GetNode();
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

}  // namespace wp
