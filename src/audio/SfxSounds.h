#pragma once
// The game's short sound effects. One instance lives for the whole run, reached through
// `instance`; every effect that starts a sound obeys the sound switch, read on each call, while
// the operations that stop or pause sounds act whatever it says. Main thread only.

#include <memory>

#include "audio/SfxPlayers.h"
#include "model/WordSounds.h"

namespace wp {

class SfxSounds final : public WordSounds {
public:
    // The one instance, set when it is created; nullptr before.
    static SfxSounds* instance;

    // Effects played by `players`; sounds stay off until SetSoundSwitch is given a switch.
    explicit SfxSounds(SfxPlayers players);
    ~SfxSounds() override;
    SfxSounds(const SfxSounds&) = delete;
    SfxSounds& operator=(const SfxSounds&) = delete;

    // Reads the sound switch from `soundsAreOn` on every later call; nullptr reads as off.
    void SetSoundSwitch(const bool* soundsAreOn) { soundsAreOn_ = soundsAreOn; }

    // Ordinary button press.
    void PlayBtnClickedSound();
    // Special button press.
    void PlayOtherBtnClickedSound();
    // A card moves.
    void PlayCardSwipeSound();
    // A word marked as guessed.
    void PlayGuessedWordSound() override;
    // A guessed mark removed.
    void PlayUnguessedWordSound() override;
    // The low-time warning, started only when it is not already sounding (called every frame).
    void PlayLowTimerSound();
    // The round's time has run out.
    void PlayTimeIsUpSound();
    // Results screen.
    void PlayWinnerSound();
    // Turn screen after a round in which the team scored.
    void PlayScoresScreenSound();
    // Turn screen after a round in which the team scored nothing.
    void PlayZeroPointsSound();
    // Turn screen before the first round.
    void PlayStartScreenSound();

    // The player leaves the round: stops the warning, then the time-up effect.
    void StopTimerLowSound();
    // The timer is paused: pauses the warning if it is sounding.
    void PauseTimerLowSound();
    // The timer resumes in the last seconds: plays the warning from its beginning.
    void ResetTimerLowSound();
    // Sounds were switched off: stops every sounding effect except the special click and zero points.
    void StopAllSounds();

private:
    bool SoundsAreOn() const { return soundsAreOn_ && *soundsAreOn_; }
    void PlayIfOn(const std::unique_ptr<EffectPlayer>& player);
    static void StopIfSounding(const std::unique_ptr<EffectPlayer>& player);

    const bool* soundsAreOn_ = nullptr;
    std::unique_ptr<EffectPlayer> _btnsClickSound;
    std::unique_ptr<EffectPlayer> _specialBtnsClickSound;
    std::unique_ptr<EffectPlayer> _cardSwipeSound;
    std::unique_ptr<EffectPlayer> _guessedWordSound;
    std::unique_ptr<EffectPlayer> _unguessedWordSound;
    std::unique_ptr<EffectPlayer> _lowTimerSound;
    std::unique_ptr<EffectPlayer> _timeIsUpSound;
    std::unique_ptr<EffectPlayer> _winnerSound;
    std::unique_ptr<EffectPlayer> _scoresScreenSound;
    std::unique_ptr<EffectPlayer> _zeroPointsSound;
    std::unique_ptr<EffectPlayer> _startScreenSound;
};

}  // namespace wp
