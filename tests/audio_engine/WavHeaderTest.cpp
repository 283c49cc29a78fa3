/*
 * Builds WAV files byte by byte and checks which ones the header parser takes, refuses or cuts
 * short, and what the clip loader makes of them. A WavShape says what to write, Shape and
 * DataFirst fill one in, and Wav turns it into bytes. Those bytes go straight to WavHeader::Parse,
 * or through WriteBytes into a scratch file for AudioClip::LoadWav. A shape may misstate its data
 * size or swap its chunks, so a test can spoil one thing and leave the rest well formed.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavHeader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace wp {
namespace {

struct WavShape {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint32_t frames = 100;
    std::optional<std::uint32_t> claimedDataBytes;  // what the data chunk says; default: the truth
    bool dataFirst = false;                         // the data chunk before the format chunk
    std::vector<std::uint8_t> samples;              // default: a quiet ramp
};

// Low byte first, as WAV stores its numbers. Bits above the low 16 are dropped, which lets callers
// pass 32-bit values such as the frame size.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so 0x12345678 comes out as 78 56 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Reads exactly four characters, so a shorter id must be padded, as "fmt " is with its space.
void PutId(std::vector<std::uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}
void PutBytes(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes) out.push_back(b);
}

// A plain shape: integer samples unless `format` is 3 (float).
WavShape Shape(std::uint32_t rate = 22050, std::uint16_t bits = 16, std::uint32_t frames = 100,
               std::uint16_t channels = 1, std::uint16_t format = 1) {
    WavShape shape;
    shape.rate = rate;
    shape.bits = bits;
    shape.frames = frames;
    shape.channels = channels;
    shape.format = format;
    return shape;
}

WavShape DataFirst() {
    WavShape shape;
    shape.dataFirst = true;
    return shape;
}

std::vector<std::uint8_t> Wav(const WavShape& s) {
    // The division drops odd bits: 12-bit mono gives 1 byte a frame. With 0 channels this is 0,
    // and the data chunk ends up empty.
    const std::uint32_t frameBytes = s.bits / 8u * s.channels;
    std::vector<std::uint8_t> fmt;
    PutId(fmt, "fmt ");
    Put32(fmt, 16);
    Put16(fmt, s.format);
    Put16(fmt, s.channels);
    Put32(fmt, s.rate);
    Put32(fmt, s.rate * frameBytes);
    Put16(fmt, frameBytes);
    Put16(fmt, s.bits);
    std::vector<std::uint8_t> data;
    PutId(data, "data");
    std::vector<std::uint8_t> samples = s.samples;
    // Samples given by the test win, and `frames` is then not used here; the test has to keep the
    // two in step.
    if (samples.empty()) {
        samples.resize(static_cast<std::size_t>(s.frames) * frameBytes);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i % 7);
    }
    // Only the number in the chunk header can be false. The bytes that follow, and the RIFF size
    // below, keep to the real data.
    Put32(data, s.claimedDataBytes.value_or(static_cast<std::uint32_t>(samples.size())));
    PutBytes(data, samples);
    std::vector<std::uint8_t> out;
    PutId(out, "RIFF");
    // Counts the WAVE id and both chunks, but not the 8 bytes of "RIFF" and this size itself. For
    // 100 frames of 16-bit mono that is 4 + 24 + 208 = 236 in a file of 244 bytes.
    Put32(out, static_cast<std::uint32_t>(4 + fmt.size() + data.size()));
    PutId(out, "WAVE");
    const auto& first = s.dataFirst ? data : fmt;
    const auto& second = s.dataFirst ? fmt : data;
    PutBytes(out, first);
    PutBytes(out, second);
    return out;
}

TEST(WavHeader, TakesOnlySoundsOfASaneShape) {
    struct Case {
        const char* name;
        WavShape shape;
        const char* refusal;  // part of the reason; nullptr: taken
    };
    // Each refused shape has to be refused for the reason named. The 1 Hz case would last 9000 s,
    // far beyond the 180 s limit, yet its error must speak of the rate; the ten-minute case has a
    // good rate and fails on length alone.
    const Case cases[] = {
        {"16-bit mono at 22 kHz, as shipped", Shape(), nullptr},
        {"8-bit stereo at 8 kHz", Shape(8000, 8, 100, 2), nullptr},
        {"float at 192 kHz", Shape(192000, 32, 100, 1, 3), nullptr},
        {"24-bit", Shape(22050, 24), nullptr},
        {"1 Hz", Shape(1, 8, 9000), "rate of 1 Hz"},
        {"16.7 MHz", Shape(16777216), "rate of 16777216 Hz"},
        {"no channel", Shape(22050, 16, 100, 0), "0 channels"},
        {"200 channels", Shape(22050, 16, 2, 200), "200 channels"},
        {"12-bit samples", Shape(22050, 12), "12-bit"},
        {"64-bit floats", Shape(22050, 64, 100, 1, 3), "64-bit"},
        {"compressed samples", Shape(22050, 16, 100, 1, 2), "format 2"},
        {"ten minutes", Shape(8000, 8, 8000 * 600), "longer than 180 s"},
        {"samples before their format", DataFirst(), "before their format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WavHeader header = WavHeader::Parse(Wav(c.shape));
        if (!c.refusal) {
            EXPECT_EQ(header.Error(), "");
            EXPECT_EQ(header.Frames(), c.shape.frames);
            EXPECT_EQ(header.Rate(), static_cast<int>(c.shape.rate));
        } else {
            EXPECT_NE(header.Error().find(c.refusal), std::string::npos) << header.Error();
        }
    }
}

TEST(WavHeader, ADataChunkClaimingMoreThanTheFileHoldsIsCutToTheFile) {
    WavShape claiming4GB = Shape();
    // Claims nearly 4 GB where 200 bytes follow. The frame count must come from the bytes present:
    // 200 / 2 = 100.
    claiming4GB.claimedDataBytes = 0xFFFFFFF0u;
    const WavHeader header = WavHeader::Parse(Wav(claiming4GB));
    EXPECT_EQ(header.Error(), "");
    EXPECT_EQ(header.Frames(), 100);
    // Cut headers are refused, whatever byte they end on.
    const std::vector<std::uint8_t> whole = Wav(Shape());
    // The cuts fall on and inside the parts of the 44-byte header: after "RIFF" (4), inside and
    // after "WAVE" (11, 12), after the fmt chunk's id and size (20), one byte before that chunk
    // ends (35) and one byte before the samples start (43).
    for (std::size_t size : {0, 4, 11, 12, 20, 35, 43}) {
        EXPECT_NE(WavHeader::Parse(std::span(whole.data(), size)).Error(), "") << size;
    }
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be loaded right after. Opening it empties an older file of the same name.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

TEST(WavHeader, AClipOfAnOddRateIsSilenceAtOnceWithOneLine) {
    test::TempDir dir;
    // The 46-byte 1 Hz file and the 9000-frame one that once took gigabytes to convert.
    for (std::uint32_t frames : {1u, 9000u}) {
        SCOPED_TRACE(frames);
        const auto file = dir / "odd.wav";
        WriteBytes(file, Wav(Shape(1, 8, frames)));
        // Made anew in each round, so that the count of one error line below is about this load
        // alone.
        test::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        const auto clip = AudioClip::LoadWav(file.string(), 44100);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // A refused file still yields a clip to call: no frames, at the rate that was asked for.
        EXPECT_EQ(clip->Frames(), 0);
        EXPECT_EQ(clip->Rate(), 44100);
        ASSERT_EQ(log.Lines(LogLevel::Error).size(), 1u) << log.Text();
        EXPECT_TRUE(log.Has(LogLevel::Error, "rate of 1 Hz"));
        EXPECT_TRUE(log.Has(LogLevel::Error, "plays as silence"));
    }
}

TEST(WavHeader, EverySampleWidthConvertsToTheSameSound) {
    // One loud square wave of 2205 frames at 22050 Hz, in each sample format.
    test::TempDir dir;
    const std::uint32_t frames = 2205;
    struct Format {
        std::uint16_t tag, bits;
        std::vector<std::uint8_t> high, low;  // one sample at +1/2 and at -1/2
    };
    // The bytes are little-endian. 8-bit samples are unsigned around 128, so 0xC0 is (192 - 128) /
    // 128 = +1/2; 16-bit 0x4000 is 16384 / 32768, and the float 0x3F000000 is 0.5.
    const Format formats[] = {
        {1, 8, {0xC0}, {0x40}},
        {1, 16, {0x00, 0x40}, {0x00, 0xC0}},
        {1, 24, {0x00, 0x00, 0x40}, {0x00, 0x00, 0xC0}},
        {1, 32, {0x00, 0x00, 0x00, 0x40}, {0x00, 0x00, 0x00, 0xC0}},
        {3, 32, {0x00, 0x00, 0x00, 0x3F}, {0x00, 0x00, 0x00, 0xBF}},
    };
    for (const Format& f : formats) {
        SCOPED_TRACE(std::to_string(f.tag) + "/" + std::to_string(f.bits));
        std::vector<std::uint8_t> samples;
        for (std::uint32_t i = 0; i < frames; ++i) {
            // Fifty frames high, then fifty low. Converting from 22050 to 44100 Hz doubles each
            // stretch to 100 frames, so frames 50 and 150 checked below lie in the middle of the
            // first high and the first low one.
            const auto& s = (i / 50) % 2 ? f.low : f.high;
            PutBytes(samples, s);
        }
        const auto file = dir / "square.wav";
        WavShape shape = Shape(22050, f.bits, frames, 1, f.tag);
        shape.samples = samples;
        WriteBytes(file, Wav(shape));
        const auto clip = AudioClip::LoadWav(file.string(), 44100);
        ASSERT_NEAR(clip->Length(), 0.1, 0.002);
        // Away from the edges, where the resampler rings, the wave holds at +-1/2.
        EXPECT_NEAR(clip->Sample(50, 0), 0.5f, 0.02f);
        EXPECT_NEAR(clip->Sample(150, 0), -0.5f, 0.02f);
    }
}

}  // namespace
}  // namespace wp
