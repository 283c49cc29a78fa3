#pragma once
// A horizontal slider with a value in 0..1: a finger down on it moves the value to the finger,
// dragging follows the finger. The fill child stretches from the left edge to the value and
// the handle child stands at the value. Events: value changed (also when set by code, unless
// set without notice), finger down, finger up, end of a drag. One finger works it at a time.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Signal.h"

#include <memory>

namespace wp {

class Slider : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }
    void RemapReferences(const CloneMap& map) override;
    unsigned PointerInterests() const override { return kPointerPress | kPointerDrag; }

    float Value() const { return _value; }
    // Sets the value (clamped to 0..1) and fires ValueChangedEvent when it changed.
    void SetValue(float value);
    // Sets the value without firing ValueChangedEvent.
    void SetValueWithoutNotify(float value);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // The node stretched from the left edge to the value (anchor max x = value), or null.
    void SetFillRect(Node* fill);
    // The node placed at the value (both anchors x = value), or null.
    void SetHandleRect(Node* handle);
    Node* FillRect() const { return _fill; }
    Node* HandleRect() const { return _handle; }

    Signal<float>& ValueChangedEvent() { return _valueChanged; }
    Signal<>& PointerDownEvent() { return _pointerDown; }
    Signal<>& PointerUpEvent() { return _pointerUp; }
    Signal<>& EndDragEvent() { return _endDrag; }
    // Whether a finger is dragging the slider.
    bool IsDragging() const { return _dragging; }

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    void MoveTo(Vec2 windowPixel);
    void Place();

    float _value = 0.0f;
    bool _interactable = true;
    bool _held = false;     // a finger is down on the slider
    int _finger = 0;        // that finger; the others are ignored until it goes up
    bool _dragging = false;
    Node* _fill = nullptr;
    Node* _handle = nullptr;
    Signal<float> _valueChanged;
    Signal<> _pointerDown;
    Signal<> _pointerUp;
    Signal<> _endDrag;
};

}  // namespace wp
