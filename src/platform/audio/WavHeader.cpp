/*
 * Walks the chunks of a WAV file held in memory and turns its format and data chunks into a
 * checked description of the samples, without copying them. The format chunk has to be accepted
 * before the data chunk is met, because the frame count is divided out of its frame size, and the
 * walk ends at the first data chunk. Refusals go through one lambda that stores the reason and
 * returns the header as filled so far, so the other fields mean nothing once Error() is not empty.
 * The byte helpers check no bounds; Parse compares lengths before it calls them.
 */
#include "platform/audio/WavHeader.h"

#include <string_view>

namespace wp {
namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Puts the low byte first whatever the byte order of the machine, and needs no alignment. Bytes 44
// AC give 0xAC44, which is 44100.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    // Each byte is widened to unsigned before its shift: a top byte of 0x80 or more would
    // otherwise be moved into the sign bit of an int.
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool IsId(std::span<const std::uint8_t> b, std::size_t at, std::string_view id) {
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(id[i])) return false;
    return true;
}

}  // namespace

WavHeader WavHeader::Parse(std::span<const std::uint8_t> bytes) {
    WavHeader header;
    auto refuse = [&header](std::string why) {
        header._error = std::move(why);
        return header;
    };
    if (bytes.size() > MAX_FILE_BYTES) return refuse("the file is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB");
    if (bytes.size() < 12 || !IsId(bytes, 0, "RIFF") || !IsId(bytes, 8, "WAVE")) return refuse("not a WAV file");

    bool haveFormat = false;
    std::uint16_t format = 0;
    // Chunks follow one another, each an id, a size and that many bytes padded to an even count.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Cannot wrap below zero, since the loop condition has already found the 8 bytes of id and
        // size inside the file.
        const std::size_t available = bytes.size() - body;
        if (IsId(bytes, at, "fmt ")) {
            if (size < 16 || size > available) return refuse("the format chunk is cut short");
            format = U16(bytes, body);
            header._channels = U16(bytes, body + 2);
            const std::uint32_t rate = U32(bytes, body + 4);
            const std::uint16_t blockAlign = U16(bytes, body + 12);
            header._bits = U16(bytes, body + 14);
            if (format == FORMAT_EXTENSIBLE) {
                // The real format is the first two bytes of the sub-format's GUID.
                if (size < 40) return refuse("the extensible format chunk is cut short");
                format = U16(bytes, body + 24);
            }
            if (format != FORMAT_PCM && format != FORMAT_FLOAT)
                return refuse("the samples are neither plain integers nor floats (format " + std::to_string(format) + ")");
            header._encoding = format == FORMAT_FLOAT ? Encoding::Float : Encoding::Integer;
            const bool bitsOk = format == FORMAT_FLOAT
                                    ? header._bits == 32
                                    : header._bits == 8 || header._bits == 16 || header._bits == 24 || header._bits == 32;
            if (!bitsOk) return refuse(std::to_string(header._bits) + "-bit samples are not taken");
            if (header._channels < 1 || header._channels > MAX_CHANNELS)
                return refuse(std::to_string(header._channels) + " channels are not taken (1 to " +
                              std::to_string(MAX_CHANNELS) + ")");
            if (rate < MIN_RATE || rate > MAX_RATE)
                return refuse("a rate of " + std::to_string(rate) + " Hz is not taken (" + std::to_string(MIN_RATE) +
                              " to " + std::to_string(MAX_RATE) + " Hz)");
            header._rate = static_cast<int>(rate);
            // 16-bit stereo must state 2 * 2 = 4 bytes. 24-bit stereo stored in 4-byte slots
            // states 8 where 6 is expected and is refused. The checks above also leave FrameBytes
            // at 1 or more, which the division in the data branch relies on.
            if (blockAlign != header.FrameBytes()) return refuse("the frame size does not match the samples");
            haveFormat = true;
        } else if (IsId(bytes, at, "data")) {
            if (!haveFormat) return refuse("the samples come before their format");
            // A writer that never finished leaves a size larger than the file: what is there counts.
            const std::size_t dataBytes = size < available ? size : available;
            header._dataOffset = body;
            // The division drops a partial frame at the end: 10 bytes at 4 bytes a frame are 2
            // frames. An empty data chunk is accepted with 0 frames.
            header._frames = static_cast<std::int64_t>(dataBytes / static_cast<std::size_t>(header.FrameBytes()));
            if (header._frames > std::int64_t{MAX_SECONDS} * header._rate)
                return refuse("the sound is longer than " + std::to_string(MAX_SECONDS) + " s");
            return header;
        }
        // Accepted format chunks and unknown chunks both arrive here to be stepped over. One that
        // claims more than the file holds ends the walk, as no next chunk can be found behind it.
        if (size > available) break;
        at = body + size + (size & 1);
    }
    return refuse(haveFormat ? "the file holds no samples" : "the file has no format chunk");
}

}  // namespace wp
