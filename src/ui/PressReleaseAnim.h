#pragma once
// The press-and-release motion shared by OutlineBtnsAnim and ButtonsPushAnim: the button sinks
// while the finger is down and rises when it comes up, the click sound plays at the start of the
// rise, and `delay` seconds after the rise the button control's click event fires. The button
// control on the same node is switched off, so the click comes only from here. There is no
// cancel: once a finger went down, its coming up leads to the click, wherever it is.
//
// One finger at a time: other fingers, and any finger while a release or its click is pending,
// are ignored. A button control that is not interactable leaves the animation dead too. The
// motion moves the local position (so a button on a moving panel stays on it) by a distance
// given in world units; disabling the component mid-motion puts the button back at rest.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace wp {

class Button;

class PressReleaseAnim : public Component {
public:
    float delay;               // seconds between the end of the rise and the click event
    bool isPointerUp = false;  // from the finger coming up until the click has fired

    unsigned PointerInterests() const override { return kPointerPress; }
    // Whether a press or release motion is under way.
    bool IsMoving() const { return _pressAnim.IsRunning() || _releaseAnim.IsRunning(); }

protected:
    PressReleaseAnim(float delaySeconds, float motionSeconds) : delay(delaySeconds), _motionSeconds(motionSeconds) {}
    // Copies the settings only.
    PressReleaseAnim(const PressReleaseAnim& other);

    // How far the button sinks, in world units.
    virtual float SinkDistance() const = 0;
    // The fill's part of a motion: set up at its start, then `shown` (0..1) every frame.
    virtual void BeginFill(bool pressing) { (void)pressing; }
    virtual void SetFill(float shown) { (void)shown; }
    // Hides the fill (end of a release, or disabled mid-motion).
    virtual void HideFill() {}
    // After the click event has fired.
    virtual void AfterClick() {}

    // The button control on the same node, or null.
    Button* GetButton() const;
    // Switches the button control on the same node off.
    void SwitchButtonOff() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    Routine PressAnim();
    Routine ReleaseAnim();
    // Moves the button to `from` + `_step` * `sunk` and remembers how far it is from rest.
    void PlaceSunk(Vec3 from, float fromSunk, float sunk);
    // `SinkDistance` downwards on the screen, in the parent's layout units.
    Vec3 LocalDownStep() const;

    const float _motionSeconds;
    RoutineHandle _pressAnim;
    RoutineHandle _releaseAnim;
    int _fingerId = -1;   // the finger that pressed, until it comes up
    Vec3 _step;           // the local sink of the press under way
    Vec3 _restOffset;     // how far the button stands from its resting position
};

}  // namespace wp
