#pragma once
// The time-up moment of the round screen, from the frame the countdown runs out until the screen
// closes 1.9 s later: the banner pops up over the card stack, the stack dims and the controls
// fade and stop taking touches, so the players see at arm's length that the round is over. A
// round that was left instead shows none of it; the next round puts everything back.

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace wp {

class CanvasGroup;
class Image;
class Node;
class Timer;

class TimeUpBanner : public Component {
public:
    static constexpr float POP_SECONDS = 0.18f;     // the banner grows into place
    static constexpr float POP_FROM = 1.35f;        // ...from this scale
    static constexpr float DIM_SECONDS = 0.25f;     // the stack dims and the controls fade
    static constexpr float STACK_DIM = 0.55f;       // the dimming's opacity over the stack
    static constexpr float CONTROLS_ALPHA = 0.3f;   // the controls' opacity once off

    Timer* _timer = nullptr;                // the round's countdown
    Node* _banner = nullptr;                // shown while the moment lasts
    Image* _dim = nullptr;                  // black over the stack, faded in
    std::vector<CanvasGroup*> _controls;    // the bars of buttons, faded and switched off

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TimeUpBanner>(*this); }
    void RemapReferences(const CloneMap& map) override;
    // Frames while the moment moves, so a sleeping loop does not skip it.
    bool WantsNextFrame() const override;

protected:
    // Follows the countdown after its frame step.
    void LateUpdate(float dt) override;

private:
    void Show(float t);

    bool _shown = false;
    float _elapsed = 0.0f;
};

}  // namespace wp
