#pragma once
// Places the active children of its node in a grid of equal cells, in child order: padding,
// horizontal and vertical spacing, rows filled first or columns first, a fixed number of rows
// or columns or as many as fit. It can also size its node to the grid (as a scroll view's
// content needs). Runs in the layout pass; each placed child gets its anchors at the node's
// top-left corner and the cell size, its own pivot kept.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class GridLayout : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };  // which way the cells are filled first
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayout>(*this); }

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    // x: horizontal spacing between columns; y: vertical spacing between rows.
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding);
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(Constraint constraint, int count = 1);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    // Whether the layout sets its node's width / height to the grid's (size delta adjusted).
    void SetFitSize(bool width, bool height);
    // The size the grid takes with the current children, padding included.
    Vec2 PreferredSize() const;
    // Places the children now (the layout pass does it every frame).
    void Apply();

protected:
    void OnLayout() override { Apply(); }

private:
    void Counts(int childCount, int& columns, int& rows) const;

    Vec2 _cellSize{100.0f, 100.0f};
    Vec2 _spacing;
    Padding _padding;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 1;
    Axis _startAxis = Axis::Horizontal;
    bool _fitWidth = false;
    bool _fitHeight = false;
};

}  // namespace wp
