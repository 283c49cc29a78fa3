/*
 * Turns finger events on a node into a sink, a rise and then the click event of the button control
 * there. OnPointerDown claims a finger and starts PressAnim; OnPointerUp sets `isPointerUp` and
 * starts ReleaseAnim, or leaves that to PressAnim while the sink is still running. `_step` is set
 * by the press and reused by the release, and `_restOffset` follows both so that OnDisable can
 * undo a motion cut short.
 */
#include "ui/PressReleaseAnim.h"

#include "audio/SfxSounds.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Tween.h"

namespace wp {

PressReleaseAnim::PressReleaseAnim(const PressReleaseAnim& other)
    : Component(other), delay(other.delay), _motionSeconds(other._motionSeconds) {}

Button* PressReleaseAnim::GetButton() const { return GetNode().GetComponent<Button>(); }

void PressReleaseAnim::SwitchButtonOff() const {
    if (Button* button = GetButton()) {
        button->SetEnabled(false);
    }
}

void PressReleaseAnim::OnEnable() {
    SwitchButtonOff();
    isPointerUp = false;
    _fingerId = -1;
}

void PressReleaseAnim::OnDisable() {
    // The motion's routines have just been ended wherever they were: back to rest.
    Node& node = GetNode();
    // Taking off just the sink means no resting position has to be stored.
    if (_restOffset != Vec3{}) {
        node.SetLocalPosition(node.LocalPosition() - _restOffset);
        _restOffset = {};
    }
    HideFill();
    _fingerId = -1;
}

void PressReleaseAnim::OnPointerDown(const PointerEvent& e) {
    if (isPointerUp || _fingerId >= 0 || IsMoving()) {
        return;  // a release or its click is pending, or another finger holds the button
    }
    const Button* button = GetButton();
    if (button && !button->IsInteractable()) {
        return;
    }
    _fingerId = e.fingerId;
    _pressAnim = StartRoutine(PressAnim(), "press");
}

void PressReleaseAnim::OnPointerUp(const PointerEvent& e) {
    if (_fingerId < 0 || e.fingerId != _fingerId) {
        return;  // not the finger whose press is shown
    }
    _fingerId = -1;
    isPointerUp = true;
    if (!IsMoving()) {
        _releaseAnim = StartRoutine(ReleaseAnim(), "release");
    }
    // Otherwise the press under way starts the release when it ends.
}

Vec3 PressReleaseAnim::LocalDownStep() const {
    const Node* parent = GetNode().Parent();
    Vec2 down{0.0f, -SinkDistance()};
    // A parent scaled by 2 turns a sink of 10 world units into a local step of -5; without an
    // invertible parent matrix the distance is used as it is.
    if (parent && parent->WorldMatrix().IsInvertible()) {
        down = parent->WorldMatrix().Inverse().ApplyVector(down);
    }
    return {down.x, down.y, 0.0f};
}

void PressReleaseAnim::PlaceSunk(Vec3 from, float fromSunk, float sunk) {
    GetNode().SetLocalPosition(from + _step * (sunk - fromSunk));
    _restOffset = _step * sunk;
}

Routine PressReleaseAnim::PressAnim() {
    BeginFill(true);
    _step = LocalDownStep();
    const Vec3 from = GetNode().LocalPosition();
    float elapsed = 0.0f;
    while (elapsed <= _motionSeconds) {
        elapsed += DeltaTime();
        const float t = Clamp01(elapsed / _motionSeconds);
        SetFill(t);
        PlaceSunk(from, 0.0f, t);
        co_await NextFrame();
    }
    PlaceSunk(from, 0.0f, 1.0f);
    _pressAnim = {};
    // A quick tap lifts the finger mid-sink, when OnPointerUp just sets the flag, so the rise
    // starts here.
    if (isPointerUp) {
        _releaseAnim = StartRoutine(ReleaseAnim(), "release");
    }
}

Routine PressReleaseAnim::ReleaseAnim() {
    if (SfxSounds::instance) {
        SfxSounds::instance->PlayBtnClickedSound();
    }
    BeginFill(false);
    const Vec3 from = GetNode().LocalPosition();
    float elapsed = 0.0f;
    while (elapsed <= _motionSeconds) {
        elapsed += DeltaTime();
        const float t = Clamp01(elapsed / _motionSeconds);
        SetFill(1.0f - t);
        PlaceSunk(from, 1.0f, 1.0f - t);
        co_await NextFrame();
    }
    PlaceSunk(from, 1.0f, 0.0f);
    _restOffset = {};
    _pressAnim = {};
    _releaseAnim = {};
    HideFill();
    co_await WaitSeconds(delay);
    // The flag has held off new presses through the delay; it is cleared before the handlers run,
    // as one of them may disable this component.
    isPointerUp = false;
    if (Button* button = GetButton()) {
        button->ClickEvent().Invoke();  // a handler may switch this component off or hide it
    }
    AfterClick();
}

}  // namespace wp
