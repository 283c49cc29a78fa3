#pragma once
// What a component learns of a finger: where it is, where it went down and how it moved,
// all in window pixels (origin at the top-left corner, y growing downwards).

#include "platform/engine/Geometry.h"

namespace wp {

class Node;

struct PointerEvent {
    int fingerId = 0;           // 0 for the mouse; touch fingers get their own ids
    Vec2 position;              // where the finger is now
    Vec2 pressPosition;         // where it went down
    Vec2 delta;                 // movement since the previous event of this finger
    bool dragging = false;      // the finger has moved past the drag threshold
    Node* pressNode = nullptr;  // the node that received the finger-down, if any
};

}  // namespace wp
