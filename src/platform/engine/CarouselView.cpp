/*
 * Keeps one cell per item and places them from a single scroll value counted in items, so 2.0
 * centres item 2. SetItemCount makes and binds the cells and needs the template set first. Drags,
 * glides, snaps and direct calls then move the value through Scroll, which places the visible
 * cells before it reports a new active item. A released drag glides if it is fast enough and
 * otherwise snaps, each only when enabled, and LateUpdate advances the motion in progress.
 */
#include "platform/engine/CarouselView.h"

#include "core/Log.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace wp {

void CarouselView::RemapReferences(const CloneMap& map) {
    map.Remap(_template);
    map.Remap(_container);
    _cells.clear();  // the copy makes its own cells
    // Goes to zero with the cells, because the loops index _cells up to _count.
    _count = 0;
}

void CarouselView::SetCellTemplate(Node* cellTemplate) { _template = cellTemplate; }
void CarouselView::SetCellContainer(Node* container) { _container = container; }
// The floor keeps the interval above zero, since cells divide by it to find their x.
void CarouselView::SetCellInterval(float interval) { _cellInterval = std::max(interval, 1e-3f); }
void CarouselView::SetCellSpacing(float spacing) { _cellSpacing = spacing; }

void CarouselView::SetSnap(bool enabled, float duration, float velocityThreshold) {
    _snap = enabled;
    _snapDuration = std::max(duration, 0.0f);
    _snapThreshold = std::max(velocityThreshold, 0.0f);
}

void CarouselView::SetInertia(bool enabled, float decelerationRate) {
    _inertia = enabled;
    _deceleration = std::clamp(decelerationRate, 0.0f, 1.0f);
}

Node* CarouselView::Container() const { return _container ? _container : &GetNode(); }

float CarouselView::Clamp(float position) const {
    return _count <= 0 ? 0.0f : std::clamp(position, 0.0f, static_cast<float>(_count - 1));
}

// The view spans positions 0 to 1, widened by one interval on each side: with 0.25, cells show
// from -0.25 to 1.25.
bool CarouselView::IsShown(float position) const { return std::fabs(position - 0.5f) <= 0.5f + _cellInterval; }

// With scroll 2 and interval 0.25, item 3 is at 0.75 and item 2 at the centre, 0.5.
float CarouselView::CellPositionOf(int index) const {
    return (static_cast<float>(index) - _scroll) * _cellInterval + 0.5f;
}

CarouselCell* CarouselView::CellAt(int index) const {
    // Checks _count as well as the vector's size, because cells left over from a larger count stay
    // in _cells.
    return index >= 0 && index < _count && index < static_cast<int>(_cells.size()) ? _cells[index] : nullptr;
}

// Cells are reused: a larger count adds the missing ones, a smaller one hides the surplus for
// later. Every item in the count is bound again on each call.
void CarouselView::SetItemCount(int count) {
    count = std::max(count, 0);
    while (static_cast<int>(_cells.size()) < count) {
        if (!_template) {
            Log::Error("CarouselView on \"" + GetNode().Name() + "\" has no cell template");
            // Settles for the cells that exist, so the loops below stay inside _cells.
            count = static_cast<int>(_cells.size());
            break;
        }
        Node* node = _template->Instantiate(Container());
        node->SetName(_template->Name() + " " + std::to_string(_cells.size()));
        auto* cell = node->GetComponent<CarouselCell>();
        if (!cell) {
            Log::Error("CarouselView cell template \"" + _template->Name() + "\" has no CarouselCell");
            node->Destroy();
            count = static_cast<int>(_cells.size());
            break;
        }
        cell->_carousel = this;
        _cells.push_back(cell);
    }
    _count = count;
    for (size_t i = static_cast<size_t>(count); i < _cells.size(); ++i) {
        _cells[i]->GetNode().SetActive(false);
    }
    // After a cut from 5 items to 3, a scroll of 4 becomes 2, the last item.
    _scroll = Clamp(_scroll);
    if (_snapping) {
        // A snap towards an item that is gone ends on the last one, never between two.
        _snapFrom = Clamp(_snapFrom);
        _snapTo = Clamp(_snapTo);
    }
    for (int i = 0; i < _count; ++i) {
        CarouselCell* cell = _cells[static_cast<size_t>(i)];
        cell->_index = i;
        cell->GetNode().SetActive(IsShown(CellPositionOf(i)));  // shown before it is bound
        BindCell(*cell, i);
    }
    // Places every visible cell, even at an unchanged position. A new cell starts with position
    // 0.5, so one bound at the centre would otherwise compare equal and never be placed.
    Refresh(true);
    UpdateActive();
}

void CarouselView::Refresh(bool allCells) {
    for (int i = 0; i < _count; ++i) {
        CarouselCell* cell = _cells[static_cast<size_t>(i)];
        const float position = CellPositionOf(i);
        const bool visible = IsShown(position);
        cell->GetNode().SetActive(visible);
        // A hidden cell keeps its old position, so the comparison still tells whether it must move
        // when it shows again.
        if (visible && (allCells || position != cell->Position())) {
            cell->UpdatePosition(position);
        }
    }
}

void CarouselView::UpdateActive() {
    const int index = _count <= 0 ? 0 : std::clamp(static_cast<int>(std::lround(_scroll)), 0, _count - 1);
    if (index == _activeIndex) {
        return;
    }
    // Stored before the handler runs, so a handler that scrolls within the same item does not set
    // itself off again.
    _activeIndex = index;
    if (_changed) {
        _changed(index);
    }
}

// Does no clamping, so callers pass a position already in range.
void CarouselView::Scroll(float position) {
    if (position == _scroll) {
        return;
    }
    _scroll = position;
    Refresh(false);
    UpdateActive();
}

void CarouselView::SetScrollPosition(float position) {
    // Ends any glide or snap first, or the next LateUpdate would carry the old motion on.
    _gliding = false;
    _snapping = false;
    _velocity = 0.0f;
    Scroll(Clamp(position));
}

void CarouselView::ScrollTo(int index, float duration) {
    _gliding = false;
    _velocity = 0.0f;
    StartSnap(std::clamp(index, 0, std::max(_count - 1, 0)), duration);
}

void CarouselView::StartSnap(int index, float duration) {
    const float target = static_cast<float>(index);
    // Finishing at once also keeps _snapTime above zero, which LateUpdate divides by.
    if (duration <= 0.0f || target == _scroll) {
        _snapping = false;
        Scroll(target);
        return;
    }
    _snapping = true;
    _snapFrom = _scroll;
    _snapTo = target;
    _snapElapsed = 0.0f;
    _snapTime = duration;
}

float CarouselView::LocalX(Vec2 windowPixel) const { return Container()->WindowToLocal(windowPixel).x; }

void CarouselView::OnDisable() {
    // Never leave the carousel between two items.
    _dragging = false;
    _gliding = false;
    _velocity = 0.0f;
    // A running snap jumps to its own target even when another item is nearer.
    if (_snapping) {
        _snapping = false;
        Scroll(_snapTo);
    } else if (_snap && _count > 0) {
        Scroll(Clamp(std::round(_scroll)));
    }
}

void CarouselView::OnBeginDrag(const PointerEvent& e) {
    // Zero spacing is refused because OnDrag divides by it.
    if (_dragging || _count <= 0 || _cellSpacing == 0.0f) {
        return;  // a second finger does not take over the drag
    }
    _dragging = true;
    _dragFinger = e.fingerId;
    _gliding = false;
    _snapping = false;
    _velocity = 0.0f;
    _dragStartScroll = _scroll;
    _lastDragScroll = _scroll;
    _dragStartX = LocalX(e.pressPosition);
}

void CarouselView::OnDrag(const PointerEvent& e) {
    if (!_dragging || e.fingerId != _dragFinger) {
        return;
    }
    // Works from the drag's start rather than the last event, so no error builds up. With a start
    // of 2 and a spacing of 300, moving 150 to the left gives 2.5.
    Scroll(Clamp(_dragStartScroll - (LocalX(e.position) - _dragStartX) / _cellSpacing));
}

void CarouselView::OnEndDrag(const PointerEvent& e) {
    if (!_dragging || e.fingerId != _dragFinger) {
        return;
    }
    _dragging = false;
    // The velocity is in items per second. With snapping off, a slow release rests where it is,
    // even between items.
    if (_inertia && std::fabs(_velocity) >= _snapThreshold) {
        _gliding = true;
    } else if (_snap) {
        _velocity = 0.0f;
        StartSnap(static_cast<int>(std::lround(Clamp(_scroll))), _snapDuration);
    }
}

void CarouselView::LateUpdate(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    if (_dragging) {
        const float frameVelocity = (_scroll - _lastDragScroll) / dt;
        // Blends a share of the newest speed in, 0.2 for a 0.02 s frame, so one jerky frame does
        // not decide the release and a finger held still lets the speed fade. The cap of 1 stops a
        // long frame from overshooting.
        _velocity = Lerp(_velocity, frameVelocity, std::min(1.0f, dt * 10.0f));
        _lastDragScroll = _scroll;
        return;
    }
    if (_gliding) {
        const float moved = _scroll + _velocity * dt;
        const float clamped = Clamp(moved);
        // Reaching either end stops the glide. Elsewhere the power of dt makes the slowdown
        // independent of frame rate: at a rate of 0.25, a speed of 8 falls to 4 in half a second.
        _velocity = clamped != moved ? 0.0f : _velocity * static_cast<float>(std::pow(_deceleration, dt));
        Scroll(clamped);
        if (std::fabs(_velocity) < _snapThreshold) {
            _gliding = false;
            _velocity = 0.0f;
            if (_snap) {
                StartSnap(static_cast<int>(std::lround(_scroll)), _snapDuration);
            }
        }
        return;
    }
    if (_snapping) {
        _snapElapsed += dt;
        const float t = _snapElapsed / _snapTime;
        if (t >= 1.0f) {
            // Cleared before Scroll, whose change handler may start a new snap that must survive.
            // Using _snapTo itself lands exactly on the item.
            _snapping = false;
            Scroll(_snapTo);
        } else {
            Scroll(Lerp(_snapFrom, _snapTo, EaseOutCubic(t)));
        }
    }
}

}  // namespace wp
