// The engine on real samples: SDL's disk driver writes what the mixer plays to a raw file and
// reads the "microphone" from another, pacing itself in real time.

#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "support/LogCapture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"

namespace wp {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = AudioDevice::kOutputRate;

// Waits, polling, until `done` holds; false after `seconds`.
bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<float> ReadFloats(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> v(static_cast<size_t>(fs::file_size(file)) / sizeof(float));
    in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(float)));
    return v;
}

// The disk driver's microphone reads raw samples in the capture format: mono 16-bit.
void WriteInt16(const fs::path& file, const std::vector<int16_t>& v) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(int16_t)));
}

float FromInt16(int16_t v) { return static_cast<float>(v) / 32768.0f; }

// A stretch of output frames that are not silent.
struct OutputRun {
    size_t start;  // output frame where it begins
    std::vector<float> left;
};

class DiskAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("wp_disk_audio_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // SDL reads these when its audio starts and when it opens each device.
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str(), 1);
        ::setenv("SDL_DISKAUDIOFILEIN", (dir / "in.raw").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The non-silent stretches of the output file (stereo float), checking both channels match.
    std::vector<OutputRun> OutputRuns() {
        const auto out = ReadFloats(dir / "out.raw");
        std::vector<OutputRun> runs;
        bool inRun = false;
        for (size_t f = 0; f + 1 < out.size(); f += 2) {
            EXPECT_EQ(out[f], out[f + 1]) << "frame " << f / 2;
            if (out[f] == 0.0f) {
                inRun = false;
                continue;
            }
            if (!inRun) runs.push_back(OutputRun{f / 2, {}});
            inRun = true;
            runs.back().left.push_back(out[f]);
        }
        return runs;
    }

    // Two seconds of a clip in which no frame is silent and every frame differs.
    static std::shared_ptr<AudioClip> RampClip() {
        std::vector<float> ramp(2 * kRate);
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.1f + 0.8f * static_cast<float>(i) / ramp.size();
        return AudioClip::FromSamples(ramp, kRate, 1);
    }

    fs::path dir;
};

TEST_F(DiskAudioTest, PausedClipResumesWhereItStopped) {
    const auto clip = RampClip();
    double pausedAt = 0.0;
    {
        AudioDevice device;
        ASSERT_FALSE(device.IsSilent());
        auto player = device.CreatePlayer();
        player->SetClip(clip);
        player->Play();
        ASSERT_TRUE(WaitFor([&] { return player->Time() >= 0.5; }, 3.0));
        player->Pause();
        pausedAt = player->Time();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(player->Time(), pausedAt);
        player->Resume();
        ASSERT_TRUE(WaitFor([&] { return player->Time() >= pausedAt + 0.3; }, 3.0));
        player->Stop();
    }  // closing the device finishes the file
    const auto runs = OutputRuns();
    ASSERT_EQ(runs.size(), 2u);
    const auto pausedFrame = static_cast<size_t>(std::llround(pausedAt * kRate));
    EXPECT_GE(pausedAt, 0.5);
    EXPECT_LT(pausedAt, 0.8);
    ASSERT_EQ(runs[0].left.size(), pausedFrame);
    EXPECT_GE(runs[1].start - (runs[0].start + pausedFrame), 1024u);  // at least one silent buffer
    // Both stretches together are the clip from its start, with nothing lost or repeated.
    std::vector<float> played = runs[0].left;
    played.insert(played.end(), runs[1].left.begin(), runs[1].left.end());
    ASSERT_GE(played.size(), pausedFrame + kRate / 4);
    for (size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], clip->Sample(static_cast<int64_t>(i), 0)) << i;
}

TEST_F(DiskAudioTest, SetTimeStartsWhereAsked) {
    const auto clip = RampClip();
    {
        AudioDevice device;
        auto player = device.CreatePlayer();
        player->SetClip(clip);
        player->SetTime(0.75);
        player->Resume();
        ASSERT_TRUE(WaitFor([&] { return player->Time() >= 0.95; }, 3.0));
        player->Stop();
    }
    const auto runs = OutputRuns();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_GE(runs[0].left.size(), static_cast<size_t>(kRate / 5));
    const int64_t first = 3 * kRate / 4;
    for (size_t i = 0; i < runs[0].left.size(); ++i) {
        ASSERT_EQ(runs[0].left[i], clip->Sample(first + static_cast<int64_t>(i), 0)) << i;
    }
}

TEST_F(DiskAudioTest, CaptureReturnsTheMicrophoneSamples) {
    const auto voice = AudioClip::LoadWav(WP_TEST_DATA_DIR "/voice.wav", kRate);
    std::vector<int16_t> fed(static_cast<size_t>(voice->Frames()));
    for (size_t i = 0; i < fed.size(); ++i)
        fed[i] = static_cast<int16_t>(std::lround(voice->Sample(static_cast<int64_t>(i), 0) * 32767.0f));
    WriteInt16(dir / "in.raw", fed);

    AudioDevice device;
    const auto names = device.CaptureDeviceNames();
    ASSERT_FALSE(names.empty());
    const auto clip = device.StartCapture(names[0], 1.0, kRate, false);
    EXPECT_TRUE(device.IsCapturing(names[0]));
    // A clip that does not loop ends its capture once full.
    ASSERT_TRUE(WaitFor([&] { device.Update(); return !device.IsCapturing(names[0]); }, 4.0));
    ASSERT_EQ(clip->Frames(), kRate);
    // Kept as the microphone gave them, at two bytes a sample.
    EXPECT_EQ(clip->AllocatedBytes(), 2 * kRate);
    for (int64_t i = 0; i < clip->Frames(); ++i)
        ASSERT_EQ(clip->Sample(i, 0), FromInt16(fed[static_cast<size_t>(i)])) << i;
}

TEST_F(DiskAudioTest, ALoopingCaptureWrapsToItsStartAndRunsOn) {
    // Every fed sample differs, so each captured one tells where in the feed it came from.
    std::vector<int16_t> fed(60000);
    for (size_t i = 0; i < fed.size(); ++i) fed[i] = static_cast<int16_t>(-30000 + static_cast<int>(i));
    WriteInt16(dir / "in.raw", fed);
    AudioDevice device;
    const int64_t capacity = kRate / 4;
    const auto clip = device.StartCapture("", 0.25, kRate, true);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] {
        device.Update();
        return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(700);
    }, 4.0));
    EXPECT_TRUE(device.IsCapturing(""));  // full, yet still capturing over its start
    device.EndCapture("");
    ASSERT_EQ(clip->Frames(), capacity);
    EXPECT_EQ(clip->AllocatedFrames(), capacity);
    // Each frame holds a fed sample from its own place in some lap (the fed samples rise, so a
    // search finds where each came from), and frame 0 was written again by a later lap.
    const auto fedIndex = [&](int64_t frame) {
        const auto sample = static_cast<int16_t>(std::lround(clip->Sample(frame, 0) * 32768.0f));
        const auto at = std::lower_bound(fed.begin(), fed.end(), sample);
        EXPECT_TRUE(at != fed.end() && *at == sample) << frame;
        return static_cast<int64_t>(at - fed.begin());
    };
    for (int64_t i = 0; i < capacity; ++i) ASSERT_EQ(fedIndex(i) % capacity, i);
    EXPECT_GE(fedIndex(0), capacity);
}

TEST_F(DiskAudioTest, EndCaptureKeepsWhatWasCapturedSoFar) {
    WriteInt16(dir / "in.raw", std::vector<int16_t>(2 * kRate, 8192));
    test::LogCapture log;
    AudioDevice device;
    // A microphone no longer present falls back to the default one.
    const auto clip = device.StartCapture("Unplugged microphone", 60.0, kRate, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    device.EndCapture("Unplugged microphone");
    EXPECT_FALSE(device.IsCapturing("Unplugged microphone"));
    EXPECT_GT(clip->Frames(), kRate / 10);
    EXPECT_LT(clip->Frames(), kRate);
    EXPECT_LT(clip->AllocatedFrames(), 2 * kRate);
    for (int64_t i = 0; i < clip->Frames(); ++i) ASSERT_EQ(clip->Sample(i, 0), 0.25f) << i;
    EXPECT_EQ(log.Lines(LogLevel::Info).size(), 1u);
}

TEST_F(DiskAudioTest, MissingMicrophoneGivesAnEmptyClip) {
    test::LogCapture log;  // no in.raw: the disk driver cannot open its microphone
    AudioDevice device;
    const auto clip = device.StartCapture("", 60.0, kRate, true);
    device.Update();
    EXPECT_EQ(clip->Frames(), 0);
    EXPECT_FALSE(device.IsCapturing(""));
    device.EndCapture("");
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

// The engine on a machine without sound: SDL is asked for a driver it does not have.
class AudioDeviceWithoutSound : public ::testing::Test {
protected:
    AudioDeviceWithoutSound() {
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        device = std::make_unique<AudioDevice>();
    }
    // A player of a clip of `seconds` of sound.
    std::unique_ptr<AudioPlayer> Player(double seconds) {
        auto player = device->CreatePlayer();
        player->SetClip(AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(seconds * kRate), 0.5f), kRate, 1));
        return player;
    }

    test::LogCapture log;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceWithoutSound, RunsSilentlyAndSaysSoOnce) {
    EXPECT_TRUE(device->IsSilent());
    auto player = Player(0.01);
    player->Play();
    player->Pause();
    EXPECT_TRUE(device->CaptureDeviceNames().empty());
    EXPECT_EQ(device->StartCapture("", 60.0, kRate, true)->Frames(), 0);
    device->Update();
    const auto info = log.Lines(LogLevel::Info);
    ASSERT_GE(info.size(), 1u);
    EXPECT_NE(info[0].find("silently"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Info, "silently"), 1);
}

TEST_F(AudioDeviceWithoutSound, ClipsStillAdvanceAndRunOutInTime) {
    ASSERT_TRUE(device->IsSilent());
    auto click = Player(0.01);
    auto longer = Player(10.0);
    click->Play();
    longer->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    device->Update();
    EXPECT_FALSE(click->IsPlaying());  // a warning that plays through can start again
    EXPECT_TRUE(longer->IsPlaying());
    EXPECT_GE(longer->Time(), 0.06);
    EXPECT_LT(longer->Time(), 5.0);
    longer->Pause();
    const double pausedAt = longer->Time();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    device->Update();
    EXPECT_EQ(longer->Time(), pausedAt);
}

}  // namespace
}  // namespace wp
