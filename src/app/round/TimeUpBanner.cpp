/*
 * Plays the time-up moment from a single clock, the time since the countdown was first seen run
 * out. Each late update starts, advances or ends that clock from the timer's state, and Show
 * derives the banner, the dimming and the controls from it alone.
 */
#include "app/round/TimeUpBanner.h"

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "round/Timer.h"

#include <algorithm>

namespace wp {

void TimeUpBanner::RemapReferences(const CloneMap& map) {
    map.Remap(_timer);
    map.Remap(_banner);
    map.Remap(_dim);
    for (CanvasGroup*& group : _controls) map.Remap(group);
}

bool TimeUpBanner::WantsNextFrame() const {
    return _shown && _elapsed <= std::max(POP_SECONDS, DIM_SECONDS);
}

void TimeUpBanner::LateUpdate(float dt) {
    const bool ranOut = _timer && _timer->RanOut();
    if (ranOut && !_shown) {
        _shown = true;
        _elapsed = 0.0f;
    } else if (ranOut) {
        // The first frame shows time 0; dt counts only from the second one on.
        _elapsed += dt;
    } else if (!_shown) {
        return;
    } else {
        _shown = false;
    }
    // The negative time is passed once, on the frame the moment ends; later idle frames return
    // above.
    Show(_shown ? _elapsed : -1.0f);
}

void TimeUpBanner::Show(float t) {
    // t < 0: the moment is over (a new round): everything as before.
    const bool on = t >= 0.0f;
    if (_banner) {
        _banner->SetActive(on);
        // Halfway through the pop, at 0.09 s, the scale is 1.35 - 0.35 * 0.5 = 1.175.
        const float scale = on ? POP_FROM + (1.0f - POP_FROM) * Clamp01(t / POP_SECONDS) : 1.0f;
        _banner->SetLocalScale({scale, scale, 1.0f});
    }
    const float dim = on ? Clamp01(t / DIM_SECONDS) : 0.0f;
    if (_dim) {
        _dim->GetNode().SetActive(on);
        _dim->SetAlpha(STACK_DIM * dim);
    }
    for (CanvasGroup* group : _controls) {
        if (!group) continue;
        group->SetAlpha(1.0f + (CONTROLS_ALPHA - 1.0f) * dim);
        group->SetInteractable(!on);
    }
}

}  // namespace wp
