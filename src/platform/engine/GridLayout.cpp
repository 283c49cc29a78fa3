/*
 * Places the children that take a cell in a grid hung from the node's top-left corner. The setters
 * only store values, which take effect at the next Apply. Apply first fits the node to
 * PreferredSize if asked, then has Counts work out columns and rows, and walks the children in
 * order. PreferredSize uses the same Counts, so the fitted size and the placement follow one rule.
 */
#include "platform/engine/GridLayout.h"

#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wp {

void GridLayout::SetCellSize(Vec2 size) { _cellSize = size; }
void GridLayout::SetSpacing(Vec2 spacing) { _spacing = spacing; }
void GridLayout::SetPadding(Padding padding) { _padding = padding; }
void GridLayout::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    // At least 1, because Counts divides by it.
    _constraintCount = std::max(count, 1);
}
void GridLayout::SetStartAxis(Axis axis) { _startAxis = axis; }
void GridLayout::SetFitSize(bool width, bool height) {
    _fitWidth = width;
    _fitHeight = height;
}

void GridLayout::Counts(int n, int& columns, int& rows) const {
    if (n <= 0) {
        columns = rows = 0;
        return;
    }
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            columns = _constraintCount;
            // Rounds up, so a part-filled row counts: 7 children in 3 columns give 9 / 3 = 3 rows.
            rows = (n + columns - 1) / columns;
            break;
        case Constraint::FixedRowCount:
            rows = _constraintCount;
            columns = (n + rows - 1) / rows;
            break;
        case Constraint::Flexible: {
            // One spacing is added because the last column has no gap after it: width 320 without
            // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The small term
            // below keeps an exact fit from being rounded down to 2.
            const float room = GetNode().Size().x - _padding.left - _padding.right + _spacing.x;
            const float step = _cellSize.x + _spacing.x;
            columns = step > 0.0f ? std::max(1, static_cast<int>(std::floor(room / step + 1e-4f))) : n;
            columns = std::min(columns, n);
            rows = (n + columns - 1) / columns;
            break;
        }
    }
}

// Hidden children take no cell, nor do destroyed ones still listed until the end of the frame.
static bool TakesACell(const Node& child) { return child.ActiveSelf() && !child.IsDestroyed(); }

static int ActiveChildren(const Node& node) {
    int n = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        n += TakesACell(*node.Child(i)) ? 1 : 0;
    }
    return n;
}

Vec2 GridLayout::PreferredSize() const {
    int columns = 0;
    int rows = 0;
    Counts(ActiveChildren(GetNode()), columns, rows);
    const float w = _padding.left + _padding.right + columns * _cellSize.x + std::max(columns - 1, 0) * _spacing.x;
    const float h = _padding.top + _padding.bottom + rows * _cellSize.y + std::max(rows - 1, 0) * _spacing.y;
    return {w, h};
}

void GridLayout::Apply() {
    Node& node = GetNode();
    if (_fitWidth || _fitHeight) {
        const Vec2 preferred = PreferredSize();
        const Vec2 size = node.Size();
        node.SetSize({_fitWidth ? preferred.x : size.x, _fitHeight ? preferred.y : size.y});
    }
    int columns = 0;
    int rows = 0;
    // Counted after SetSize, since the flexible case reads the node's width.
    Counts(ActiveChildren(node), columns, rows);
    int index = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (!TakesACell(*child)) {
            continue;
        }
        // A child that gets here was counted, so neither divisor is 0. With 3 columns and 2 rows,
        // index 4 lands in column 1, row 1 horizontally, but in column 2, row 0 vertically.
        const int column = _startAxis == Axis::Horizontal ? index % columns : index / rows;
        const int row = _startAxis == Axis::Horizontal ? index / columns : index % rows;
        ++index;
        const float left = _padding.left + column * (_cellSize.x + _spacing.x);
        const float top = _padding.top + row * (_cellSize.y + _spacing.y);
        const Vec2 pivot = child->Pivot();
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(_cellSize);
        // y is negative below the top anchor, and the pivot is measured from the cell's bottom: a
        // centred pivot in a first cell of 100 by 80, without padding, gives (50, -40).
        child->SetAnchoredPosition({left + pivot.x * _cellSize.x, -(top + (1.0f - pivot.y) * _cellSize.y)});
    }
}

}  // namespace wp
