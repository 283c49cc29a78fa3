#pragma once
// Plays a script against the real frame loop: each frame it pushes the SDL events of the steps
// that have come due (mouse events for touches and drags, text input, key presses), so they
// take the same road into the game as a player's input; screenshots and the end of the run are
// handed to the loop.

#include "platform/render/ScriptStep.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wp {

class ScriptPlayer {
public:
    // Plays `steps` into the window with SDL id `windowId`.
    ScriptPlayer(std::vector<ScriptStep> steps, std::uint32_t windowId);

    // Pushes the events of everything due at `now` (seconds since the start); once per frame,
    // before the frame reads its events.
    void Advance(double now);
    // The screenshots asked for so far and not yet taken, in order; they are taken from the
    // next drawn frame.
    std::vector<std::string> TakeScreenshots();
    // Whether a quit step has come due.
    bool QuitRequested() const { return _quit; }
    // When the next step or drag movement is due, for a loop that sleeps while idle; nothing
    // when the script has played out.
    std::optional<double> NextDue() const;

private:
    struct Drag {
        ScriptStep step;
        bool started = false;
    };
    static bool IsFingerStep(ScriptStep::Kind kind);
    void LiftTappedFinger();
    void Start(const ScriptStep& step);
    void AdvanceDrag(Drag& drag, double now);
    void PushButton(bool down, float x, float y);
    void PushMotion(float x, float y);
    void PushKey(int key);
    void PushText(const std::string& text);

    std::vector<ScriptStep> _steps;
    std::size_t _next = 0;
    std::vector<Drag> _drags;
    std::vector<std::pair<float, float>> _pendingUps;
    std::vector<std::string> _screenshots;
    std::uint32_t _windowId;
    bool _fingerDown = false;
    bool _quit = false;
};

}  // namespace wp
