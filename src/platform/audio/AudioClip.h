#pragma once
// A piece of sound in memory: float samples, interleaved by channel, at one sample rate. Loaded
// from a WAV file or filled by a microphone capture, which grows it chunk by chunk.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace wp {

class AudioClip {
public:
    // An empty clip that can grow by Append up to `capacityFrames` frames; when `wrap` is set a
    // capture longer than that starts again at the clip's start, otherwise the rest is dropped.
    AudioClip(int rate, int channels, int64_t capacityFrames = 0, bool wrap = false);

    // The clip of a WAV file converted to float at `rate` (mono stays mono, more than two
    // channels become stereo); an empty clip (silence), with the reason logged, when it cannot
    // be read or its header is outside what WavHeader takes.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& file, int rate);
    // The same from the whole WAV file `bytes`; `name` names it in the log line.
    static std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, int rate, const std::string& name);
    // A clip holding a copy of `interleaved` samples.
    static std::shared_ptr<AudioClip> FromSamples(std::span<const float> interleaved, int rate,
                                                  int channels);

    // Samples per second of each channel.
    int Rate() const { return rate_; }
    // 1 (mono) or 2 (stereo).
    int Channels() const { return channels_; }
    // Frames of sound held (one sample per channel each).
    int64_t Frames() const { return frames_; }
    // Seconds of sound held.
    double Length() const { return rate_ > 0 ? static_cast<double>(frames_) / rate_ : 0.0; }
    // The most frames the clip can hold.
    int64_t CapacityFrames() const { return capacity_; }
    // Frames of memory taken so far; grows with Append a chunk at a time.
    int64_t AllocatedFrames() const { return allocated_; }

    // Sample of `channel` at `frame`, which must be below Frames().
    float Sample(int64_t frame, int channel) const {
        const float* chunk = chunks_[static_cast<size_t>(frame >> kChunkShift)].get();
        return chunk[(frame & (kChunkFrames - 1)) * channels_ + channel];
    }

    // Adds `frames` interleaved frames after those held (or over the oldest, when wrapping).
    void Append(const float* interleaved, int64_t frames);
    // True when a clip that does not wrap can take no more frames.
    bool IsFull() const { return !wrap_ && frames_ >= capacity_; }

private:
    static constexpr int kChunkShift = 14;
    static constexpr int64_t kChunkFrames = int64_t{1} << kChunkShift;  // 0.37 s at 44.1 kHz

    int rate_;
    int channels_;
    int64_t capacity_;
    bool wrap_;
    int64_t frames_ = 0;
    int64_t writeFrame_ = 0;  // where the next appended frame goes
    int64_t allocated_ = 0;
    std::vector<std::unique_ptr<float[]>> chunks_;
};

}  // namespace wp
