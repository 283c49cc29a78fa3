#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace wp {

AudioMixer::AudioMixer(int rate) : rate_(rate) {
    // Room for every effect and recording player of the game, so adding one does not reallocate.
    voices_.reserve(32);
}

void AudioMixer::Add(AudioVoice* voice) { voices_.push_back(voice); }

void AudioMixer::Remove(AudioVoice* voice) { std::erase(voices_, voice); }

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (AudioVoice* voice : voices_) {
        if (voice->playing && voice->clip) MixVoice(*voice, out, frames);
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(AudioVoice& voice, float* out, int frames) const {
    const AudioClip& clip = *voice.clip;
    const int64_t length = clip.Frames();
    const double step = static_cast<double>(clip.Rate()) / rate_;
    const int right = clip.Channels() > 1 ? 1 : 0;
    double pos = voice.position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= static_cast<double>(length)) {
            if (!voice.loop || length == 0) break;
            pos = std::fmod(pos, static_cast<double>(length));
        }
        // Linear interpolation between neighbouring frames; exact when the rates match.
        const int64_t at = static_cast<int64_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(at));
        int64_t next = at + 1;
        if (next >= length) next = voice.loop ? 0 : at;
        const float l = clip.Sample(at, 0) + (clip.Sample(next, 0) - clip.Sample(at, 0)) * frac;
        const float r = clip.Sample(at, right) + (clip.Sample(next, right) - clip.Sample(at, right)) * frac;
        out[2 * i] += l * voice.volume;
        out[2 * i + 1] += r * voice.volume;
        pos += step;
    }
    // A clip that ended with this buffer reads as finished at once. It stays at its end, so
    // that resuming it plays nothing instead of its beginning again; Play starts it afresh.
    if ((!voice.loop || length == 0) && pos >= static_cast<double>(length)) {
        voice.playing = false;
        pos = static_cast<double>(length);
    }
    voice.position = pos;
}

}  // namespace wp
