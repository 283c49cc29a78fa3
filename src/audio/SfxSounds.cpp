/*
 * Owns the effect players and decides when they may sound. Starts go through PlayIfOn, which needs
 * both an assigned player and the switch on; stops and the pause skip the switch, so they still
 * work once it is off. An unassigned player turns its calls into no-ops.
 */
#include "audio/SfxSounds.h"

namespace wp {

SfxSounds* SfxSounds::instance = nullptr;

SfxSounds::SfxSounds(SfxPlayers players)
    : _btnsClickSound(std::move(players.btnsClickSound)),
      _specialBtnsClickSound(std::move(players.specialBtnsClickSound)),
      _cardSwipeSound(std::move(players.cardSwipeSound)),
      _guessedWordSound(std::move(players.guessedWordSound)),
      _unguessedWordSound(std::move(players.unguessedWordSound)),
      _lowTimerSound(std::move(players.lowTimerSound)),
      _timeIsUpSound(std::move(players.timeIsUpSound)),
      _winnerSound(std::move(players.winnerSound)),
      _scoresScreenSound(std::move(players.scoresScreenSound)),
      _zeroPointsSound(std::move(players.zeroPointsSound)),
      _startScreenSound(std::move(players.startScreenSound)) {
    // The newest object takes over the field; an older one destroyed later leaves it alone, thanks
    // to the check in the destructor.
    instance = this;
}

SfxSounds::~SfxSounds() {
    // Never leave the process-wide field pointing at a destroyed object.
    if (instance == this) instance = nullptr;
}

// The switch is read at the moment of the start, so turning it off does not silence an effect
// already sounding; that takes StopAllSounds.
void SfxSounds::PlayIfOn(const std::unique_ptr<EffectPlayer>& player) {
    if (player && SoundsAreOn()) player->Play();
}

void SfxSounds::StopIfSounding(const std::unique_ptr<EffectPlayer>& player) {
    if (player && player->IsPlaying()) player->Stop();
}

void SfxSounds::PlayBtnClickedSound() { PlayIfOn(_btnsClickSound); }
void SfxSounds::PlayOtherBtnClickedSound() { PlayIfOn(_specialBtnsClickSound); }
void SfxSounds::PlayCardSwipeSound() { PlayIfOn(_cardSwipeSound); }
void SfxSounds::PlayGuessedWordSound() { PlayIfOn(_guessedWordSound); }
void SfxSounds::PlayUnguessedWordSound() { PlayIfOn(_unguessedWordSound); }
void SfxSounds::PlayTimeIsUpSound() { PlayIfOn(_timeIsUpSound); }
void SfxSounds::PlayWinnerSound() { PlayIfOn(_winnerSound); }
void SfxSounds::PlayScoresScreenSound() { PlayIfOn(_scoresScreenSound); }
void SfxSounds::PlayZeroPointsSound() { PlayIfOn(_zeroPointsSound); }
void SfxSounds::PlayStartScreenSound() { PlayIfOn(_startScreenSound); }

// Without the IsPlaying test each frame would restart the clip, and its opening instant would
// repeat over and over.
void SfxSounds::PlayLowTimerSound() {
    // Called every frame of the warning window: the clip plays through, then starts again.
    if (_lowTimerSound && !_lowTimerSound->IsPlaying()) PlayIfOn(_lowTimerSound);
}

void SfxSounds::StopTimerLowSound() {
    StopIfSounding(_lowTimerSound);
    StopIfSounding(_timeIsUpSound);
}

void SfxSounds::PauseTimerLowSound() {
    if (_lowTimerSound && _lowTimerSound->IsPlaying()) _lowTimerSound->Pause();
}

// Play starts from the beginning, so the position kept by PauseTimerLowSound is not picked up. The
// next PlayLowTimerSound finds the warning sounding and lets it run.
void SfxSounds::ResetTimerLowSound() { PlayIfOn(_lowTimerSound); }

// The list is kept by hand: a new effect plays on after the switch-off unless it gets a line here.
void SfxSounds::StopAllSounds() {
    // The special click and the zero-points effect are left to play out.
    StopIfSounding(_btnsClickSound);
    StopIfSounding(_cardSwipeSound);
    StopIfSounding(_guessedWordSound);
    StopIfSounding(_unguessedWordSound);
    StopIfSounding(_lowTimerSound);
    StopIfSounding(_timeIsUpSound);
    StopIfSounding(_winnerSound);
    StopIfSounding(_scoresScreenSound);
    StopIfSounding(_startScreenSound);
}

}  // namespace wp
