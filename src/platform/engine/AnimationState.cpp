/*
 * Finds how long a state lasts; with no keys or events that is 0.
 */
#include "platform/engine/AnimationState.h"

#include <algorithm>

namespace wp {

float AnimationState::Length() const {
    float length = 0.0f;
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.empty()) {
            // Reads only the last key, which relies on the keys being in time order.
            length = std::max(length, track.keys.back().time);
        }
    }
    for (const AnimationEvent& e : events) {
        length = std::max(length, e.time);
    }
    return length;
}

}  // namespace wp
