/*
 * Stores interleaved samples in chunks of 16384 frames and turns WAV files into such clips.
 * Loading runs from the file's bytes through the header check and an SDL conversion stream to
 * float samples, which are appended to a clip of exactly that capacity. Appending and lengthening
 * both obtain their memory through MakeWritable before they write. The chunk table, the last
 * chunk's size and the allocated count must change together, because reading a sample finds its
 * chunk by shift and mask without a bounds check. Nothing here locks, so a caller that changes a
 * clip while it plays has to hold the mixer's lock.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <type_traits>

#include "core/Log.h"
#include "platform/audio/WavHeader.h"

namespace wp {
namespace {

// The whole of `file` into `bytes`; false when it cannot be read or is larger than any sound
// that would be taken, which is then not read at all.
bool ReadFile(const std::string& file, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > WavHeader::MAX_FILE_BYTES) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrinks between the size query and the read gives a short count and is refused.
    // An empty file passes with no bytes and is left to the header check.
    return static_cast<std::size_t>(in.gcount()) == bytes.size();
}

}  // namespace

AudioClip::AudioClip(int rate, int channels, int64_t capacityFrames, bool wrap, Storage storage)
    : rate_(rate), channels_(std::clamp(channels, 1, 2)), capacity_(std::max<int64_t>(0, capacityFrames)),
      wrap_(wrap), storage_(storage) {
    // Only the table of chunk pointers is sized up front; the sound itself is allocated as it comes.
    const auto chunks = static_cast<size_t>((capacity_ + kChunkFrames - 1) / kChunkFrames);
    // The count is rounded up, so 16385 frames reserve two pointers. No frame past the capacity is
    // stored, so the table does not reallocate while the clip grows.
    if (storage_ == Storage::Int16) chunks16_.reserve(chunks);
    else chunks_.reserve(chunks);
}

namespace {

int16_t ToInt16(float sample) {
    // Full scale is 32768, but int16_t ends at 32767, so the top is clamped one step lower: 1.0
    // gives 32767, 0.5 gives 16384 and -1.0 gives -32768.
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}

}  // namespace

template <class T>
void AudioClip::Resize(std::vector<std::unique_ptr<T[]>>& chunks, size_t index, int64_t frames) {
    // Value-initialised: frames not yet written hold silence.
    auto chunk = std::make_unique<T[]>(static_cast<size_t>(frames * channels_));
    if (index < chunks.size()) {
        // The last chunk's recorded size is still the old one here, since ResizeLastChunk updates
        // it after this call. Taking the smaller size keeps the copy inside both blocks, whether
        // the chunk grows or shrinks.
        std::copy_n(chunks[index].get(), std::min(frames, lastChunkFrames_) * channels_, chunk.get());
        chunks[index] = std::move(chunk);
    } else {
        chunks.push_back(std::move(chunk));
    }
}

void AudioClip::ResizeLastChunk(size_t index, int64_t frames) {
    const int64_t before = index < ChunkCount() ? lastChunkFrames_ : 0;
    if (storage_ == Storage::Int16) Resize(chunks16_, index, frames);
    else Resize(chunks_, index, frames);
    // Only the difference counts for a replaced chunk: growing one from 100 to 16384 frames adds
    // 16284, while a new chunk adds its whole size.
    allocated_ += frames - before;
    lastChunkFrames_ = frames;
}

void AudioClip::MakeWritable(int64_t frame) {
    const auto index = static_cast<size_t>(frame >> kChunkShift);
    // The last chunk is cut to the capacity, so a short clip takes no more than it needs.
    const int64_t full = std::min(kChunkFrames, capacity_ - static_cast<int64_t>(index) * kChunkFrames);
    // Callers advance without gaps, so `frame` lies at most one chunk past the last. A last chunk
    // that SetLength cut short is grown back here before it is written. With a capacity of 20000,
    // chunk 1 is 3616 frames long.
    if (index == ChunkCount() || (index + 1 == ChunkCount() && lastChunkFrames_ < full)) ResizeLastChunk(index, full);
}

template <class In>
void AudioClip::Store(const In* in, int64_t n) {
    const size_t chunk = static_cast<size_t>(writeFrame_ >> kChunkShift);
    // Chunks are indexed in frames but hold samples: in stereo, write frame 16390 is frame 6 of
    // chunk 1, so it starts at sample 12.
    const int64_t offset = (writeFrame_ & (kChunkFrames - 1)) * channels_;
    const auto count = static_cast<size_t>(n * channels_);
    if (storage_ == Storage::Int16) {
        int16_t* out = chunks16_[chunk].get() + offset;
        if constexpr (std::is_same_v<In, int16_t>) std::memcpy(out, in, count * sizeof(int16_t));
        else std::transform(in, in + count, out, ToInt16);
    } else {
        float* out = chunks_[chunk].get() + offset;
        if constexpr (std::is_same_v<In, float>) std::memcpy(out, in, count * sizeof(float));
        else std::transform(in, in + count, out, [](int16_t v) { return static_cast<float>(v) * (1.0f / 32768.0f); });
    }
}

template <class In>
void AudioClip::AppendAny(const In* interleaved, int64_t frames) {
    // With a capacity of zero a wrapping clip would store nothing per pass and loop forever, hence
    // the second test.
    while (frames > 0 && capacity_ > 0) {
        if (writeFrame_ >= capacity_) {
            if (!wrap_) return;
            writeFrame_ = 0;
        }
        MakeWritable(writeFrame_);
        const int64_t offset = writeFrame_ & (kChunkFrames - 1);
        // Each pass stops at the end of the input, the chunk or the capacity. A wrapping clip of
        // 20000 frames at write frame 16000 takes 5000 frames as 384, 3616 and then 1000 from the
        // start.
        const int64_t n = std::min({frames, kChunkFrames - offset, capacity_ - writeFrame_});
        Store(interleaved, n);
        interleaved += n * channels_;
        frames -= n;
        writeFrame_ += n;
        // After a wrap the write position is behind the end, but the older sound beyond it still
        // counts.
        frames_ = std::max(frames_, writeFrame_);
    }
}

void AudioClip::Append(const float* interleaved, int64_t frames) { AppendAny(interleaved, frames); }

void AudioClip::Append(const int16_t* interleaved, int64_t frames) { AppendAny(interleaved, frames); }

void AudioClip::SetLength(int64_t frames) {
    frames = std::clamp<int64_t>(frames, 0, capacity_);
    // Longer: silence up to the new end.
    while (frames_ < frames) {
        MakeWritable(frames_);
        const int64_t offset = frames_ & (kChunkFrames - 1);
        const int64_t n = std::min(frames - frames_, kChunkFrames - offset);
        const size_t chunk = static_cast<size_t>(frames_ >> kChunkShift);
        if (storage_ == Storage::Int16) std::fill_n(chunks16_[chunk].get() + offset * channels_, n * channels_, int16_t{0});
        else std::fill_n(chunks_[chunk].get() + offset * channels_, n * channels_, 0.0f);
        frames_ += n;
    }
    // Shorter, or the same: the chunks past the end go, and the last one is cut to its use.
    frames_ = frames;
    // In a wrapped clip this moves the write position from the middle to the new end; the frames
    // stay in memory order, not in order of capture.
    writeFrame_ = frames;
    const auto keep = static_cast<size_t>((frames + kChunkFrames - 1) / kChunkFrames);
    if (keep < ChunkCount()) {
        // Every chunk but the last is whole, so the one that becomes last is too.
        if (storage_ == Storage::Int16) chunks16_.resize(keep);
        else chunks_.resize(keep);
        lastChunkFrames_ = keep > 0 ? kChunkFrames : 0;
        allocated_ = static_cast<int64_t>(keep) * kChunkFrames;
    }
    // Returns before the cut below, which needs a last chunk to work on.
    if (keep == 0) {
        allocated_ = 0;
        lastChunkFrames_ = 0;
        return;
    }
    // Shortening 40000 frames to 20000 keeps two chunks and uses 3616 frames of the second, which
    // is then reallocated at that size.
    const int64_t used = frames - static_cast<int64_t>(keep - 1) * kChunkFrames;
    if (used < lastChunkFrames_) ResizeLastChunk(keep - 1, used);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> interleaved, int rate, int channels) {
    // The clamp matches the constructor's, so frames are counted with the channels the clip will
    // have. A trailing partial frame is dropped: five stereo samples make two frames.
    const int64_t frames = static_cast<int64_t>(interleaved.size()) / std::clamp(channels, 1, 2);
    auto clip = std::make_shared<AudioClip>(rate, channels, frames);
    clip->Append(interleaved.data(), frames);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file, int rate) {
    const auto silence = [&](const std::string& why) {
        Log::Error("Audio: cannot read the sound \"" + file + "\": " + why + "; it plays as silence");
        // The default capacity of zero means this clip stays empty even if appended to; callers
        // get a clip, not a null pointer.
        return std::make_shared<AudioClip>(rate, 1);
    };
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(file, bytes)) return silence("no file that can be read, or one larger than " +
                                               std::to_string(WavHeader::MAX_FILE_BYTES >> 20) + " MiB");
    return DecodeWav(bytes, rate, file);
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(std::span<const std::uint8_t> bytes, int rate, const std::string& name) {
    const WavHeader header = WavHeader::Parse(bytes);
    if (!header.Error().empty()) {
        Log::Error("Audio: cannot read the sound \"" + name + "\": " + header.Error() + "; it plays as silence");
        return std::make_shared<AudioClip>(rate, 1);
    }

    // Only the checked samples reach SDL, never the header; 24-bit samples become 32-bit first,
    // since SDL converts no 24-bit format.
    const std::size_t dataBytes = static_cast<std::size_t>(header.Frames()) * header.FrameBytes();
    std::span<const std::uint8_t> data(bytes.data() + header.DataOffset(), dataBytes);
    SDL_AudioFormat format = AUDIO_F32LSB;
    std::vector<std::uint8_t> widened;
    if (header.GetEncoding() == WavHeader::Encoding::Integer) {
        switch (header.BitsPerSample()) {
            case 8: format = AUDIO_U8; break;
            case 16: format = AUDIO_S16LSB; break;
            case 24:
                widened.reserve(dataBytes / 3 * 4);
                // The zero goes in as the lowest byte of the little-endian sample, so FF FF 7F
                // becomes 00 FF FF 7F: the value times 256, with its sign kept.
                for (std::size_t i = 0; i + 3 <= dataBytes; i += 3) widened.insert(widened.end(), {0, data[i], data[i + 1], data[i + 2]});
                data = widened;
                [[fallthrough]];
            default: format = AUDIO_S32LSB; break;
        }
    }
    // Taken from the widened format, not the file's: a 24-bit stereo frame counts as 8 bytes here,
    // not 6.
    const int inFrameBytes = SDL_AUDIO_BITSIZE(format) / 8 * header.Channels();
    const int channels = header.Channels() >= 2 ? 2 : 1;
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(header.Channels()), header.Rate(),
                                                 AUDIO_F32SYS, static_cast<Uint8>(channels), rate);
    // SDL's resampler holds back the last few hundred frames even when flushed, so a tail of
    // silence pushes them out and the result is cut back to the length of the sound.
    const std::size_t outFrames = static_cast<std::size_t>(header.Frames() * rate / header.Rate());
    // Unsigned 8-bit samples rest at 0x80; zeros there would be full negative swing instead of
    // silence.
    const std::vector<Uint8> tail(static_cast<std::size_t>(inFrameBytes) * 4096, format == AUDIO_U8 ? 0x80 : 0);
    std::vector<float> samples;
    // The chain stops at the first failure, so a null stream is never fed.
    bool ok = stream && SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size())) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    const int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    if (ok && available > 0) {
        // The available bytes include the silent tail, so the expected length caps them; 22050
        // frames at 22050 Hz yield at most 44100 at 44100 Hz.
        samples.resize(std::min(static_cast<std::size_t>(available) / sizeof(float), outFrames * channels));
        const int got = SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        ok = got >= 0;
        // SDL returns bytes, possibly fewer than asked for, or a negative value on failure, which
        // empties the samples.
        samples.resize(ok ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    }
    // Read before the stream is freed, so that no later SDL call can replace the error text.
    if (!ok) Log::Error("Audio: cannot convert the sound \"" + name + "\": " + SDL_GetError());
    if (stream) SDL_FreeAudioStream(stream);
    // After a failed conversion the samples are empty, so this gives a silent clip as well.
    return FromSamples(samples, rate, channels);
}

}  // namespace wp
