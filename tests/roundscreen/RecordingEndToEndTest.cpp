// The round's recording on the real capture path: SDL's disk audio driver plays a spoken
// sentence (espeak-ng, converted by sox) as the microphone through a round with one pause,
// stepped in real time; both segments of the match must hold that sound.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Button.h"
#include "round/AudioDeviceMicrophone.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "roundscreen/RoundFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace wp {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int RATE = GameplayController::RECORDING_RATE;

std::vector<float> ReadFloats(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> v(static_cast<size_t>(fs::file_size(file)) / sizeof(float));
    in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(float)));
    return v;
}

// The best normalised correlation of `clip` with `reference` over lags of up to `maxLag` frames.
double BestCorrelation(const AudioClip& clip, const std::vector<float>& reference, int maxLag) {
    const int64_t n = std::min<int64_t>(clip.Frames(), static_cast<int64_t>(reference.size()) - maxLag);
    double best = 0.0;
    for (int lag = -maxLag; lag <= maxLag; lag += 1) {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (int64_t i = std::max<int64_t>(0, -lag); i < n; ++i) {
            const double x = clip.Sample(i, 0);
            const double y = reference[static_cast<size_t>(i + lag)];
            xy += x * y;
            xx += x * x;
            yy += y * y;
        }
        if (xx > 0.0 && yy > 0.0) best = std::max(best, std::abs(xy) / std::sqrt(xx * yy));
    }
    return best;
}

class RecordingEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wp_roundscreen_rec_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const std::string wav = (dir / "voice.wav").string();
        const std::string raw = (dir / "in.raw").string();
        ASSERT_EQ(std::system(("espeak-ng -s 150 -w '" + wav +
                               "' 'Seven silver spoons and a purple umbrella wait by the kitchen door tonight'")
                                  .c_str()),
                  0)
            << "espeak-ng is needed (deps/debian-packages.txt)";
        // The disk driver's microphone reads raw samples in the capture format: mono 32-bit float.
        ASSERT_EQ(std::system(("sox '" + wav + "' -r " + std::to_string(RATE) +
                               " -c 1 -e floating-point -b 32 -t raw '" + raw + "'")
                                  .c_str()),
                  0)
            << "sox is needed (deps/debian-packages.txt)";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str(), 1);
        ::setenv("SDL_DISKAUDIOFILEIN", raw.c_str(), 1);
        Game::sRecordingIsEnabled = true;
        Game::sAudioSourceName.clear();
    }
    void TearDown() override {
        Game::sRecordingIsEnabled = false;
        fs::remove_all(dir);
    }

    // Steps the scene with the real time that passed until `done` holds; false after `seconds`.
    static bool RunUntil(Scene& scene, const std::function<bool()>& done, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        auto last = Clock::now();
        while (!done()) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
            const auto now = Clock::now();
            scene.Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return true;
    }

    fs::path dir;
};

TEST_F(RecordingEndToEndTest, APauseCutsTheRoundIntoTwoSegmentsThatHoldTheSpokenSound) {
    const std::vector<float> spoken = ReadFloats(dir / "in.raw");
    ASSERT_GT(spoken.size(), static_cast<size_t>(3 * RATE)) << "the sentence lasts more than the round";

    AudioDevice device;
    ASSERT_FALSE(device.IsSilent());
    AudioDeviceMicrophone microphone(device);
    test::RoundFixture f("en", {540, 960}, {}, {0}, &microphone);
    f.parts.root->SetActive(true);
    f.parts.controller->StartLevel();
    // A round of 2.6 s instead of 60: the countdown and the segment start from there.
    f.parts.timer->_timeRemaining = 2.6f;
    f.parts.controller->startTime = 2.6f;
    Timer& timer = *f.parts.timer;

    ASSERT_TRUE(RunUntil(f.scene, [&] { return timer.GetRemainingTime() <= 1.5f; }, 5.0));
    const float pausedAt = timer.GetRemainingTime();
    f.parts.pauseButton->ClickEvent().Invoke();
    EXPECT_FALSE(timer.IsRunning());
    const auto pauseStarted = Clock::now();
    RunUntil(f.scene, [&] { return Clock::now() - pauseStarted > std::chrono::milliseconds(500); }, 2.0);
    EXPECT_FLOAT_EQ(timer.GetRemainingTime(), pausedAt) << "no time passes while paused";
    f.parts.playButton->ClickEvent().Invoke();
    ASSERT_TRUE(RunUntil(f.scene, [&] { return Game::instance->GetRecords().first.size() == 2; }, 5.0));

    const auto [clips, lengths] = Game::instance->GetRecords();
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 2.6f - pausedAt, 1e-4f);
    EXPECT_NEAR(lengths[1], pausedAt, 0.05f) << "the second segment runs to the time out";

    // Noise of the same loudness as the speech, for the baseline.
    std::mt19937 random(11);
    std::normal_distribution<float> gauss(0.0f, 0.1f);
    std::vector<float> noise(spoken.size());
    for (float& s : noise) s = gauss(random);

    for (size_t i = 0; i < clips.size(); ++i) {
        const AudioClip& clip = *clips[i];
        // Each capture reads the driver's microphone file from its start, for about the
        // segment's length (the driver delivers whole buffers).
        EXPECT_NEAR(clip.Length(), lengths[i], 0.25) << "segment " << i;
        const double withSpeech = BestCorrelation(clip, spoken, 1024);
        const double withNoise = BestCorrelation(clip, noise, 1024);
        EXPECT_GT(withSpeech, 0.9) << "segment " << i;
        EXPECT_LT(withNoise, 0.1) << "segment " << i;
    }
}

}  // namespace
}  // namespace wp
