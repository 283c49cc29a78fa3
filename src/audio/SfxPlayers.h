#pragma once
// The eleven effect players of the game, each of which may be left unassigned.

#include <memory>
#include <string>

#include "audio/EffectPlayer.h"

namespace wp {

class AudioDevice;

struct SfxPlayers {
    std::unique_ptr<EffectPlayer> btnsClickSound;         // ordinary button press
    std::unique_ptr<EffectPlayer> specialBtnsClickSound;  // special button press
    std::unique_ptr<EffectPlayer> cardSwipeSound;         // a card moves
    std::unique_ptr<EffectPlayer> guessedWordSound;       // a word marked as guessed
    std::unique_ptr<EffectPlayer> unguessedWordSound;     // a guessed mark removed
    std::unique_ptr<EffectPlayer> lowTimerSound;          // warning in the last seconds of a round
    std::unique_ptr<EffectPlayer> timeIsUpSound;          // the round's time has run out
    std::unique_ptr<EffectPlayer> winnerSound;            // results screen
    std::unique_ptr<EffectPlayer> scoresScreenSound;      // turn screen, the team scored
    std::unique_ptr<EffectPlayer> zeroPointsSound;        // turn screen, the team scored nothing
    std::unique_ptr<EffectPlayer> startScreenSound;       // turn screen before the first round

    // Players of `device` for the WAV files of `folder` named after each player
    // ("btnsClickSound.wav", ...); a file that cannot be read leaves its player unassigned.
    static SfxPlayers Load(AudioDevice& device, const std::string& folder);
};

}  // namespace wp
