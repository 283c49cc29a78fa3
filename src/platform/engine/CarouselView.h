#pragma once
// A horizontal carousel: one cell per item, copied from a cell template, placed by the scroll
// position (in items; item i is centred at scroll position i). A finger drags it, one cell
// spacing of movement per item; after release it glides, then snaps to the nearest item so
// that item's cell stands exactly at position 0.5. The active index is the item nearest the
// centre; the change handler hears every change of it. Cells far from the centre are hidden.
// CarouselViewOf<TItem> holds the items and binds cells of type CarouselCellOf<TItem>.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <functional>
#include <vector>

namespace wp {

class CarouselCell;

class CarouselView : public Component {
public:
    void RemapReferences(const CloneMap& map) override;
    unsigned PointerInterests() const override { return kPointerDrag; }
    bool WantsNextFrame() const override { return _dragging || _gliding || _snapping; }

    // The node copied for each cell (kept inactive; it must carry a CarouselCell).
    void SetCellTemplate(Node* cellTemplate);
    // The node the cells are placed under; this component's node when not set.
    void SetCellContainer(Node* container);
    // Position units between neighbouring cells (0.2 by default).
    float CellInterval() const { return _cellInterval; }
    void SetCellInterval(float interval);
    // Layout units between neighbouring cell centres (600 by default).
    float CellSpacing() const { return _cellSpacing; }
    void SetCellSpacing(float spacing);
    // Snapping after release: on/off, the snap's duration, and the glide speed (items per
    // second) below which the snap begins.
    void SetSnap(bool enabled, float duration = 0.3f, float velocityThreshold = 0.5f);
    // Gliding after release and how fast it slows (share of velocity left after one second).
    void SetInertia(bool enabled, float decelerationRate = 0.03f);

    int ItemCount() const { return _count; }
    float ScrollPosition() const { return _scroll; }
    // Jumps to `position` (clamped to the items), stopping any glide or snap.
    void SetScrollPosition(float position);
    // Moves to item `index` over `duration` seconds (at once when 0).
    void ScrollTo(int index, float duration);
    // The item nearest the centre (0 when empty).
    int ActiveIndex() const { return _activeIndex; }
    // The one handler of a change of the active index, in place of any earlier one.
    void SetChangeHandler(std::function<void(int)> handler) { _changed = std::move(handler); }
    // Whether a finger is dragging the carousel.
    bool IsDragging() const { return _dragging; }
    // Whether it glides or snaps.
    bool IsMoving() const { return _gliding || _snapping; }
    // The position of item `index` for the current scroll position.
    float CellPositionOf(int index) const;
    // The cell showing item `index`, or null.
    CarouselCell* CellAt(int index) const;

protected:
    // Sets the number of items: cells are made or hidden, all rebound and placed again.
    void SetItemCount(int count);
    // Binds `cell` to item `index`.
    virtual void BindCell(CarouselCell& cell, int index) = 0;

    void OnDisable() override;
    void LateUpdate(float dt) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    void Scroll(float position);
    void Refresh(bool allCells);
    void UpdateActive();
    void StartSnap(int index, float duration);
    float Clamp(float position) const;
    bool IsShown(float position) const;  // near enough the centre for its cell to be shown
    Node* Container() const;
    float LocalX(Vec2 windowPixel) const;

    Node* _template = nullptr;
    Node* _container = nullptr;
    std::vector<CarouselCell*> _cells;
    int _count = 0;
    float _cellInterval = 0.2f;
    float _cellSpacing = 600.0f;
    bool _snap = true;
    float _snapDuration = 0.3f;
    float _snapThreshold = 0.5f;
    bool _inertia = true;
    float _deceleration = 0.03f;

    float _scroll = 0.0f;
    int _activeIndex = 0;
    std::function<void(int)> _changed;
    bool _dragging = false;
    int _dragFinger = -1;  // the finger that drags; others are ignored until it goes up
    float _dragStartScroll = 0.0f;
    float _dragStartX = 0.0f;
    float _lastDragScroll = 0.0f;
    float _velocity = 0.0f;
    bool _gliding = false;
    bool _snapping = false;
    float _snapFrom = 0.0f;
    float _snapTo = 0.0f;
    float _snapElapsed = 0.0f;
    float _snapTime = 0.0f;
};

// A carousel of items of type TItem shown by cells of type CarouselCellOf<TItem>.
template <class TItem>
class CarouselViewOf : public CarouselView {
public:
    // Replaces the items; cells are rebound and placed again.
    void UpdateContents(std::vector<TItem> items) {
        _items = std::move(items);
        SetItemCount(static_cast<int>(_items.size()));
    }
    const std::vector<TItem>& Items() const { return _items; }

protected:
    void BindCell(CarouselCell& cell, int index) override;

private:
    std::vector<TItem> _items;
};

}  // namespace wp

#include "platform/engine/CarouselCell.h"

namespace wp {

template <class TItem>
void CarouselViewOf<TItem>::BindCell(CarouselCell& cell, int index) {
    if (auto* typed = dynamic_cast<CarouselCellOf<TItem>*>(&cell)) {
        typed->UpdateContent(_items[static_cast<size_t>(index)]);
    }
}

}  // namespace wp
