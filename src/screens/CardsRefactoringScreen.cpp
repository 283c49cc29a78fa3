#include "screens/CardsRefactoringScreen.h"

#include "model/AnalyticsEvents.h"
#include "model/AnalyticsLog.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wp {
namespace {

void SetShown(Button* button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

}  // namespace

CardsRefactoringScreen::CardsRefactoringScreen() = default;
CardsRefactoringScreen::~CardsRefactoringScreen() = default;

CardsRefactoringScreen::CardsRefactoringScreen(const CardsRefactoringScreen& other)
    : Component(other),
      _playerSlider(other._playerSlider),
      _secondsText(other._secondsText),
      _playButton(other._playButton),
      _pauseButton(other._pauseButton),
      _listenToRecordButton(other._listenToRecordButton),
      _circle(other._circle),
      _progressLine(other._progressLine),
      _playerPanel(other._playerPanel),
      _createPlayer(other._createPlayer) {}

void CardsRefactoringScreen::RemapReferences(const CloneMap& map) {
    map.Remap(_playerSlider);
    map.Remap(_secondsText);
    map.Remap(_playButton);
    map.Remap(_pauseButton);
    map.Remap(_listenToRecordButton);
    map.Remap(_circle);
    map.Remap(_progressLine);
    map.Remap(_playerPanel);
}

std::string CardsRefactoringScreen::RemainingText(float secondsLeft) {
    char text[32];
    std::snprintf(text, sizeof text, "-%.1f", std::max(0.0, static_cast<double>(secondsLeft)));
    return text;
}

void CardsRefactoringScreen::Awake() {
    if (!_playerSlider) return;
    _playerSlider->PointerDownEvent().Add([this] {
        _playingBeforeTouch = IsProgressRunning() && !_isPaused;
        PauseRecording();
    });
    // A tap without a drag seeks to the tapped point and goes on as it was (playing or paused).
    _playerSlider->PointerUpEvent().Add([this] {
        if (!_playerSlider->IsDragging()) Seek(_playingBeforeTouch);
    });
    _playerSlider->EndDragEvent().Add([this] { SliderValueChanged(); });
}

void CardsRefactoringScreen::OnEnable() {
    _progress.Stop();
    const Game* game = Game::instance.get();
    _recordings.clear();
    _recordingsLengths.clear();
    if (game) {
        const auto& [clips, lengths] = game->GetRecords();
        _recordings.assign(clips.begin(), clips.end());
        _recordingsLengths.assign(lengths.begin(), lengths.end());
    }
    _totalRecordsTime = 0.0f;
    for (float length : _recordingsLengths) _totalRecordsTime += std::max(length, 0.0f);
    // Nothing to play with a recording of no length.
    const bool canListen = Game::sRecordingIsEnabled && game && game->IsThereARecording() && _totalRecordsTime > 0.0f;
    SetShown(_listenToRecordButton, canListen);
    if (_playerPanel) _playerPanel->SetActive(canListen);
    if (_progressLine) _progressLine->SetActive(false);
    _index = 0;
    _delay = 0.0f;
    _totalSecondsPlayed = 0.0f;
    _isPaused = false;
    SetKnobX(0.0f);
    // Each showing starts from a fresh player: the slider at the start, the full length left.
    _needToReplay = false;
    _currValue = 0.0f;
    SetSliderValue(0.0f);
    if (_secondsText) _secondsText->SetText(RemainingText(_totalRecordsTime));
    SetShown(_playButton, false);
    SetShown(_pauseButton, false);
}

void CardsRefactoringScreen::OnDisable() {
    PauseRecording();
    _progress.Stop();
    // The next showing takes the segments from the match again; until then the round's sound
    // (up to 5 MB) is not held twice.
    _recordings.clear();
    if (_audioPlayer) _audioPlayer->SetClip(nullptr);
}

void CardsRefactoringScreen::ShowPlaying(bool playing) {
    SetShown(_pauseButton, playing);
    SetShown(_playButton, !playing);
}

void CardsRefactoringScreen::SetKnobX(float x) {
    if (!_circle) return;
    const Vec2 at = _circle->AnchoredPosition();
    _circle->SetAnchoredPosition({x, at.y});
}

void CardsRefactoringScreen::SetSliderValue(float value) {
    // Set without the change event: only the player's own moves of the slider are seeks.
    if (_playerSlider) _playerSlider->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
}

void CardsRefactoringScreen::PlayRecordings() {
    if (_index < 0 || _index >= static_cast<int>(_recordingsLengths.size()) ||
        _index >= static_cast<int>(_recordings.size()))
        return;
    if (_needToReplay) {
        SetSliderValue(0.0f);
        _needToReplay = false;
    }
    _isPaused = false;  // it plays: the progress must not wait
    ShowPlaying(true);
    if (_progressLine) _progressLine->SetActive(true);
    if (!_audioPlayer && _createPlayer) _audioPlayer = _createPlayer();
    if (_audioPlayer) {
        _audioPlayer->SetClip(_recordings[static_cast<std::size_t>(_index)]);
        _audioPlayer->SetTime(_delay);
        _audioPlayer->Resume();  // from the offset just set
    }
    _progress.Stop();
    if (!GetNode().ActiveInHierarchy()) return;
    _progress = StartRoutine(AudioIsFinished(_recordingsLengths[static_cast<std::size_t>(_index)] - _delay),
                             "AudioIsFinished");
}

Routine CardsRefactoringScreen::AudioIsFinished(float seconds) {
    _delay = 0.0f;
    float elapsed = 0.0f;
    const float duration = seconds;
    const float lineWidth = _progressLine ? _progressLine->Size().x : 0.0f;
    const float target = _totalRecordsTime > 0.0f
                             ? lineWidth * std::clamp((_totalSecondsPlayed + seconds) / _totalRecordsTime, 0.0f, 1.0f)
                             : 0.0f;
    const float segmentEnd = _totalSecondsPlayed + seconds;
    while (elapsed <= duration) {
        elapsed += DeltaTime();
        // The loop's last step passes the segment's end by up to a frame; the time shown and
        // the slider stop at the end.
        _totalSecondsPlayed = std::min(_totalSecondsPlayed + DeltaTime(), segmentEnd);
        if (_secondsText) _secondsText->SetText(RemainingText(_totalRecordsTime - _totalSecondsPlayed));
        _currValue = _totalRecordsTime > 0.0f ? std::clamp(_totalSecondsPlayed / _totalRecordsTime, 0.0f, 1.0f) : 0.0f;
        if (!_isPaused) SetSliderValue(_currValue);
        co_await Until([this] { return !_isPaused; });
    }
    SetKnobX(target);
    _index += 1;
    if (_index < static_cast<int>(_recordingsLengths.size())) {
        // The next segment's routine takes over; this one returns.
        _progress = {};
        PlayRecordings();
        co_return;
    }
    EndOfRecording();
}

void CardsRefactoringScreen::EndOfRecording() {
    if (_secondsText) _secondsText->SetText(RemainingText(0.0f));
    ShowPlaying(false);
    if (_audioPlayer) _audioPlayer->Pause();
    _index = 0;
    _delay = 0.0f;
    _totalSecondsPlayed = 0.0f;
    _needToReplay = true;
}

void CardsRefactoringScreen::PauseRecording() {
    _isPaused = true;
    ShowPlaying(false);
    if (_audioPlayer && _audioPlayer->IsPlaying()) _audioPlayer->Pause();
}

void CardsRefactoringScreen::ResumeRecording() {
    _isPaused = false;
    ShowPlaying(true);
    if (_needToReplay) {
        PlayRecordings();
        return;
    }
    if (!_progress.IsRunning()) {
        // Nothing was started since the last seek or showing: start from where the slider stands.
        PlayRecordings();
        return;
    }
    if (_audioPlayer) _audioPlayer->Resume();
}

void CardsRefactoringScreen::StopPlayer() {
    _progress.Stop();
    PauseRecording();
}

void CardsRefactoringScreen::ValueChanged() {
    if (!_playerSlider) return;
    if (_playerSlider->Value() != _currValue) _progress.Stop();
}

void CardsRefactoringScreen::SliderValueChanged() { Seek(true); }

void CardsRefactoringScreen::Seek(bool play) {
    ShowPlaying(play);
    const float value = _playerSlider ? _playerSlider->Value() : 0.0f;
    float t = value * _totalRecordsTime;
    _totalSecondsPlayed = t;
    _delay = 0.0f;
    _progress.Stop();
    bool found = false;
    for (std::size_t i = 0; i < _recordingsLengths.size(); ++i) {
        if (t < _recordingsLengths[i]) {
            _index = static_cast<int>(i);
            _delay = t;
            found = true;
            break;
        }
        t -= _recordingsLengths[i];
    }
    _currValue = std::clamp(value, 0.0f, 1.0f);
    if (!found) {
        // At the very end nothing is left to play: the recording has ended, and the next play
        // starts from the beginning.
        _isPaused = false;
        EndOfRecording();
        return;
    }
    _needToReplay = false;
    if (_secondsText) _secondsText->SetText(RemainingText(_totalRecordsTime - _totalSecondsPlayed));
    if (play) {
        _isPaused = false;
        PlayRecordings();
    } else {
        _isPaused = true;
    }
}

void CardsRefactoringScreen::ListenRecordBtnClicked() {
    if (AnalyticsLog* analytics = ModelServices::Current().analytics)
        analytics->LogEvent(AnalyticsEvents::LISTEN_RECORD_BTN_CLICKED);
}

}  // namespace wp
