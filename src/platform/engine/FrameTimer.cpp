/*
 * Measures the time between calls; what exceeds the cap is dropped, since _last advances fully.
 */
#include "platform/engine/FrameTimer.h"

#include <algorithm>

namespace wp {

float FrameTimer::NextFrame() {
    const double now = _clock.NowSeconds();
    const double dt = now - _last;
    _last = now;
    return static_cast<float>(std::clamp(dt, 0.0, static_cast<double>(kMaxFrameSeconds)));
}

}  // namespace wp
