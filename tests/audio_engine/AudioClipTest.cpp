#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "support/LogCapture.h"

namespace wp {
namespace {

std::vector<float> Ramp(int64_t frames, float base = 0.0f) {
    std::vector<float> v(static_cast<size_t>(frames));
    for (size_t i = 0; i < v.size(); ++i) v[i] = base + static_cast<float>(i) * 1e-5f;
    return v;
}

TEST(AudioClip, CaptureMemoryGrowsWithWhatWasCaptured) {
    const int rate = 44100;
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
        clip.Append(all.data() + at, static_cast<int64_t>(std::min<size_t>(777, all.size() - at)));
    }
    ASSERT_EQ(clip.Frames(), 40000);
    EXPECT_EQ(clip.AllocatedFrames(), 40000);  // the last chunk is cut to the capacity
    for (int64_t i = 0; i < clip.Frames(); ++i) ASSERT_EQ(clip.Sample(i, 0), all[static_cast<size_t>(i)]) << i;
}

TEST(AudioClip, FullClipThatDoesNotWrapDropsTheRest) {
    const auto all = Ramp(150);
    AudioClip clip(100, 1, 100, false);
    clip.Append(all.data(), 150);
    EXPECT_EQ(clip.Frames(), 100);
    EXPECT_TRUE(clip.IsFull());
    EXPECT_EQ(clip.Sample(99, 0), all[99]);
}

TEST(AudioClip, WrappingClipOverwritesItsStart) {
    const auto all = Ramp(150);
    AudioClip clip(100, 1, 100, true);
    clip.Append(all.data(), 150);
    EXPECT_EQ(clip.Frames(), 100);
    EXPECT_FALSE(clip.IsFull());
    EXPECT_EQ(clip.Sample(0, 0), all[100]);
    EXPECT_EQ(clip.Sample(49, 0), all[149]);
    EXPECT_EQ(clip.Sample(50, 0), all[50]);
}

TEST(AudioClip, StereoSamplesKeepTheirChannels) {
    const std::vector<float> lr = {0.1f, -0.1f, 0.2f, -0.2f};
    auto clip = AudioClip::FromSamples(lr, 8000, 2);
    ASSERT_EQ(clip->Frames(), 2);
    EXPECT_EQ(clip->Sample(1, 0), 0.2f);
    EXPECT_EQ(clip->Sample(1, 1), -0.2f);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0 / 8000);
}

TEST(AudioClip, WavIsConvertedToTheAskedRate) {
    auto clip = AudioClip::LoadWav(WP_TEST_DATA_DIR "/voice.wav", 44100);  // 1.2 s at 16 kHz
    EXPECT_EQ(clip->Rate(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_NEAR(clip->Length(), 1.2, 0.01);
    float peak = 0.0f;
    for (int64_t i = 0; i < clip->Frames(); ++i) peak = std::max(peak, std::abs(clip->Sample(i, 0)));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
}

TEST(AudioClip, UnreadableWavGivesAnEmptyClipAndALogLine) {
    test::LogCapture log;
    const auto dir = std::filesystem::temp_directory_path() / ("wp_clip_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto junk = dir / "junk.wav";
    if (FILE* f = std::fopen(junk.c_str(), "wb")) {
        std::fputs("RIFF this is not a sound", f);
        std::fclose(f);
    }
    for (const std::string& file : {junk.string(), (dir / "missing.wav").string()}) {
        auto clip = AudioClip::LoadWav(file, 44100);
        EXPECT_EQ(clip->Frames(), 0) << file;
    }
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wp
