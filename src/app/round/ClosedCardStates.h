#pragma once
// The ten named states of the closed card shown while a round is paused: for each colour
// variant, the card turning over to hide the top card ("1_animation...", closing) and turning
// back to show it again ("4_animation...", opening), in CLOSED_CARD_SECONDS.

#include "core/Color.h"

#include <array>
#include <functional>
#include <string>

namespace wp {

class AnimationPlayer;

namespace ClosedCardStates {

// Seconds of one turn; the timer shows the top card again after the same time.
inline constexpr float TURN_SECONDS = 0.3f;

// The state names: closing and opening of the default, purple, blue, green and dark blue cards.
const std::array<std::string, 10>& Names();

// Adds the ten states to `player`, whose node has the children "Face" (the card's face, tinted
// with `faceColor()` when a state starts) and "Back" (the closed card's picture). Each state
// turns one side edge-on in the first half of the turn, lifted a little, and the other side in
// in the second.
void AddTo(AnimationPlayer& player, std::function<Color()> faceColor);

}  // namespace ClosedCardStates
}  // namespace wp
