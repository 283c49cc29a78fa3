#pragma once
// A scrolling list: a viewport node that clips its children and a content node that a finger
// drags (horizontally, vertically or both), with inertia after release. The content stays
// inside the viewport while dragged or gliding (it may not leave past its ends); positions set
// by code are left alone. One finger drags at a time. Switching the component off stops
// scrolling.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class ScrollView : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollView>(*this); }
    void RemapReferences(const CloneMap& map) override;
    unsigned PointerInterests() const override { return kPointerDrag; }
    bool WantsNextFrame() const override { return _dragging || _velocity.x != 0.0f || _velocity.y != 0.0f; }

    // The node that moves; usually the viewport's child holding a GridLayout.
    Node* Content() const { return _content; }
    void SetContent(Node* content);
    // The clipping node; this component's own node when not set.
    Node* Viewport() const;
    void SetViewport(Node* viewport);
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetDirections(bool horizontal, bool vertical);
    // Whether the content glides on after release, and how fast it slows (the share of the
    // velocity left after one second).
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia, float decelerationRate = 0.135f);
    // Whether a finger is dragging the content.
    bool IsDragging() const { return _dragging; }
    // The content's velocity in layout units per second.
    Vec2 Velocity() const { return _velocity; }
    // Stops a glide at once.
    void StopMovement() { _velocity = {}; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    Vec2 Clamped(Vec2 anchoredPosition) const;

    Node* _content = nullptr;
    Node* _viewport = nullptr;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    float _deceleration = 0.135f;
    bool _dragging = false;
    int _dragFinger = -1;  // the finger that drags; others are ignored until it goes up
    Vec2 _velocity;
    Vec2 _dragStartContent;
    Vec2 _dragStartLocal;
    Vec2 _lastContent;
};

}  // namespace wp
