#pragma once
// The countdown of one round: 60 seconds shown as a number and as a ring that empties, in the
// warning colour for the last 5 seconds with a warning sound, ending the round at zero. While
// paused, the top card is hidden behind the closed card and the recording is cut.
//
// Screen data: attach it to a node of the round screen and set `_circle` (the ring, a radial
// fill), `_timerText` (the number), `_timerSecondsText` (the label by the number), the
// `_pauseButton` and `_playButton` nodes, the two colours, `_closeCardAnim` (the closed-card
// node, holding an AnimationPlayer with the ten named states and optionally a ClosedCardSkin)
// and `_playableCard` (the top card's node, holding its Card). Bind the pause button to
// PauseTimer(true) and the play button to PauseTimer(false). `_gameplayController` is looked up
// in the scene when null.

#include "model/Game.h"
#include "core/Color.h"
#include "model/CardPackageType.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string_view>

namespace wp {

class GameplayController;
class Image;
class Node;
class Text;

class Timer : public Component {
public:
    static constexpr float TOTAL_SECONDS = Game::ROUND_SECONDS;
    static constexpr float LOW_TIMER_SECONDS = 5.0f;        // warning colour from here down
    static constexpr float WARNING_SOUND_SECONDS = 5.0f;    // warning sound from here down...
    static constexpr float WARNING_SOUND_MIN_SECONDS = 2.0f;  // ...while above this
    static constexpr float CLOSED_CARD_SECONDS = 0.3f;      // the closed card's turn
    static constexpr float DIALOG_CLOSE_SECONDS = 0.2f;     // a closing dialog's animation
    // How long after a whole second of time left the loop is woken, so the step lands past it.
    static constexpr float WAKE_MARGIN_SECONDS = 0.001f;

    Image* _circle = nullptr;            // the ring; its fill shows the share of time left
    Text* _timerText = nullptr;          // the seconds left, as a whole number
    Text* _timerSecondsText = nullptr;   // the label next to the number
    Node* _pauseButton = nullptr;        // shown while running
    Node* _playButton = nullptr;         // shown while paused
    Color _lowTimerColor{0.93f, 0.26f, 0.21f, 1.0f};   // warning colour
    Color _normalTimerColor = Color::White();          // normal ring colour
    Node* _closeCardAnim = nullptr;      // the closed card shown while paused
    Node* _playableCard = nullptr;       // the top card of the stack
    float _timeRemaining = TOTAL_SECONDS;  // seconds left; the frame step stops it at 0
    bool _timerIsRunning = true;         // counting down
    GameplayController* _gameplayController = nullptr;  // the round controller
    bool _closedCardAnimStarted = false; // a closed-card animation is under way
    int _dialogEpoch = 0;            // raised by CancelDialogRequests
    int _waitingDialogRequests = 0;  // WaitForDialogsAnim routines still waiting

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Timer>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The closed-card state for a theme: closing ("1_animation...") or opening ("4_animation...").
    static std::string_view ClosedCardAnimationName(CardPackageType type, bool closing);

    // Prepares a new round: full time, running, normal colours, card open.
    void Reset();
    // Pauses (true) or resumes (false); refused with no time left, while the closed card turns,
    // or when the countdown is already in the state asked for.
    void PauseTimer(bool isPaused);
    // Starts WaitForDialogsAnim(pause).
    void PauseTimerWithDelay(bool pause);
    // Waits for a closing dialog's animation (0.2 s), then PauseTimer(pause).
    Routine WaitForDialogsAnim(bool pause);
    // Calls off the pauses and resumes that closing dialogs asked for and that still wait;
    // whether one was waiting. A dialog opening over the round calls it first.
    bool CancelDialogRequests();
    // Seconds left.
    float GetRemainingTime() const { return _timeRemaining; }
    // Whether the countdown is running (not paused, not run out).
    bool IsRunning() const { return _timerIsRunning; }
    // Whether this round ended by running out of time (not by being left).
    bool RanOut() const { return _ranOut; }
    // Seconds until the next whole second of time left while running (0 once none is left).
    float SecondsUntilWake() const override;
    // Writes the number: 0 with no time left, otherwise the whole seconds left plus one.
    void DisplayTime();
    // The closed-card animation: closing when `paused`, opening otherwise; opening shows the top
    // card again halfway through the turn, when it faces the players.
    Routine ShowClosedCard(bool paused);

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void TimeIsUp();
    bool RoundEndedElsewhere();
    void SetLowColors();
    void FindController();

    bool _ranOut = false;
};

}  // namespace wp
