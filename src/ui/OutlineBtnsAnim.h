#pragma once
// Touch feedback of an outlined button: on press it sinks 0.02 world units in 0.2 s while a dark
// fill with white text fades in; on release it rises, the fill fades out, the click sound plays
// and 0.15 s (`delay`) later the button control's click event fires.
//
// Wiring: give the button node a first child holding the fill (an Image) whose own first child
// holds the white text (an Image or a Text); add the Button, then this component on the same
// node. The button control is switched off while this is enabled (and whenever the finger
// leaves), so clicks come from here only; switching this component off leaves the button dead.

#include "ui/PressReleaseAnim.h"

#include <memory>

namespace wp {

class Graphic;

class OutlineBtnsAnim : public PressReleaseAnim {
public:
    static constexpr float MOTION_SECONDS = 0.2f;
    static constexpr float SINK_DISTANCE = 0.02f;  // world units

    Graphic* _darkBg = nullptr;       // the fill: the graphic of the first child
    Graphic* _whiteTextBg = nullptr;  // the white text: the graphic of the fill's first child

    OutlineBtnsAnim() : PressReleaseAnim(0.15f, MOTION_SECONDS) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OutlineBtnsAnim>(*this); }
    void RemapReferences(const CloneMap& map) override;

protected:
    float SinkDistance() const override { return SINK_DISTANCE; }
    void BeginFill(bool pressing) override;
    void SetFill(float shown) override;
    void HideFill() override;
    void OnEnable() override;
    void OnPointerExit(const PointerEvent& e) override;

private:
    void FindFill();
};

}  // namespace wp
