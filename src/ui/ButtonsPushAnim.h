#pragma once
// Touch feedback of a pushed button: on press it sinks `_positionOffset` world units in 0.1 s,
// on release it rises, the click sound plays and 0.05 s (`delay`) later the button control's
// click event fires; the button control is then switched off again.
//
// Wiring: add the Button, then this component on the same node. The button control is switched
// off while this is enabled, so clicks come from here only; switching this component off leaves
// the button dead.

#include "ui/PressReleaseAnim.h"

#include <memory>

namespace wp {

class ButtonsPushAnim : public PressReleaseAnim {
public:
    static constexpr float MOTION_SECONDS = 0.1f;

    float _positionOffset = 0.05f;  // how far the button sinks, in world units

    ButtonsPushAnim() : PressReleaseAnim(0.05f, MOTION_SECONDS) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ButtonsPushAnim>(*this); }

protected:
    float SinkDistance() const override { return _positionOffset; }
    void AfterClick() override { SwitchButtonOff(); }
};

}  // namespace wp
