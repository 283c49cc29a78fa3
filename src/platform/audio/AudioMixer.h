#pragma once
// Our own mixer: sums the voices of every player into stereo float frames for the sound device.
// Players change their voices on the main thread while the device's thread mixes; both hold the
// mixer's lock, which is only ever kept for a short copy or one buffer's mixing.

#include <mutex>
#include <vector>

namespace wp {

struct AudioVoice;

class AudioMixer {
public:
    // A mixer producing `rate` frames per second.
    explicit AudioMixer(int rate);

    // Frames per second of the output.
    int Rate() const { return rate_; }
    // Takes the lock that guards every voice and every clip a voice may read.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    // Starts mixing `voice`; the caller holds the lock and keeps the voice alive until Remove.
    void Add(AudioVoice* voice);
    // Stops mixing `voice`; the caller holds the lock.
    void Remove(AudioVoice* voice);

    // Fills `frames` stereo frames (2 × frames floats) and advances the playing voices; a voice
    // that reaches the end of a clip that does not loop stops there. Takes the lock itself.
    void Mix(float* out, int frames);

private:
    void MixVoice(AudioVoice& voice, float* out, int frames) const;

    int rate_;
    std::mutex mutex_;
    std::vector<AudioVoice*> voices_;
};

}  // namespace wp
