#include "round/GameplayController.h"

#include "audio/SfxSounds.h"
#include "core/Log.h"
#include "model/AnalyticsEvents.h"
#include "model/AnalyticsLog.h"
#include "model/CardReader.h"
#include "model/ModelServices.h"
#include "model/ThemesTypeInfo.h"
#include "model/Word.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "round/Card.h"
#include "round/Microphone.h"
#include "round/Timer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wp {
namespace {

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

std::unique_ptr<Component> GameplayController::Clone() const {
    auto copy = std::make_unique<GameplayController>(*this);
    // The routines, the capture and the round belong to this controller only.
    copy->_closeRoutine = {};
    copy->_pendingPause = {};
    copy->_capturing = false;
    copy->_roundRunning = false;
    copy->audioSource = nullptr;
    return copy;
}

void GameplayController::RemapReferences(const CloneMap& map) {
    map.Remap(_playableCard);
    map.Remap(_nextCard);
    map.Remap(_lastCard);
    map.Remap(_timer);
    map.Remap(_scoresScreen);
    map.Remap(_gameplayObject);
    map.Remap(_warningDialog);
    map.Remap(_leaveButton);
    map.Remap(_yesButton);
}

void GameplayController::Awake() { SetActive(_warningDialog, false); }

void GameplayController::OnEnable() { SetActive(_scoresScreen, false); }

void GameplayController::OnDisable() {
    // A round screen closed while capturing must not leave the microphone on.
    if (_capturing) StopRecording();
    SetActive(_scoresScreen, true);
}

void GameplayController::LateUpdate(float) {
    // After a stall of the main loop the microphone delivers all it heard, more than the round's
    // clock counted (its frame time is capped): what the clock did not count is dropped, so the
    // clip follows the round time and never outgrows the segment.
    // The microphone delivers in blocks, so the clip may run a little ahead of the clock; only
    // a lead beyond that is cut, back to the clock, so the blocks that follow are kept whole.
    if (!_capturing || !audioSource) return;
    const int64_t counted = SegmentFrames(SegmentSeconds());
    if (audioSource->Frames() > counted + SegmentFrames(CAPTURE_LEAD_SECONDS)) audioSource->SetLength(counted);
}

float GameplayController::SegmentSeconds() const {
    return startTime - (_timer ? _timer->GetRemainingTime() : 0.0f);
}

int64_t GameplayController::SegmentFrames(double seconds) const {
    const int rate = audioSource ? audioSource->Rate() : RECORDING_RATE;
    return std::max<int64_t>(0, std::llround(seconds * rate));
}

void GameplayController::StartLevel() {
    Game* game = Game::instance.get();
    if (!game) {
        Log::Error("StartLevel: no current match");
        return;
    }
    if (Game::WasRoundPlayed()) game->RoundIsOver();

    index = 0;
    _arrayOfShuffledLevels = game->GetLevelsIndexes();
    Log::Debug("Index__ = " + std::to_string(_arrayOfShuffledLevels.first.size()));
    Log::Debug("Index__ = " + std::to_string(_arrayOfShuffledLevels.second.size()));

    _closeRoutine.Stop();
    _pendingPause.Stop();
    _dialogPausedTimer = false;
    SetActive(_warningDialog, false);
    if (_capturing) EndCapture();  // never carry a capture over into another round

    if (_playableCard) DealCard(*_playableCard, true, 0);
    AdvanceIndex();
    if (_nextCard) DealCard(*_nextCard, false, 1);
    AdvanceIndex();
    if (_lastCard) DealCard(*_lastCard, false, 2);

    if (_timer) _timer->Reset();
    game->RoundStarted();
    _roundRunning = true;
    SetRoundButtonsInteractable(true);
    if (Game::sRecordingIsEnabled) StartRecording();
    if (AnalyticsLog* analytics = ModelServices::Current().analytics)
        analytics->LogEvent(AnalyticsEvents::ROUND_STARTED);
}

void GameplayController::AdvanceIndex() {
    index += 1;
    if (index >= static_cast<int>(_arrayOfShuffledLevels.first.size())) {
        if (Game::instance) _arrayOfShuffledLevels = Game::instance->GetLevelsIndexes();
        index = 0;
    }
}

void GameplayController::DealCard(Card& card, bool touches, int darkIndex) {
    CardWords words;
    std::shared_ptr<ThemesTypeInfo> theme;
    // A missing, empty or unreadable card file is passed over for the next card of the batch.
    for (int attempt = 0; attempt < MAX_CARD_READ_ATTEMPTS; ++attempt) {
        const auto& [numbers, themes] = _arrayOfShuffledLevels;
        if (index < 0 || index >= static_cast<int>(numbers.size()) || index >= static_cast<int>(themes.size()) ||
            !themes[static_cast<std::size_t>(index)]) {
            Log::Error("GameplayController: the batch holds no card to deal");
            break;
        }
        theme = themes[static_cast<std::size_t>(index)];
        const int number = numbers[static_cast<std::size_t>(index)];
        const std::string_view mode = CardPackageTypeName(theme->GetPackageType());
        words = CardReader::ReadCard(mode, number);
        if (CountWords(words) > 0) break;
        Log::Error("GameplayController: card " + std::to_string(number) + " of " + std::string(mode) +
                   " has no words; the next card of the batch is dealt");
        words.clear();
        AdvanceIndex();
    }
    if (CountWords(words) == 0) Log::Error("GameplayController: no readable card to deal");
    card.SetWords(words, theme);
    card.EnableTouches(touches);
    card.SetDarkIndex(darkIndex);
}

void GameplayController::CardIsGuessed() {
    if (!_playableCard || !_nextCard || !_lastCard) return;
    _playableCard->SetWords(_nextCard->GetWords(), _nextCard->GetThemeType());
    _nextCard->SetWords(_lastCard->GetWords(), _lastCard->GetThemeType());
    _nextCard->SetDarkIndex(1);
    AdvanceIndex();
    DealCard(*_lastCard, false, 2);
}

void GameplayController::RoundCompleted() {
    if (!_roundRunning) return;
    _roundRunning = false;
    SetRoundButtonsInteractable(false);
    // A card finished just before the end is already in the round (the next-card animation was
    // still showing it); the cards under it were never played.
    if (_playableCard && !_playableCard->IsAddedToRound() && Game::instance) {
        _playableCard->MarkAddedToRound();
        Game::instance->AddCardToRound(*_playableCard);
    }
}

void GameplayController::CloseGameplayTimeIsUp() {
    if (_playableCard) _playableCard->EnableTouches(false);
    // A leave dialog still open has nothing left to ask (its yes is off): the time-up shows.
    SetActive(_warningDialog, false);
    if (_closeRoutine.IsRunning()) return;
    _closeRoutine = StartRoutine(CloseAfterPlayingSound(TIME_IS_UP_SOUND_SECONDS), "CloseAfterPlayingSound");
}

void GameplayController::CloseGameplay() {
    if (SfxSounds::instance) SfxSounds::instance->StopTimerLowSound();
    _closeRoutine.Stop();  // a close already waiting for the time-up sound happens now instead
    _closeRoutine = StartRoutine(CloseAfterPlayingSound(0.0f), "CloseAfterPlayingSound");
}

Routine GameplayController::CloseAfterPlayingSound(float delay) {
    if (delay > 0.0f)
        co_await WaitSeconds(delay);
    else
        co_await NextFrame();
    // Hiding the screen ends this routine at its next wait; the round is logged before that.
    SetActive(_gameplayObject, false);
    SetActive(_warningDialog, false);
    LogRound();
}

void GameplayController::LogRound() const {
    AnalyticsLog* analytics = ModelServices::Current().analytics;
    const Game* game = Game::instance.get();
    if (!analytics || !game) return;
    analytics->LogEvent(AnalyticsEvents::ROUND_COMPLETED);
    analytics->LogEvent(AnalyticsEvents::WORDS_GUESSED_COUNT, AnalyticsEvents::WORDS_COUNT_PARAM_NAME,
                        std::to_string(game->GetLastRoundScore()));
    for (const HistoryCard& card : game->GetRoundCards()) {
        for (const auto& word : card._words) {
            if (!word) continue;
            analytics->LogEvent(AnalyticsEvents::WORD_SHOWN, AnalyticsEvents::WORD_PARAM_NAME, word->GetWord());
            if (word->IsGuessed())
                analytics->LogEvent(AnalyticsEvents::WORD_GUESSED, AnalyticsEvents::WORD_PARAM_NAME, word->GetWord());
        }
    }
}

void GameplayController::YesButtonClickedFromDialog() {
    RoundCompleted();
    CloseGameplay();
}

void GameplayController::LeaveButtonClicked() {
    if (!_roundRunning) return;
    // A resume asked by a dialog that has just closed counts as running: "no" resumes.
    _dialogPausedTimer = PauseForDialog();
    SetActive(_warningDialog, true);
}

void GameplayController::NoButtonClickedFromDialog() {
    SetActive(_warningDialog, false);
    // A countdown the player had paused before opening the dialog stays paused.
    if (_dialogPausedTimer) RequestPause(false);
    _dialogPausedTimer = false;
}

void GameplayController::SettingsButtonClicked() {
    if (_roundRunning) PauseForDialog();
}

void GameplayController::RulesButtonClicked() {
    if (_roundRunning) PauseForDialog();
}

bool GameplayController::PauseForDialog() {
    if (!_timer) return false;
    const bool resumeWaiting = _timer->CancelDialogRequests();
    const bool running = _timer->IsRunning();
    if (running) RequestPause(true);
    return running || resumeWaiting;
}

void GameplayController::RequestPause(bool pause) {
    _pendingPause.Stop();
    if (!_timer || !_roundRunning) return;
    _timer->PauseTimer(pause);
    // Refused while the closed card turns: the request is carried out once it has turned.
    if (_timer->IsRunning() == pause && _timer->_closedCardAnimStarted)
        _pendingPause = StartRoutine(PauseWhenCardTurned(pause), "PauseWhenCardTurned");
}

Routine GameplayController::PauseWhenCardTurned(bool pause) {
    co_await Until([this] { return !_timer->_closedCardAnimStarted; });
    if (_roundRunning) _timer->PauseTimer(pause);
}

void GameplayController::SetRoundButtonsInteractable(bool interactable) {
    if (_leaveButton) _leaveButton->SetInteractable(interactable);
    if (_yesButton) _yesButton->SetInteractable(interactable);
}

void GameplayController::StartRecording() {
    if (!Game::sRecordingIsEnabled) return;
    if (_capturing) return;  // one segment at a time: a second start would drop the first
    startTime = _timer ? _timer->GetRemainingTime() : Timer::TOTAL_SECONDS;
    Log::Debug("StartRecording");
    StartRoutine(StartMic(), "StartMic");
}

Routine GameplayController::StartMic() {
    if (!_microphone) {
        Log::Error("StartRecording: no microphone is set up; the round is not recorded");
        co_return;
    }
    _captureDevice = Game::sAudioSourceName;
    // Not looping: a segment's clip never wraps over its own start.
    audioSource = _microphone->StartCapture(_captureDevice, RECORDING_CLIP_SECONDS, RECORDING_RATE, false);
    _capturing = true;
}

void GameplayController::StopRecording() {
    Log::Debug("STOP_RECORDING");
    if (!_capturing) return;  // nothing captured since the last stop: no empty segment
    EndCapture();
    const float length = SegmentSeconds();
    // The clip holds exactly the segment's running time: cut after a stall, and filled with
    // silence for the last moment the microphone had not delivered yet.
    if (audioSource) audioSource->SetLength(SegmentFrames(length));
    std::shared_ptr<AudioClip> clip = std::move(audioSource);
    // Switched off meanwhile: the microphone is released and its sound dropped.
    if (!Game::sRecordingIsEnabled || !Game::instance) return;
    Game::instance->AddRecord(std::move(clip), length);
}

void GameplayController::EndCapture() {
    if (_microphone) _microphone->EndCapture(_captureDevice);
    _capturing = false;
}

}  // namespace wp
