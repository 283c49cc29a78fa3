#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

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
    return static_cast<std::size_t>(in.gcount()) == bytes.size();
}

}  // namespace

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
    const auto silence = [&](const std::string& why) {
        Log::Error("Audio: cannot read the sound \"" + file + "\": " + why + "; it plays as silence");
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
                for (std::size_t i = 0; i + 3 <= dataBytes; i += 3) widened.insert(widened.end(), {0, data[i], data[i + 1], data[i + 2]});
                data = widened;
                [[fallthrough]];
            default: format = AUDIO_S32LSB; break;
        }
    }
    const int inFrameBytes = SDL_AUDIO_BITSIZE(format) / 8 * header.Channels();
    const int channels = header.Channels() >= 2 ? 2 : 1;
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(header.Channels()), header.Rate(),
                                                 AUDIO_F32SYS, static_cast<Uint8>(channels), rate);
    // SDL's resampler holds back the last few hundred frames even when flushed, so a tail of
    // silence pushes them out and the result is cut back to the length of the sound.
    const std::size_t outFrames = static_cast<std::size_t>(header.Frames() * rate / header.Rate());
    const std::vector<Uint8> tail(static_cast<std::size_t>(inFrameBytes) * 4096, format == AUDIO_U8 ? 0x80 : 0);
    std::vector<float> samples;
    bool ok = stream && SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size())) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    const int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    if (ok && available > 0) {
        samples.resize(std::min(static_cast<std::size_t>(available) / sizeof(float), outFrames * channels));
        const int got = SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        ok = got >= 0;
        samples.resize(ok ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    }
    if (!ok) Log::Error("Audio: cannot convert the sound \"" + name + "\": " + SDL_GetError());
    if (stream) SDL_FreeAudioStream(stream);
    return FromSamples(samples, rate, channels);
}

}  // namespace wp
