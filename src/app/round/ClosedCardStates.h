#pragma once
// The ten named states of the closed card shown while a round is paused: for each colour
// variant, the card turning over to hide the top card ("1_animation...", closing) and turning
// back to show it again ("4_animation...", opening), in CLOSED_CARD_SECONDS. Opening, the side
// that turns in is the top card itself, words and all, so they are seen as soon as it faces
// the players (the timer shows it halfway through the turn).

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

// Adds the ten states to `player`. Below its node, `closedCard` is the closed card's node with
// the children "Cover" (what hides the stack under the turning card), "Face" (a plain face,
// tinted with `faceColor()` when a state starts) and "Back" (the closed card's picture), and
// `topCard` is the top card, drawn over the closed card. Each state turns one side edge-on in
// the first half of the turn, lifted a little, and the other side in in the second: closing
// the face away and the back in, opening the back away and the top card in.
void AddTo(AnimationPlayer& player, const std::string& closedCard, const std::string& topCard,
           std::function<Color()> faceColor);

}  // namespace ClosedCardStates
}  // namespace wp
