#pragma once
// A button control: a finger that goes down and up again on it fires the click event, an
// ordered list of handlers, while the button is interactable and switched on. Its press state
// lives in one small struct that is cleared whenever the button is hidden or switched off. One
// finger presses it at a time; other fingers on it are ignored until that one goes up.

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

#include <memory>

namespace wp {

class Button : public Component {
public:
    // What the button knows of the finger on it.
    struct PressState {
        bool pressed = false;  // a finger went down on the button and has not gone up
        bool inside = false;   // that finger is over the button
        int fingerId = -1;     // the pressing finger, kept after it goes up until its click
    };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
    unsigned PointerInterests() const override { return kPointerPress; }

    // The click handlers, called in the order they were added.
    Signal<>& ClickEvent() { return _click; }
    // Whether touches act on the button (true by default).
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    const PressState& GetPressState() const { return _press; }

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;

private:
    Signal<> _click;
    bool _interactable = true;
    PressState _press;
};

}  // namespace wp
