#pragma once
// Turns SDL's input events into the scene's input events: the left mouse button acts as a
// finger (id 0), touches are fingers of their own (ids from 1), SDL's text input and IME
// composition become text events, and the keys the game uses become key presses. Positions
// are converted to drawable pixels (they differ from window coordinates on high-DPI screens).
// Mouse events that SDL makes up from touches are dropped, so a touch is never counted twice.

#include "platform/engine/InputEvent.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace wp {

class SdlInputTranslator {
public:
    // Sets drawable pixels per window coordinate, and the drawable size (for touch positions).
    void SetPixelRatio(float ratio, Vec2 drawableSize);
    // Appends the input events that `event` stands for (often none) to `out`.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // Appends a cancel for every finger that is down (the window lost the focus), and forgets them.
    void CancelAll(std::vector<InputEvent>& out);
    // Whether any finger is down.
    bool AnyFingerDown() const { return _mouseDown || !_touches.empty(); }

private:
    int TouchId(std::int64_t sdlFinger, bool create);

    float _ratio = 1.0f;
    Vec2 _drawableSize{1.0f, 1.0f};
    bool _mouseDown = false;
    Vec2 _mousePosition;
    std::map<std::int64_t, int> _touches;
    std::map<int, Vec2> _touchPositions;
    int _nextTouchId = 1;
};

}  // namespace wp
