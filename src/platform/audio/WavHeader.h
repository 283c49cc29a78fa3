#pragma once
// The header of a WAV file, read and checked before any sample is touched: plain integer or
// float samples, a channel count, sample rate and length in the range a game's sound can have,
// and a data chunk that lies inside the file. A file outside that range is refused with the
// reason, so no part of it can ask for more memory or time than a short sound needs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace wp {

class WavHeader {
public:
    // The lowest and highest sample rate taken, in frames per second.
    static constexpr int MIN_RATE = 8000;
    static constexpr int MAX_RATE = 192000;
    // The most channels taken (more than two are mixed down to stereo later).
    static constexpr int MAX_CHANNELS = 8;
    // The longest sound taken, in seconds.
    static constexpr int MAX_SECONDS = 180;
    // The largest file read at all (three minutes of 16-bit stereo at 48 kHz take 35 MB).
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    enum class Encoding { Integer, Float };

    // Reads the header of the whole file `bytes`. Check Error(): empty when the file is taken.
    static WavHeader Parse(std::span<const std::uint8_t> bytes);

    // Why the file is refused; empty when it is taken.
    const std::string& Error() const { return _error; }
    Encoding GetEncoding() const { return _encoding; }
    // Bits of one sample: 8, 16, 24 or 32 for integers (8 unsigned, the rest signed), 32 for float.
    int BitsPerSample() const { return _bits; }
    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    // Bytes of one frame: one sample of each channel.
    int FrameBytes() const { return _bits / 8 * _channels; }
    // Where the samples start in the file and how many whole frames follow (cut to the file's
    // end when the data chunk claims more than the file holds).
    std::size_t DataOffset() const { return _dataOffset; }
    std::int64_t Frames() const { return _frames; }

private:
    std::string _error;
    Encoding _encoding = Encoding::Integer;
    int _bits = 0;
    int _channels = 0;
    int _rate = 0;
    std::size_t _dataOffset = 0;
    std::int64_t _frames = 0;
};

}  // namespace wp
