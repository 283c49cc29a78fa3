#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "core/Log.h"

namespace wp {

AudioClip::AudioClip(int rate, int channels, int64_t capacityFrames, bool wrap)
    : rate_(rate), channels_(std::clamp(channels, 1, 2)), capacity_(std::max<int64_t>(0, capacityFrames)),
      wrap_(wrap) {
    // Only the table of chunk pointers is sized up front; the sound itself is allocated as it comes.
    chunks_.reserve(static_cast<size_t>((capacity_ + kChunkFrames - 1) / kChunkFrames));
}


void AudioClip::Append(const float* interleaved, int64_t frames) {
    while (frames > 0 && capacity_ > 0) {
        if (writeFrame_ >= capacity_) {
            if (!wrap_) return;
            writeFrame_ = 0;
        }
        const size_t chunkIndex = static_cast<size_t>(writeFrame_ >> kChunkShift);
        if (chunkIndex == chunks_.size()) {
            // The last chunk is cut to the capacity, so a short clip takes no more than it needs.
            const int64_t size = std::min(kChunkFrames, capacity_ - writeFrame_);
            chunks_.push_back(std::make_unique<float[]>(static_cast<size_t>(size * channels_)));
            allocated_ += size;
        }
        const int64_t offset = writeFrame_ & (kChunkFrames - 1);
        const int64_t n = std::min({frames, kChunkFrames - offset, capacity_ - writeFrame_});
        std::memcpy(chunks_[chunkIndex].get() + offset * channels_, interleaved,
                    static_cast<size_t>(n * channels_) * sizeof(float));
        interleaved += n * channels_;
        frames -= n;
        writeFrame_ += n;
        frames_ = std::max(frames_, writeFrame_);
    }
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> interleaved, int rate, int channels) {
    const int64_t frames = static_cast<int64_t>(interleaved.size()) / std::clamp(channels, 1, 2);
    auto clip = std::make_shared<AudioClip>(rate, channels, frames);
    clip->Append(interleaved.data(), frames);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file, int rate) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
        Log::Error("Audio: cannot read the sound \"" + file + "\": " + SDL_GetError());
        return std::make_shared<AudioClip>(rate, 1);
    }
    const int channels = spec.channels >= 2 ? 2 : 1;
    std::vector<float> samples;
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                                 static_cast<Uint8>(channels), rate);
    // SDL's resampler holds back the last few hundred frames even when flushed, so a tail of
    // silence pushes them out and the result is cut back to the length of the sound.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    const int64_t inFrames = frameBytes > 0 ? bytes / frameBytes : 0;
    const auto outFrames = static_cast<size_t>(inFrames * rate / std::max(spec.freq, 1));
    const std::vector<Uint8> tail(static_cast<size_t>(frameBytes) * 4096, spec.silence);
    bool ok = stream && SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        ok = got >= 0;
        samples.resize(ok ? std::min(static_cast<size_t>(got) / sizeof(float), outFrames * channels) : 0);
    }
    if (!ok) Log::Error("Audio: cannot convert the sound \"" + file + "\": " + SDL_GetError());
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return FromSamples(samples, rate, channels);
}

}  // namespace wp
