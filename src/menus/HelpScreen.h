#pragma once
// The rules panel: it slides up from below the display over a darkening veil when shown, and
// slides back down when closed; closing it during a round lets the paused countdown run on.
//
// Screen data: attach it to the sliding panel, a child of the rules' root (`_helpCanvas`).
// Set the veil (`_bgColorImage`, an image over the whole display that catches the fingers
// behind the panel), the close controls and, where the rules are opened during rounds, the
// round's countdown (`_timer`). Showing the root (or the panel) plays the slide up.

#include "core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class Button;
class Image;
class Node;
class Timer;

class HelpScreen : public Component {
public:
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr float VEIL_ALPHA = 0.6f;
    static constexpr Color VEIL_COLOR{0.1333333f, 0.1294118f, 0.1294118f, VEIL_ALPHA};

    Node* _helpCanvas = nullptr;       // the root holding the rules; hidden when they close
    Image* _bgColorImage = nullptr;    // the veil behind the panel
    bool _needToHideParentCanvas = true;  // closing hides `_helpCanvas` (else only the panel)
    Button* _youCanCloseBtn = nullptr;    // the close controls InvokeCloseBtnClick relays to
    Button* _youCantCloseBtn = nullptr;
    Timer* _timer = nullptr;           // the round's countdown, resumed when the rules close
    bool _animStarted = false;         // a show or hide motion is running
    Vec3 _initialPos;                  // the panel's resting world position
    bool startIsCalled = false;        // the panel has been shown once

    std::unique_ptr<Component> Clone() const override { return std::make_unique<HelpScreen>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The slide and fade: up over the veil when `show`, down and away otherwise.
    Routine Show(bool show);
    // Starts the slide down when the panel is shown and no motion runs; returns whether it did.
    bool Hide();
    // The rules' main close control: closes the rules and, during a round, resumes the countdown
    // 0.2 s later. Pressed while the rules are still sliding up, it closes them once they are up.
    void InvokeMainCloseBtnClick();
    // Runs the click actions of whichever alternative close control is shown (both if both are).
    void InvokeCloseBtnClick();
    // Whether the rules are up and still (no motion, panel shown).
    bool IsShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Resumes the round's countdown when the rules were opened over a running round.
    void ResumeRound();

    bool _motionIsShow = false;    // the running motion is the slide up
    bool _closeWhenShown = false;  // a close pressed while the panel slid up
};

}  // namespace wp
