/*
 * Runs a popup's entrance and exit as two parallel routines, one scaling the panel and one fading
 * the veil. OnEnable starts both forwards; Hide stops them and starts both backwards. They share
 * `_state` and `_fromCurrent`: the panel routine marks the entrance as finished, while the veil
 * routine marks the exit as finished. OnDisable completes an exit that was cut short.
 */
#include "ui/PopupAnimation.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "ui/NarrowDeviceAdjust.h"

namespace wp {

// State and routine handles are left out, so a copy starts Hidden and does not hold the source's
// running animations.
PopupAnimation::PopupAnimation(const PopupAnimation& other)
    : Component(other), _popup(other._popup), _background(other._background) {}

void PopupAnimation::RemapReferences(const CloneMap& map) {
    map.Remap(_popup);
    map.Remap(_background);
}

float PopupAnimation::FullScale() const {
    if (_popup) {
        if (auto* narrow = _popup->GetComponent<NarrowDeviceAdjust>()) {
            // Only x is used, which takes the panel's scale to be uniform. The call may also run
            // the narrow test, so ShowAnim asks before it sets its start scale.
            return narrow->GetScale().x;
        }
    }
    return 1.0f;
}

void PopupAnimation::OnEnable() {
    _state = State::Showing;
    _fromCurrent = false;
    if (_background) {
        _background->GetNode().SetActive(true);  // deactivated by the last hide
    }
    _panelAnim = StartRoutine(ShowAnim(true), "popup grows");
    _veilAnim = StartRoutine(BGShowAnim(true), "veil fades in");
}

void PopupAnimation::Hide() {
    if (!IsLive() || _state == State::Hiding || _state == State::Hidden) {
        return;
    }
    // Must be read before `_state` becomes Hiding, or a cut entrance would go unnoticed.
    _fromCurrent = _state == State::Showing;
    _panelAnim.Stop();  // the entrance would fight the exit over the scale
    _veilAnim.Stop();
    _state = State::Hiding;
    _panelAnim = StartRoutine(ShowAnim(false), "popup shrinks");
    _veilAnim = StartRoutine(BGShowAnim(false), "veil fades out");
}

void PopupAnimation::OnDisable() {
    if (_state != State::Hiding) {
        return;
    }
    // Cut mid-exit: land where the exit would have, veil gone.
    _state = State::Hidden;
    if (_popup) {
        _popup->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (_background) {
        _background->SetColor(VEIL_COLOR);
        _background->GetNode().SetActive(false);
    }
}

Routine PopupAnimation::ShowAnim(bool show) {
    if (!show) {
        co_await WaitSeconds(HIDE_PAUSE);
    }
    const float full = FullScale();
    Vec3 start = show ? Vec3{} : Vec3{full, full, full};
    const Vec3 end = show ? Vec3{full, full, full} : Vec3{};
    if (!show && _fromCurrent && _popup) {
        // An entrance cut at 0.1 s with full size 1 has reached 0.1 / 0.25 = 0.4; the panel holds
        // that through the pause, then shrinks from it over the whole 0.25 s.
        start = _popup->LocalScale();
    }
    float elapsed = 0.0f;
    if (_popup) {
        _popup->SetLocalScale(start);
    }
    // The loop ends only once `elapsed` has passed DURATION, and that step is clamped to 1. Frames
    // of 0.1 s give 0.4, 0.8 and 1, so the end scale is reached exactly.
    while (elapsed <= DURATION) {
        elapsed += DeltaTime();
        if (_popup) {
            _popup->SetLocalScale(Lerp(start, end, Clamp01(elapsed / DURATION)));
        }
        co_await NextFrame();
    }
    if (show && _state == State::Showing) {
        _state = State::Shown;
    }
}

Routine PopupAnimation::BGShowAnim(bool show) {
    if (!show) {
        co_await WaitSeconds(HIDE_PAUSE);
    }
    float startAlpha = show ? 0.0f : SHOWN_ALPHA;
    const float endAlpha = show ? SHOWN_ALPHA : 0.0f;
    if (!show && _fromCurrent && _background) {
        startAlpha = _background->GetColor().a;
    }
    const Color start = VEIL_COLOR.WithAlpha(startAlpha);
    const Color end = VEIL_COLOR.WithAlpha(endAlpha);
    if (_background) {
        // Changes alpha alone; the first step of the loop brings in the veil's colour.
        _background->SetColor(_background->GetColor().WithAlpha(startAlpha));
    }
    float elapsed = 0.0f;
    while (elapsed <= DURATION) {
        elapsed += DeltaTime();
        if (_background) {
            _background->SetColor(Lerp(start, end, Clamp01(elapsed / DURATION)));
        }
        co_await NextFrame();
    }
    if (!show) {
        // Set before the node is deactivated, so an OnDisable caused by that finds the exit
        // already finished.
        _state = State::Hidden;
        if (_background) {
            _background->GetNode().SetActive(false);  // may hide this very component's node
        }
    }
}

}  // namespace wp
