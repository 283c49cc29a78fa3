#include "round/Timer.h"

#include "audio/SfxSounds.h"
#include "core/Log.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Text.h"
#include "round/Card.h"
#include "round/ClosedCardSkin.h"
#include "round/GameplayController.h"

#include <algorithm>
#include <cmath>

namespace wp {
namespace {

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

// An angle in degrees brought into [0, 360).
float Positive(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

void Timer::RemapReferences(const CloneMap& map) {
    map.Remap(_circle);
    map.Remap(_timerText);
    map.Remap(_timerSecondsText);
    map.Remap(_pauseButton);
    map.Remap(_playButton);
    map.Remap(_closeCardAnim);
    map.Remap(_playableCard);
    map.Remap(_gameplayController);
}

std::string_view Timer::ClosedCardAnimationName(CardPackageType type, bool closing) {
    switch (type) {
        case CardPackageType::LAW: return closing ? "1_animation_purple" : "4_animation_purple";
        case CardPackageType::MED: return closing ? "1_animation_blue" : "4_animation_blue";
        case CardPackageType::FINANCE: return closing ? "1_animation_green" : "4_animation_green";
        case CardPackageType::SPORT: return closing ? "1_animation_blue_dark" : "4_animation_blue_dark";
        case CardPackageType::BASE:
        case CardPackageType::DIFFICULT:
        default: return closing ? "1_animation" : "4_animation";
    }
}

void Timer::Start() { FindController(); }

void Timer::FindController() {
    if (!_gameplayController && HasNode()) _gameplayController = GetScene().FindActive<GameplayController>();
}

void Timer::Reset() {
    // A closed card still turning or a resume still waiting belongs to the last round.
    StopAllRoutines();
    _closedCardAnimStarted = false;
    if (_timerText) _timerText->SetColor(Color::White());
    if (_timerSecondsText) _timerSecondsText->SetColor(Color::White());
    if (_circle) _circle->SetColor(_normalTimerColor);
    _timeRemaining = TOTAL_SECONDS;
    _timerIsRunning = true;
    _ranOut = false;
    SetActive(_pauseButton, true);
    SetActive(_playButton, false);
    SetActive(_closeCardAnim, false);
    SetActive(_playableCard, true);
}

void Timer::Update(float dt) {
    if (!_timerIsRunning) return;
    if (_timeRemaining > 0.0f) {
        // Held at 0: a frame longer than the time left (the app back from the background) must
        // not count round time that never was, in the ring or in the recording's length.
        _timeRemaining = std::max(0.0f, _timeRemaining - dt);
        if (_timeRemaining <= LOW_TIMER_SECONDS) SetLowColors();
        if (_timeRemaining <= WARNING_SOUND_SECONDS && _timeRemaining > WARNING_SOUND_MIN_SECONDS &&
            SfxSounds::instance)
            SfxSounds::instance->PlayLowTimerSound();
        if (_circle) _circle->SetFillAmount(_timeRemaining / TOTAL_SECONDS);
    } else if (RoundEndedElsewhere()) {
        // The round was left (or has already ended) while the count ran on: it stops without
        // the time-up sound, log line or record, which belong to a round ended by time.
        _timerIsRunning = false;
    } else {
        TimeIsUp();
    }
    DisplayTime();
}

bool Timer::RoundEndedElsewhere() {
    FindController();
    return _gameplayController && !_gameplayController->IsRoundRunning();
}

float Timer::SecondsUntilWake() const {
    if (!_timerIsRunning) return Component::SecondsUntilWake();
    if (_timeRemaining <= 0.0f) return 0.0f;  // the round ends on the next frame
    // The number changes as the time left passes below a whole second, and the warning colour,
    // the warning sound's window and the time out have moments of their own; the loop wakes
    // just after the next of them.
    float until = _timeRemaining - std::floor(_timeRemaining);
    for (float moment : {LOW_TIMER_SECONDS, WARNING_SOUND_SECONDS, WARNING_SOUND_MIN_SECONDS}) {
        if (_timeRemaining > moment) until = std::min(until, _timeRemaining - moment);
    }
    return until + WAKE_MARGIN_SECONDS;
}

void Timer::SetLowColors() {
    if (_timerText) _timerText->SetColor(_lowTimerColor);
    if (_timerSecondsText) _timerSecondsText->SetColor(_lowTimerColor);
    if (_circle) _circle->SetColor(_lowTimerColor);
}

void Timer::TimeIsUp() {
    _timerIsRunning = false;
    _ranOut = true;
    FindController();
    if (_gameplayController) _gameplayController->StopRecording();
    if (SfxSounds::instance) SfxSounds::instance->PlayTimeIsUpSound();
    Log::Debug("Time has run out!");
    if (_gameplayController) {
        _gameplayController->RoundCompleted();
        _gameplayController->CloseGameplayTimeIsUp();
    }
}

void Timer::DisplayTime() {
    if (!_timerText) return;
    const int shown = _timeRemaining <= 0.0f ? 0 : static_cast<int>(_timeRemaining) + 1;
    _timerText->SetText(std::to_string(shown));
}

void Timer::PauseTimer(bool isPaused) {
    if (_timeRemaining <= 0.0f || _closedCardAnimStarted) return;
    // A pause while paused or a resume while running would cut an empty recording segment or
    // turn the open card again.
    if (_timerIsRunning == !isPaused) return;
    FindController();
    StartRoutine(ShowClosedCard(isPaused), "ShowClosedCard");
    _timerIsRunning = !isPaused;
    if (isPaused) {
        if (_gameplayController) _gameplayController->StopRecording();
        if (SfxSounds::instance) SfxSounds::instance->PauseTimerLowSound();
        SetActive(_pauseButton, false);
        SetActive(_playButton, true);
    } else {
        if (_gameplayController) _gameplayController->StartRecording();
        if (_timeRemaining <= WARNING_SOUND_SECONDS && SfxSounds::instance)
            SfxSounds::instance->ResetTimerLowSound();
        SetActive(_pauseButton, true);
        SetActive(_playButton, false);
    }
}

void Timer::PauseTimerWithDelay(bool pause) { StartRoutine(WaitForDialogsAnim(pause), "WaitForDialogsAnim"); }

Routine Timer::WaitForDialogsAnim(bool pause) {
    const int epoch = _dialogEpoch;
    ++_waitingDialogRequests;
    ScopeGuard done([this] { --_waitingDialogRequests; });
    co_await WaitSeconds(DIALOG_CLOSE_SECONDS);
    // A dialog opened over the round meanwhile (the leave dialog, the rules) keeps it paused.
    if (epoch != _dialogEpoch) co_return;
    PauseTimer(pause);
}

bool Timer::CancelDialogRequests() {
    ++_dialogEpoch;
    return _waitingDialogRequests > 0;
}

Routine Timer::ShowClosedCard(bool paused) {
    _closedCardAnimStarted = true;
    // However the turn ends (a round closed halfway), the top card is left whole.
    ScopeGuard done([this] {
        _closedCardAnimStarted = false;
        if (_playableCard) _playableCard->SetLocalScale({1.0f, 1.0f, 1.0f});
    });
    if (SfxSounds::instance) SfxSounds::instance->PlayCardSwipeSound();

    const Card* card = _playableCard ? _playableCard->GetComponent<Card>() : nullptr;
    const auto theme = card ? card->GetThemeType() : nullptr;
    const std::string name(ClosedCardAnimationName(theme ? theme->GetPackageType() : CardPackageType::BASE, paused));
    // Shown before the state starts: switching a player on plays its default state.
    SetActive(_closeCardAnim, true);
    SetActive(_playableCard, false);
    if (_closeCardAnim) {
        if (auto* skin = _closeCardAnim->GetComponent<ClosedCardSkin>())
            skin->Play(name);
        else if (auto* player = _closeCardAnim->GetComponent<AnimationPlayer>())
            player->Play(name);
        else
            Log::Error("Timer: the closed card has no animation player for " + name);
    }

    if (!paused) {
        // Opening, the top card is what turns in: its words show once it faces the players,
        // halfway through the turn, not after it.
        co_await WaitSeconds(CLOSED_CARD_SECONDS * 0.5f);
        SetActive(_playableCard, true);
        co_await WaitSeconds(CLOSED_CARD_SECONDS * 0.5f);
    } else {
        co_await WaitSeconds(CLOSED_CARD_SECONDS);
    }

    if (_playableCard) {
        if (auto* own = _playableCard->GetComponent<AnimationPlayer>()) own->SetEnabled(false);
        const Vec3 euler = _playableCard->LocalEulerAngles();
        _playableCard->SetLocalEulerAngles({Positive(euler.x), 0.0f, Positive(euler.z)});
    }
    if (!paused) {
        SetActive(_playableCard, true);
        SetActive(_closeCardAnim, false);
    }
}

}  // namespace wp
