#pragma once
// What team entry's and the turn screen's fitting share: measuring the first team row against
// the canvas, and scaling every row alike.

#include "platform/engine/Geometry.h"

#include <optional>
#include <vector>

namespace wp {

class Node;

namespace TeamRowsFit {

struct Measure {
    Vec2 row;     // the first row's size
    bool fits;    // the rows are narrow enough as they are
    float scale;  // the rows' new scale when they are not
};

// The rows against `canvas`: none while either has no width yet (not laid out, or a zero-sized
// window); scale 1 when canvas width / row width reaches `minAspect`, otherwise the scale that
// makes a row (canvas width / `widthDivisor`) wide.
std::optional<Measure> Take(const Node& canvas, const Node& firstRow, float minAspect, float widthDivisor);
// Gives every row of `rows` the scale `scale` on all three axes.
void ScaleRows(const std::vector<Node*>& rows, float scale);

}  // namespace TeamRowsFit
}  // namespace wp
