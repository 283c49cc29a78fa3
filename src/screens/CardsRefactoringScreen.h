#pragma once
// The review screen's player of the last round's recording: the segments captured during the
// round play one after the other as one recording, with listen, play and pause controls, a seek
// slider over the whole length, the time left ("-12.3") and a progress line with a knob.
//
// Screen data: attach it to the review screen's root; set `_createPlayer` (the audio engine's
// players), bind listen -> PlayRecordings and ListenRecordBtnClicked, pause -> PauseRecording,
// play -> ResumeRecording, and the slider's value change -> ValueChanged. The finger-down,
// finger-up and end-of-drag handlers of the slider are attached by the screen itself.

#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wp {

class AudioClip;
class AudioPlayer;
class Button;
class Node;
class Slider;
class Text;

class CardsRefactoringScreen : public Component {
public:
    using PlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

    std::vector<std::shared_ptr<AudioClip>> _recordings;
    std::vector<float> _recordingsLengths;
    float _totalRecordsTime = 0.0f;
    int _index = 0;
    float _delay = 0.0f;
    float _totalSecondsPlayed = 0.0f;
    bool _isPaused = false;
    bool _needToReplay = false;
    float _currValue = 0.0f;
    Slider* _playerSlider = nullptr;
    Text* _secondsText = nullptr;
    Button* _playButton = nullptr;
    Button* _pauseButton = nullptr;
    Button* _listenToRecordButton = nullptr;
    Node* _circle = nullptr;          // the knob, a child of the progress line
    Node* _progressLine = nullptr;    // its width is the knob's range
    Node* _playerPanel = nullptr;     // the slider, time and controls; hidden without a recording
    PlayerFactory _createPlayer;      // null: the recording cannot be played

    CardsRefactoringScreen();
    ~CardsRefactoringScreen() override;
    // Copies the screen data, not the player, the playback or its routine.
    CardsRefactoringScreen(const CardsRefactoringScreen& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CardsRefactoringScreen>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Starts segment `_index` at offset `_delay`, with its progress routine.
    void PlayRecordings();
    // Pauses the sound and the progress.
    void PauseRecording();
    // Continues a paused playback, or plays again from the start after the end.
    void ResumeRecording();
    // Stops the progress routine and pauses.
    void StopPlayer();
    // Seeks to the slider's value and plays from there.
    void SliderValueChanged();
    // Every change of the slider's value: a change by the player stops the progress.
    void ValueChanged();
    // Reports the listen control to analytics.
    void ListenRecordBtnClicked();
    // The progress routine of one segment lasting `seconds` from where it starts.
    Routine AudioIsFinished(float seconds);

    // The time text for `secondsLeft`: "-" and one decimal, never below "-0.0".
    static std::string RemainingText(float secondsLeft);
    // The audio player, once made by the first PlayRecordings.
    AudioPlayer* Player() const { return _audioPlayer.get(); }
    // Whether a segment's progress routine runs.
    bool IsProgressRunning() const { return _progress.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Seek(bool play);
    void EndOfRecording();
    void ShowPlaying(bool playing);
    void SetKnobX(float x);
    void SetSliderValue(float value);

    std::unique_ptr<AudioPlayer> _audioPlayer;
    RoutineHandle _progress;
    bool _playingBeforeTouch = false;
};

}  // namespace wp
