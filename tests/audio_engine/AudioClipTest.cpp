/*
 * Checks how a clip stores sound: memory that grows in chunks up to a fixed capacity, what happens
 * when that capacity is reached, the two sample formats, and changes of length. Most tests append
 * known samples and read them back by frame and channel, while also watching the allocated size.
 * The last two load WAV files, one good and two that cannot be read.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "support/LogCapture.h"

namespace wp {
namespace {

// Neighbouring values differ by 0.00001, so a lost, repeated or shifted frame shows up as a wrong
// value. A base above zero keeps every sample apart from silence.
std::vector<float> Ramp(int64_t frames, float base = 0.0f) {
    std::vector<float> v(static_cast<size_t>(frames));
    for (size_t i = 0; i < v.size(); ++i) v[i] = base + static_cast<float>(i) * 1e-5f;
    return v;
}

TEST(AudioClip, CaptureMemoryGrowsWithWhatWasCaptured) {
    const int rate = 44100;
    // Room for 2,646,000 frames, of which the test appends 4,410. Taking the whole capacity at
    // once would fail the last check.
    AudioClip clip(rate, 1, int64_t{60} * rate, true);
    const auto tenth = Ramp(rate / 10);
    clip.Append(tenth.data(), static_cast<int64_t>(tenth.size()));
    EXPECT_EQ(clip.Frames(), rate / 10);
    EXPECT_GE(clip.AllocatedFrames(), clip.Frames());
    EXPECT_LT(clip.AllocatedFrames(), rate);  // far below the 60 s the clip may hold
}

TEST(AudioClip, AppendedPiecesReadBackAcrossChunkBoundaries) {
    const auto all = Ramp(40000);
    AudioClip clip(44100, 1, 40000);
    // Odd piece sizes so that pieces straddle the chunk boundaries.
    for (size_t at = 0; at < all.size(); at += 777) {
        // Of the 52 pieces, 51 hold 777 frames and the last holds the remaining 373, which fills
        // the clip exactly.
        clip.Append(all.data() + at, static_cast<int64_t>(std::min<size_t>(777, all.size() - at)));
    }
    ASSERT_EQ(clip.Frames(), 40000);
    EXPECT_EQ(clip.AllocatedFrames(), 40000);  // the last chunk is cut to the capacity
    for (int64_t i = 0; i < clip.Frames(); ++i) ASSERT_EQ(clip.Sample(i, 0), all[static_cast<size_t>(i)]) << i;
}

TEST(AudioClip, FullClipThatDoesNotWrapDropsTheRest) {
    const auto all = Ramp(150);
    AudioClip clip(100, 1, 100, false);
    // One call brings 50 frames too many: the first 100 are kept and the clip ends with the 100th.
    clip.Append(all.data(), 150);
    EXPECT_EQ(clip.Frames(), 100);
    EXPECT_TRUE(clip.IsFull());
    EXPECT_EQ(clip.Sample(99, 0), all[99]);
}

TEST(AudioClip, WrappingClipOverwritesItsStart) {
    const auto all = Ramp(150);
    AudioClip clip(100, 1, 100, true);
    // Frames 100 to 149 of the input land on clip frames 0 to 49, while 50 to 99 keep their first
    // values. Such a clip is not reported as full even with every frame written, since it can
    // still take more.
    clip.Append(all.data(), 150);
    EXPECT_EQ(clip.Frames(), 100);
    EXPECT_FALSE(clip.IsFull());
    EXPECT_EQ(clip.Sample(0, 0), all[100]);
    EXPECT_EQ(clip.Sample(49, 0), all[149]);
    EXPECT_EQ(clip.Sample(50, 0), all[50]);
}

TEST(AudioClip, SixteenBitStorageKeepsTheMicrophonesSamplesAtHalfTheMemory) {
    std::vector<int16_t> heard(40000);
    // Runs from -32768 to 7231, so the lowest 16-bit value is covered. Dividing by 32768 maps it
    // to exactly -1.
    for (size_t i = 0; i < heard.size(); ++i) heard[i] = static_cast<int16_t>(static_cast<int>(i % 65536) - 32768);
    AudioClip clip(44100, 1, 60 * 44100, false, AudioClip::Storage::Int16);
    clip.Append(heard.data(), static_cast<int64_t>(heard.size()));
    for (int64_t i = 0; i < clip.Frames(); ++i)
        ASSERT_EQ(clip.Sample(i, 0), static_cast<float>(heard[static_cast<size_t>(i)]) / 32768.0f) << i;
    // Float sound given to it is rounded to the nearest step and kept inside the range.
    const std::vector<float> loud = {0.5f, -1.5f, 2.0f, 1.0f / 65536.0f + 1e-6f};
    // In steps of 1/32768, 0.5 is 16384, while -1.5 and 2.0 are held at -32768 and 32767. The last
    // value is about 0.53 of a step and rounds up to one; cutting off the fraction would give
    // zero.
    clip.Append(loud.data(), 4);
    EXPECT_EQ(clip.Sample(40000, 0), 0.5f);
    EXPECT_EQ(clip.Sample(40001, 0), -1.0f);
    EXPECT_EQ(clip.Sample(40002, 0), 32767.0f / 32768.0f);
    EXPECT_EQ(clip.Sample(40003, 0), 1.0f / 32768.0f);
    EXPECT_EQ(clip.AllocatedBytes(), 2 * clip.AllocatedFrames());
}

TEST(AudioClip, SetLengthCutsOrFillsWithSilenceAndAppendingGoesOnFromTheNewEnd) {
    const auto all = Ramp(50000, 0.1f);
    for (AudioClip::Storage storage : {AudioClip::Storage::Float32, AudioClip::Storage::Int16}) {
        SCOPED_TRACE(storage == AudioClip::Storage::Int16 ? "int16" : "float");
        AudioClip clip(44100, 1, 100000, false, storage);
        clip.Append(all.data(), 50000);
        // Read from the clip and not from the input, because 16-bit storage has already rounded
        // it.
        const float at100 = clip.Sample(100, 0);

        clip.SetLength(20000);  // cut inside the second chunk: its memory goes back
        EXPECT_EQ(clip.Frames(), 20000);
        EXPECT_EQ(clip.AllocatedFrames(), 20000);
        EXPECT_EQ(clip.Sample(100, 0), at100);

        clip.Append(all.data(), 10000);  // goes on from the cut, across the chunk boundary
        EXPECT_EQ(clip.Frames(), 30000);
        // Frame 20000 was filled from the same input as frame 0. Comparing within the clip holds
        // for both formats, as both frames were rounded alike.
        EXPECT_EQ(clip.Sample(20000, 0), clip.Sample(0, 0));
        EXPECT_EQ(clip.Sample(29999, 0), clip.Sample(9999, 0));

        clip.SetLength(35000);  // longer: silence after the sound
        EXPECT_EQ(clip.Frames(), 35000);
        EXPECT_EQ(clip.Sample(29999, 0), clip.Sample(9999, 0));
        // The cut had removed sound that once lay here; the added frames must be zero and not show
        // it again.
        EXPECT_EQ(clip.Sample(30000, 0), 0.0f);
        EXPECT_EQ(clip.Sample(34999, 0), 0.0f);
        EXPECT_EQ(clip.AllocatedFrames(), 35000);

        clip.SetLength(200000);  // no further than the capacity
        EXPECT_EQ(clip.Frames(), 100000);
        EXPECT_EQ(clip.Sample(99999, 0), 0.0f);
        // A length of zero gives back all the sample memory.
        clip.SetLength(0);
        EXPECT_EQ(clip.Frames(), 0);
        EXPECT_EQ(clip.AllocatedFrames(), 0);
    }
}

TEST(AudioClip, StereoSamplesKeepTheirChannels) {
    const std::vector<float> lr = {0.1f, -0.1f, 0.2f, -0.2f};
    auto clip = AudioClip::FromSamples(lr, 8000, 2);
    // Samples alternate left and right, so four of them make two frames, and the length counts
    // frames: 2 / 8000 s.
    ASSERT_EQ(clip->Frames(), 2);
    EXPECT_EQ(clip->Sample(1, 0), 0.2f);
    EXPECT_EQ(clip->Sample(1, 1), -0.2f);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0 / 8000);
}

TEST(AudioClip, WavIsConvertedToTheAskedRate) {
    auto clip = AudioClip::LoadWav(WP_TEST_DATA_DIR "/voice.wav", 44100);  // 1.2 s at 16 kHz
    EXPECT_EQ(clip->Rate(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    // The length in seconds survives the change of rate: 1.2 s is about 52,920 frames at 44,100 a
    // second, with 441 frames of tolerance.
    EXPECT_NEAR(clip->Length(), 1.2, 0.01);
    float peak = 0.0f;
    for (int64_t i = 0; i < clip->Frames(); ++i) peak = std::max(peak, std::abs(clip->Sample(i, 0)));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
}

TEST(AudioClip, UnreadableWavGivesAnEmptyClipAndALogLine) {
    // Set up before the loads so that it catches their messages.
    test::LogCapture log;
    const auto dir = std::filesystem::temp_directory_path() / ("wp_clip_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto junk = dir / "junk.wav";
    if (FILE* f = std::fopen(junk.c_str(), "wb")) {
        std::fputs("RIFF this is not a sound", f);
        std::fclose(f);
    }
    // One file exists but holds no valid sound, the other does not exist. Each still yields a clip
    // that can be used, and each adds one error line.
    for (const std::string& file : {junk.string(), (dir / "missing.wav").string()}) {
        auto clip = AudioClip::LoadWav(file, 44100);
        EXPECT_EQ(clip->Frames(), 0) << file;
    }
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wp
