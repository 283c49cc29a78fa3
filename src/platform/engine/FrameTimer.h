#pragma once
// Turns a clock into one frame duration per frame: read once at the start of each frame, so
// that every component and routine of that frame sees the same dt. A long stall (the app sent
// to the background, a debugger) is capped so that timers do not leap.

#include "platform/engine/Clock.h"

namespace wp {

class FrameTimer {
public:
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

    explicit FrameTimer(const Clock& clock) : _clock(clock), _last(clock.NowSeconds()) {}
    // The seconds since the previous call (or since construction), capped at kMaxFrameSeconds.
    float NextFrame();

private:
    const Clock& _clock;
    double _last;
};

}  // namespace wp
