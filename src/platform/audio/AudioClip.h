#pragma once
// A piece of sound in memory: samples interleaved by channel, at one sample rate, kept as float
// or as 16-bit integers. Loaded from a WAV file or filled by a microphone capture, which grows
// it chunk by chunk; a capture keeps the microphone's 16-bit samples as they come, at half the
// memory of float.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace wp {

class AudioClip {
public:
    // How the samples are kept.
    enum class Storage { Float32, Int16 };

    // An empty clip that can grow by Append up to `capacityFrames` frames; when `wrap` is set a
    // capture longer than that starts again at the clip's start, otherwise the rest is dropped.
    AudioClip(int rate, int channels, int64_t capacityFrames = 0, bool wrap = false,
              Storage storage = Storage::Float32);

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
    // Bytes of sound memory taken so far.
    int64_t AllocatedBytes() const { return allocated_ * channels_ * SampleBytes(); }
    // How the samples are kept.
    Storage GetStorage() const { return storage_; }

    // Sample of `channel` at `frame`, which must be below Frames(), in -1..1.
    float Sample(int64_t frame, int channel) const {
        const size_t chunk = static_cast<size_t>(frame >> kChunkShift);
        const int64_t at = (frame & (kChunkFrames - 1)) * channels_ + channel;
        if (storage_ == Storage::Int16) return static_cast<float>(chunks16_[chunk][at]) * (1.0f / 32768.0f);
        return chunks_[chunk][at];
    }

    // Adds `frames` interleaved frames after those held (or over the oldest, when wrapping).
    void Append(const float* interleaved, int64_t frames);
    void Append(const int16_t* interleaved, int64_t frames);
    // True when a clip that does not wrap can take no more frames.
    bool IsFull() const { return !wrap_ && frames_ >= capacity_; }
    // Makes the clip hold exactly `frames` frames (at most its capacity): the sound after them is
    // dropped and its memory given back, or silence is added up to them. Appending goes on
    // from the new end.
    void SetLength(int64_t frames);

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
    Storage storage_;
    std::vector<std::unique_ptr<float[]>> chunks_;      // Float32 storage
    std::vector<std::unique_ptr<int16_t[]>> chunks16_;  // Int16 storage

    int64_t lastChunkFrames_ = 0;  // the last chunk's size; every other chunk is whole

    int SampleBytes() const { return storage_ == Storage::Int16 ? 2 : 4; }
    size_t ChunkCount() const { return storage_ == Storage::Int16 ? chunks16_.size() : chunks_.size(); }
    // Makes sure the chunk holding `frame` exists at its full size.
    void MakeWritable(int64_t frame);
    // Makes chunk `index` (the last one, or a new one after it) `frames` long, keeping its sound.
    void ResizeLastChunk(size_t index, int64_t frames);
    template <class T>
    void Resize(std::vector<std::unique_ptr<T[]>>& chunks, size_t index, int64_t frames);
    // Copies `n` frames from `in` to `writeFrame_`; they fit inside the current chunk.
    template <class In>
    void Store(const In* in, int64_t n);
    template <class In>
    void AppendAny(const In* interleaved, int64_t frames);
};

}  // namespace wp
