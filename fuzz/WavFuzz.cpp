// WAV files: the header check and the conversion of what it takes to the mixer's rate.

#include "FuzzSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavHeader.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const wp::WavHeader header = wp::WavHeader::Parse(bytes);
    if (header.Error().empty()) {
        const auto end = header.DataOffset() + static_cast<std::size_t>(header.Frames()) * header.FrameBytes();
        if (end > size) std::abort();
    }
    const auto clip = wp::AudioClip::DecodeWav(bytes, 44100, "fuzz.wav");
    // No sound longer than the longest one taken, plus the resampler's rounding.
    if (clip->Frames() > std::int64_t{wp::WavHeader::MAX_SECONDS + 1} * 44100) std::abort();
    return 0;
}
