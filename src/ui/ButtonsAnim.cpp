#include "ui/ButtonsAnim.h"

#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"

namespace wp {

std::unique_ptr<Component> ButtonsAnim::Clone() const {
    auto copy = std::make_unique<ButtonsAnim>();
    copy->SetEnabled(IsEnabled());
    copy->pressedShift = pressedShift;
    copy->transitionDuration = transitionDuration;
    return copy;
}

void ButtonsAnim::CallOnClickWhenBtnWillBeReleased(std::function<void()> callback) {
    StartRoutine(Wait(std::move(callback)), "click after release");
}

Routine ButtonsAnim::Wait(std::function<void()> callback) {
    co_await WaitSeconds(transitionDuration + RELEASE_EXTRA_SECONDS);
    if (callback) {
        callback();
    }
}

void ButtonsAnim::ResetTime() {
    timer = 0.0f;
    _landed = false;
    if (rectTr) {
        currentStartPos = rectTr->AnchoredPosition();
    }
}

void ButtonsAnim::RecordOrigin() {
    if (_hasOrigin) {
        return;
    }
    _hasOrigin = true;
    rectTr = &GetNode();
    originAnchoredPos = rectTr->AnchoredPosition();
    SlideTo(originAnchoredPos);
}

void ButtonsAnim::Start() { RecordOrigin(); }

void ButtonsAnim::SlideTo(Vec2 target) {
    currentStartPos = rectTr->AnchoredPosition();
    currentTargetPos = target;
    timer = 0.0f;
    _landed = false;
}

void ButtonsAnim::Update(float dt) {
    if (!_hasOrigin || _landed) {
        return;
    }
    // Stepping only while the timer is within the duration would stop short of the target (at
    // 60 frames a second a 0.08 s slide ends at 5/6 of its way); the frame after lands on it.
    const bool past = transitionDuration <= 0.0f || timer > transitionDuration;
    const float t = past ? 1.0f : Clamp01(timer / transitionDuration);
    rectTr->SetAnchoredPosition(Lerp(currentStartPos, currentTargetPos, t));
    _landed = t >= 1.0f;
    timer += dt;
}

void ButtonsAnim::OnDisable() {
    const bool pressedOrSliding = timer <= transitionDuration || currentTargetPos != originAnchoredPos;
    if (!_hasOrigin || !pressedOrSliding) {
        return;  // at rest: a position set by others meanwhile stays
    }
    // A press cut short by hiding would otherwise leave the button sunk.
    rectTr->SetAnchoredPosition(originAnchoredPos);
    currentStartPos = currentTargetPos = originAnchoredPos;
    timer = transitionDuration + 1.0f;  // no slide in progress
    _landed = true;
}

void ButtonsAnim::OnPointerDown(const PointerEvent&) {
    RecordOrigin();  // a finger in the very first frame comes before Start
    SlideTo(originAnchoredPos + Vec2{0.0f, pressedShift});
}

void ButtonsAnim::OnPointerUp(const PointerEvent&) {
    RecordOrigin();
    SlideTo(originAnchoredPos);
}

}  // namespace wp
