#pragma once
// One player of the mixer: holds a clip and its playback settings (position, volume, loop) and
// plays, pauses, continues and stops it. Main thread only.

#include <memory>

#include "platform/audio/AudioVoice.h"

namespace wp {

class AudioClip;
class AudioMixer;

class AudioPlayer {
public:
    // A silent player of `mixer`, which it keeps alive.
    explicit AudioPlayer(std::shared_ptr<AudioMixer> mixer);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Gives the player `clip` (nullptr for none), stopped at its start.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // The clip held, or nullptr.
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // Plays the clip from its start, restarting it when it is already sounding.
    void Play();
    // Stops the sound and keeps the position.
    void Pause();
    // Plays on from the current position: where Pause left it, or where SetTime put it; a clip
    // that has run to its end (and does not loop) stays silent.
    void Resume();
    // Stops the sound and rewinds to the start.
    void Stop();
    // Moves the position to `seconds` into the clip (clamped to the clip); playing or not stays as it was.
    void SetTime(double seconds);
    // The position in seconds into the clip.
    double Time() const;
    // True while the clip is sounding: played or resumed, not paused, stopped or run out.
    bool IsPlaying() const;

    // Gain applied to the clip, 1 = as recorded.
    void SetVolume(float volume);
    // Whether the clip starts again when it reaches its end.
    void SetLoop(bool loop);

private:
    std::shared_ptr<AudioMixer> mixer_;
    std::shared_ptr<const AudioClip> clip_;
    AudioVoice voice_;
};

}  // namespace wp
