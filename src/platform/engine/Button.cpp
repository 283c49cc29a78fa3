#include "platform/engine/Button.h"

#include "platform/engine/PointerEvent.h"

namespace wp {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        _press = {};
    }
}

void Button::OnDisable() { _press = {}; }

void Button::OnPointerDown(const PointerEvent& e) {
    if (_interactable && !_press.pressed) {  // a second finger on a pressed button is ignored
        _press = {true, true, e.fingerId};
    }
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (_press.fingerId == e.fingerId) {
        _press.pressed = false;  // the finger is kept for the click that may follow
        _press.inside = false;
    }
}

void Button::OnPointerClick(const PointerEvent& e) {
    if (_press.fingerId != e.fingerId) {
        return;  // not the finger that pressed it: one click per press
    }
    _press = {};
    if (_interactable && IsLive()) {
        _click.Invoke();
    }
}

void Button::OnPointerExit(const PointerEvent& e) {
    if (_press.fingerId == e.fingerId) {
        _press.inside = false;
    }
}

void Button::OnPointerEnter(const PointerEvent& e) {
    if (_press.fingerId == e.fingerId) {
        _press.inside = true;
    }
}

}  // namespace wp
