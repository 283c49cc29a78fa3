#pragma once
// A light touch feedback: while pressed the button's layout position slides `pressedShift`
// units down over `transitionDuration` seconds and slides back when the finger comes up. It
// never fires the click and leaves the button control alone; a click handler that should act
// only once the rise is over calls CallOnClickWhenBtnWillBeReleased. No sound: callers play it.
//
// Wiring: add it to the button's node (the Button keeps firing its own clicks); the resting
// position is the layout position at its first frame. Disabling it puts the button back at rest.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <functional>
#include <memory>

namespace wp {

class Node;

class ButtonsAnim : public Component {
public:
    static constexpr float RELEASE_EXTRA_SECONDS = 0.15f;  // added to the slide by the delayed call

    float pressedShift = -2.5f;       // vertical shift of the layout position while pressed
    float transitionDuration = 0.2f;  // seconds of each slide
    Node* rectTr = nullptr;           // the node whose layout position slides (its own)
    Vec2 originAnchoredPos;           // the resting layout position
    Vec2 currentStartPos;             // the slide in progress: from...
    Vec2 currentTargetPos;            // ...to
    float timer = 0.0f;               // seconds elapsed in the slide in progress

    std::unique_ptr<Component> Clone() const override;
    unsigned PointerInterests() const override { return kPointerPress; }
    bool WantsNextFrame() const override { return _hasOrigin && !_landed; }

    // Calls `callback` once, transitionDuration + 0.15 s from now (the routine Wait).
    void CallOnClickWhenBtnWillBeReleased(std::function<void()> callback);
    // The routine of CallOnClickWhenBtnWillBeReleased; may be started directly.
    Routine Wait(std::function<void()> callback);
    // Restarts the slide in progress from the current position.
    void ResetTime();

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    void RecordOrigin();
    void SlideTo(Vec2 target);

    bool _hasOrigin = false;
    bool _landed = true;  // the slide in progress has reached its target
};

}  // namespace wp
