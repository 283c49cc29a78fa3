/*
 * Moves a content node with a dragging finger and lets it glide on after release. The start of a
 * drag records the content's position and the press point, and drag events place the content from
 * these two, so rounding does not build up over a long drag. LateUpdate measures the velocity
 * while the finger is down and spends it once the finger is up. Both the drag and the glide pass
 * their target through Clamped before they move the content.
 */
#include "platform/engine/ScrollView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace wp {

// Below this speed (layout units per second) a glide stops.
static constexpr float kStopSpeed = 1.0f;

void ScrollView::RemapReferences(const CloneMap& map) {
    map.Remap(_content);
    map.Remap(_viewport);
}

void ScrollView::SetContent(Node* content) { _content = content; }

Node* ScrollView::Viewport() const { return _viewport ? _viewport : (HasNode() ? &GetNode() : nullptr); }

void ScrollView::SetViewport(Node* viewport) {
    _viewport = viewport;
    if (viewport) {
        viewport->SetClipsChildren(true);  // also after Awake, on a hidden screen
    }
}

void ScrollView::SetDirections(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

void ScrollView::SetInertia(bool inertia, float decelerationRate) {
    _inertia = inertia;
    _deceleration = std::clamp(decelerationRate, 0.0f, 1.0f);
}

void ScrollView::Awake() { Viewport()->SetClipsChildren(true); }

// Drops the drag as well as the speed, so the rest of an interrupted drag is ignored and nothing
// glides on when the component is enabled again.
void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

Vec2 ScrollView::Clamped(Vec2 pos) const {
    Node* viewport = Viewport();
    if (!_content || _content->Parent() != viewport) {
        return pos;  // bounds are only known for content placed directly in the viewport
    }
    const Rect view = viewport->LocalRect();
    const Vec2 size = _content->Size();
    const Vec2 pivot = _content->Pivot();
    const Vec3 local = _content->LocalPosition();
    // The limits below are worked out in the viewport's local space, while pos is an anchored
    // position; this difference between the two converts one to the other.
    const Vec2 anchorRef = local.XY() - _content->AnchoredPosition();
    auto clampAxis = [](float p, float offset, float viewMin, float viewSize, float contentSize, float pv) {
        const float a = viewMin - offset + pv * contentSize;                       // content's min edge on the view's min edge
        const float b = viewMin + viewSize - contentSize - offset + pv * contentSize;  // max edge on max edge
        // With a view from 0 to 100, pivot and offset 0, content 300 long gives a = 0 and b =
        // -200, so p stays in -200..0. Content 40 long gives a = 0 and b = 60: the order turns
        // round, and std::clamp needs its lower bound first.
        return std::clamp(p, std::min(a, b), std::max(a, b));
    };
    return {clampAxis(pos.x, anchorRef.x, view.x, view.width, size.x, pivot.x),
            clampAxis(pos.y, anchorRef.y, view.y, view.height, size.y, pivot.y)};
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    if (_dragging || !_content || !_content->Parent()) {
        return;  // a second finger does not take over the drag
    }
    _dragging = true;
    _dragFinger = e.fingerId;
    _velocity = {};
    _dragStartContent = _content->AnchoredPosition();
    _lastContent = _dragStartContent;
    // Measured in the parent's space, because the content's own space moves along with the drag.
    _dragStartLocal = _content->Parent()->WindowToLocal(e.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!_dragging || e.fingerId != _dragFinger || !_content || !_content->Parent()) {
        return;
    }
    Vec2 delta = _content->Parent()->WindowToLocal(e.position) - _dragStartLocal;
    if (!_horizontal) {
        delta.x = 0.0f;
    }
    if (!_vertical) {
        delta.y = 0.0f;
    }
    _content->SetAnchoredPosition(Clamped(_dragStartContent + delta));
}

void ScrollView::OnEndDrag(const PointerEvent& e) {
    // The velocity is left as it is, since LateUpdate starts the glide from it.
    if (e.fingerId == _dragFinger) {
        _dragging = false;
    }
}

void ScrollView::LateUpdate(float dt) {
    // A zero dt would divide by zero in the frame velocity below.
    if (!_content || dt <= 0.0f) {
        return;
    }
    const Vec2 pos = _content->AnchoredPosition();
    if (_dragging) {
        const Vec2 frameVelocity = (pos - _lastContent) * (1.0f / dt);
        // Blends over several frames, so one uneven frame does not decide the glide: a dt of 0.02
        // takes a fifth of the new velocity, 0.1 or more takes all of it. A finger that rests
        // before release lets the speed fade.
        _velocity = Lerp(_velocity, frameVelocity, std::min(1.0f, dt * 10.0f));
        _lastContent = pos;
        return;
    }
    if (!_inertia) {
        _velocity = {};
        return;
    }
    if (_velocity.Length() < kStopSpeed) {
        _velocity = {};
        return;
    }
    const Vec2 moved = pos + _velocity * dt;
    const Vec2 clamped = Clamped(moved);
    // Clamping returns a value within range unchanged, so a difference means this axis reached an
    // end. Only that axis stops; the other glides on.
    if (clamped.x != moved.x) {
        _velocity.x = 0.0f;
    }
    if (clamped.y != moved.y) {
        _velocity.y = 0.0f;
    }
    // The power makes the slowdown independent of the frame rate: at 0.135, two steps of half a
    // second leave about 0.367 each, together 0.135.
    _velocity = _velocity * static_cast<float>(std::pow(_deceleration, dt));
    _content->SetAnchoredPosition(clamped);
    _lastContent = clamped;
}

}  // namespace wp
