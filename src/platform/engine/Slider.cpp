/*
 * Turns a finger's position into a value in 0..1 and shows it through the anchors of the fill and
 * handle nodes. Press and drag both go through MoveTo into SetValue, which places the nodes before
 * it tells the listeners. The finger that pressed first owns the slider until it is lifted, and
 * only that finger can start a drag.
 */
#include "platform/engine/Slider.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/PointerEvent.h"

#include <algorithm>

namespace wp {

void Slider::RemapReferences(const CloneMap& map) {
    map.Remap(_fill);
    map.Remap(_handle);
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Setting the same value again stays silent, so a handler that writes the value back does not
    // loop.
    if (value == _value) {
        return;
    }
    _value = value;
    Place();
    _valueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    Place();
}

void Slider::SetFillRect(Node* fill) {
    _fill = fill;
    Place();
}

void Slider::SetHandleRect(Node* handle) {
    _handle = handle;
    Place();
}

// Only the x anchors change; each node keeps the vertical anchors it was given.
void Slider::Place() {
    if (_fill) {
        _fill->SetAnchors({0.0f, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
    }
    if (_handle) {
        _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
    }
}

void Slider::MoveTo(Vec2 windowPixel) {
    const Rect r = GetNode().LocalRect();
    if (r.width <= 0.0f) {
        return;
    }
    // With r.x = -100 and a width of 200, a finger at local x 50 gives 150 / 200 = 0.75. Beyond
    // the edges SetValue clamps the result.
    SetValue((GetNode().WindowToLocal(windowPixel).x - r.x) / r.width);
}

void Slider::OnDisable() {
    _held = false;
    _dragging = false;
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (!_interactable || _held) {
        return;  // one finger at a time
    }
    _held = true;
    _finger = e.fingerId;
    _pointerDown.Invoke();
    MoveTo(e.position);
}

void Slider::OnPointerUp(const PointerEvent& e) {
    if (!_held || e.fingerId != _finger) {
        return;
    }
    // The hold ends even if the slider stopped being interactable meanwhile; otherwise later
    // presses would be refused. Only the event is held back.
    _held = false;
    if (_interactable) {
        _pointerUp.Invoke();
    }
}

void Slider::OnBeginDrag(const PointerEvent& e) {
    if (!_dragging) {
        _dragging = _interactable && _held && e.fingerId == _finger;
    }
}

void Slider::OnDrag(const PointerEvent& e) {
    if (_dragging && e.fingerId == _finger) {
        MoveTo(e.position);
    }
}

void Slider::OnEndDrag(const PointerEvent& e) {
    if (!_dragging || e.fingerId != _finger) {
        return;
    }
    _dragging = false;
    _endDrag.Invoke();
}

}  // namespace wp
