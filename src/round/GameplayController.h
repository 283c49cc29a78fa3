#pragma once
// One team's round on the round screen: passes the turn, deals the cards of the stack from the
// match's batches, restarts the countdown and the recording, records the top card at the end,
// closes the round screen and reports the round to analytics.
//
// Screen data: attach it to the round screen's root node (`_gameplayObject`), so that hiding the
// screen brings back the turn screen. Set the three Cards, `_timer`, `_scoresScreen` (the turn
// screen's node), `_warningDialog` (the leave dialog's node), `_leaveButton` and `_yesButton`,
// and `_microphone` (capture is skipped, with a log line, when it is null; it must outlive the
// scene, whose teardown hides the screen and so ends a capture; its sound reaches the clip
// through the app's per-frame work, and the controller keeps the clip to the round time it
// counts). Bind the buttons:
// leave -> LeaveButtonClicked, the dialog's yes -> YesButtonClickedFromDialog, its no ->
// NoButtonClickedFromDialog, settings -> SettingsButtonClicked, rules -> RulesButtonClicked.
// The settings and rules screens resume the countdown themselves when they close
// (Timer::WaitForDialogsAnim / PauseTimerWithDelay with false). Set the fields while the round
// screen is still hidden: Awake and OnEnable read them. Show the screen, then call StartLevel.

#include "model/Game.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace wp {

class AudioClip;
class Button;
class Card;
class Microphone;
class Node;
class Timer;

class GameplayController : public Component {
public:
    static constexpr float TIME_IS_UP_SOUND_SECONDS = 1.9f;  // left for the time-up sound
    static constexpr double RECORDING_CLIP_SECONDS = Game::ROUND_SECONDS;  // capacity of one segment's clip
    static constexpr int RECORDING_RATE = 44100;              // samples per second
    // How far a capture's clip may run ahead of the round's clock before the sound beyond the
    // clock is dropped: more than the blocks in which the microphone delivers.
    static constexpr double CAPTURE_LEAD_SECONDS = 0.25;
    // Cards tried in a row for one place before giving up on unreadable card files.
    static constexpr int MAX_CARD_READ_ATTEMPTS = 60;

    Card* _playableCard = nullptr;   // the top card, the only one that takes touches
    Card* _nextCard = nullptr;       // the second card
    Card* _lastCard = nullptr;       // the third card
    Timer* _timer = nullptr;         // the round's countdown
    Node* _scoresScreen = nullptr;   // the turn screen
    Node* _gameplayObject = nullptr; // the round screen itself
    Node* _warningDialog = nullptr;  // the dialog that asks whether to leave the round
    Button* _leaveButton = nullptr;  // opens the dialog; not interactable once the round is over
    Button* _yesButton = nullptr;    // the dialog's confirming button; likewise
    Microphone* _microphone = nullptr;  // the capture device of the recording

    int index = 0;                        // batch position of the card dealt last (third place)
    Game::LevelsBatch _arrayOfShuffledLevels;  // the current batch
    float startTime = Game::ROUND_SECONDS;  // time left when the current segment started
    std::shared_ptr<AudioClip> audioSource;  // the clip being captured into, while capturing

    // A copy with the same settings, outside any round.
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    // Begins a round: turn, batch, the three cards, countdown, match round, recording, analytics.
    void StartLevel();
    // Advances the stack after the top card was finished; called at the end of the animation.
    void CardIsGuessed();
    // Records the top card in the match, unless it has already joined the round. Once a round.
    void RoundCompleted();
    // Closes the round after time out, leaving time for the time-up sound.
    void CloseGameplayTimeIsUp();
    // Closes the round on the next frame, stopping the warning and time-up sounds.
    void CloseGameplay();
    // Waits `delay` seconds (0: the next frame), hides the round screen and logs the round.
    Routine CloseAfterPlayingSound(float delay);
    // The dialog's yes: RoundCompleted, then CloseGameplay.
    void YesButtonClickedFromDialog();
    // The leave button: pauses the countdown and opens the dialog (not once the round is over).
    void LeaveButtonClicked();
    // The dialog's no: closes the dialog and resumes the countdown if the dialog paused it.
    void NoButtonClickedFromDialog();
    // The settings button during a round: pauses the countdown (the settings resume it).
    void SettingsButtonClicked();
    // The rules button during a round: pauses the countdown (the rules resume it).
    void RulesButtonClicked();
    // Whether the round runs: started and neither run out nor left.
    bool IsRoundRunning() const { return _roundRunning; }

    // Starts a recording segment, when recording is on and none is being captured.
    void StartRecording();
    // Ends the segment being captured and stores it in the match with its length; its clip holds
    // exactly that length of sound.
    void StopRecording();
    // Starts the capture on the chosen microphone.
    Routine StartMic();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    void DealCard(Card& card, bool touches, int darkIndex);
    void AdvanceIndex();
    // Pauses the countdown for a dialog opening over the round, calling off a resume that a
    // closing dialog still waits to make; whether it ran (or was about to run again).
    bool PauseForDialog();
    void RequestPause(bool pause);
    Routine PauseWhenCardTurned(bool pause);
    void SetRoundButtonsInteractable(bool interactable);
    void LogRound() const;
    void EndCapture();
    // Round time counted since the current segment started.
    float SegmentSeconds() const;
    // Frames of the capture clip for `seconds` of sound.
    int64_t SegmentFrames(double seconds) const;

    bool _roundRunning = false;
    bool _dialogPausedTimer = false;
    bool _capturing = false;
    std::string _captureDevice;
    RoutineHandle _closeRoutine;
    RoutineHandle _pendingPause;
};

}  // namespace wp
