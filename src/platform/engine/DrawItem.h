#pragma once
// One entry of the scene's draw list: a visible node with a graphic, in draw order, with the
// opacity of its CanvasGroups and the clipping rectangle of its scroll viewports.

#include "platform/engine/Geometry.h"

namespace wp {

class Graphic;
class Node;

struct DrawItem {
    const Node* node = nullptr;
    const Graphic* graphic = nullptr;  // the node's live Image or Text
    float opacity = 1.0f;              // product of the CanvasGroup alphas above and on the node
    bool clipped = false;              // whether `clip` applies
    Rect clip;                         // window pixels, (x, y) the top-left corner
};

}  // namespace wp
