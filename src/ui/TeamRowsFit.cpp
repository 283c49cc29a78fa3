/*
 * Compares the first row's width with the canvas and scales rows evenly about their pivots.
 */
#include "ui/TeamRowsFit.h"

#include "platform/engine/Node.h"

namespace wp::TeamRowsFit {

std::optional<Measure> Take(const Node& canvas, const Node& firstRow, float minAspect, float widthDivisor) {
    const float canvasWidth = canvas.Size().x;
    const Vec2 row = firstRow.Size();
    // Written as negated comparisons so that a NaN width is turned away too.
    if (!(canvasWidth > 0.0f) || !(row.x > 0.0f)) return std::nullopt;  // nothing to divide by
    if (canvasWidth / row.x >= minAspect) return Measure{row, true, 1.0f};
    // A canvas and a row both 1000 wide, with 1.1405 for both limits, give a scale of about 0.877.
    return Measure{row, false, (canvasWidth / widthDivisor) / row.x};
}

void ScaleRows(const std::vector<Node*>& rows, float scale) {
    for (Node* row : rows) {
        if (row) row->SetLocalScale({scale, scale, scale});
    }
}

}  // namespace wp::TeamRowsFit
