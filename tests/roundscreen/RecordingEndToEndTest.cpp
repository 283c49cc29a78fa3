// The round's recording on the real capture path: SDL's disk audio driver plays a spoken
// sentence (espeak-ng, converted by sox) as the microphone through a round stepped in real
// time, with the app's per-frame work draining the device; the segments must hold that sound,
// as long as the round time they count.

#include "app/EveryFrame.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Button.h"
#include "platform/engine/FrameTimer.h"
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

// The raw 16-bit samples of `file`, in -1..1.
std::vector<float> ReadSamples(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> raw(static_cast<size_t>(fs::file_size(file)) / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size() * sizeof(int16_t)));
    std::vector<float> v(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) v[i] = static_cast<float>(raw[i]) / 32768.0f;
    return v;
}

// The best normalised correlation of the clip's frames [from, to) with `reference` shifted by
// lags of `minLag` to `maxLag` frames (reference frame = clip frame + lag).
double BestCorrelation(const AudioClip& clip, const std::vector<float>& reference, int minLag, int maxLag,
                       int64_t from = 0, int64_t to = -1) {
    if (to < 0 || to > clip.Frames()) to = clip.Frames();
    double best = 0.0;
    for (int lag = minLag; lag <= maxLag; lag += 1) {
        const int64_t end = std::min<int64_t>(to, static_cast<int64_t>(reference.size()) - lag);
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (int64_t i = std::max<int64_t>(from, -lag); i < end; ++i) {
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

// Every `factor` frames of `samples` averaged into one: speech keeps its shape, and a search over
// a long range of lags gets cheap.
std::vector<float> Decimated(const std::vector<float>& samples, int factor) {
    std::vector<float> out(samples.size() / static_cast<size_t>(factor));
    for (size_t i = 0; i < out.size(); ++i) {
        float sum = 0.0f;
        for (int k = 0; k < factor; ++k) sum += samples[i * static_cast<size_t>(factor) + static_cast<size_t>(k)];
        out[i] = sum / static_cast<float>(factor);
    }
    return out;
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
        // The disk driver's microphone reads raw samples in the capture format: mono 16-bit.
        ASSERT_EQ(std::system(("sox '" + wav + "' -r " + std::to_string(RATE) +
                               " -c 1 -e signed-integer -b 16 -t raw '" + raw + "'")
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

    // Steps the scene with the real time that passed (capped as the game's frame timer caps
    // it) until `done` holds; false after `seconds`.
    bool RunUntil(Scene& scene, const std::function<bool()>& done, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
            Step(scene);
        }
        return true;
    }
    void Step(Scene& scene) {
        const auto now = Clock::now();
        scene.Step(std::min(std::chrono::duration<float>(now - last).count(), FrameTimer::kMaxFrameSeconds));
        last = now;
    }
    // The round of `seconds` instead of 60, on the real microphone, drained once per frame by
    // the app's per-frame work.
    std::unique_ptr<test::RoundFixture> StartRound(AudioDevice& device, Microphone& microphone, float seconds) {
        auto f = std::make_unique<test::RoundFixture>("en", PixelSize{540, 960}, Insets{}, std::vector<int>{0},
                                                      &microphone);
        f->scene.CreateNode("AppServices")->AddComponent<EveryFrame>([&device] { device.Update(); });
        f->parts.root->SetActive(true);
        f->parts.controller->StartLevel();
        // The countdown and the segment start from `seconds`.
        f->parts.timer->_timeRemaining = seconds;
        f->parts.controller->startTime = seconds;
        last = Clock::now();
        return f;
    }

    fs::path dir;
    Clock::time_point last;
};

TEST_F(RecordingEndToEndTest, APauseCutsTheRoundIntoTwoSegmentsThatHoldTheSpokenSound) {
    const std::vector<float> spoken = ReadSamples(dir / "in.raw");
    ASSERT_GT(spoken.size(), static_cast<size_t>(3 * RATE)) << "the sentence lasts more than the round";

    AudioDevice device;
    ASSERT_FALSE(device.IsSilent());
    AudioDeviceMicrophone microphone(device);
    const auto round = StartRound(device, microphone, 2.6f);
    test::RoundFixture& f = *round;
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
        // Each capture reads the driver's microphone file from its start; the clip holds the
        // segment's length, at two bytes a sample.
        EXPECT_NEAR(clip.Length(), lengths[i], 1.0 / RATE) << "segment " << i;
        EXPECT_EQ(clip.AllocatedBytes(), 2 * clip.Frames()) << "segment " << i;
        const double withSpeech = BestCorrelation(clip, spoken, -1024, 1024);
        const double withNoise = BestCorrelation(clip, noise, -1024, 1024);
        EXPECT_GT(withSpeech, 0.9) << "segment " << i;
        EXPECT_LT(withNoise, 0.1) << "segment " << i;
    }
}

TEST_F(RecordingEndToEndTest, AStallInsideASegmentDropsTheSoundTheRoundDidNotCount) {
    const std::vector<float> spoken = ReadSamples(dir / "in.raw");
    AudioDevice device;
    ASSERT_FALSE(device.IsSilent());
    AudioDeviceMicrophone microphone(device);
    const auto round = StartRound(device, microphone, 3.0f);
    test::RoundFixture& f = *round;
    Timer& timer = *f.parts.timer;

    ASSERT_TRUE(RunUntil(f.scene, [&] { return timer.GetRemainingTime() <= 2.0f; }, 5.0));
    const float countedBefore = 3.0f - timer.GetRemainingTime();
    // The main loop stalls for 1.5 s; its next frame counts a third of a second of it.
    const auto stallStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double stalled = std::chrono::duration<double>(Clock::now() - stallStart).count();
    Step(f.scene);
    ASSERT_TRUE(RunUntil(f.scene, [&] { return Game::instance->GetRecords().first.size() == 1; }, 6.0));

    const auto [clips, lengths] = Game::instance->GetRecords();
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_NEAR(lengths[0], 3.0f, 1e-4f) << "the segment runs to the time out";
    const AudioClip& clip = *clips[0];
    EXPECT_NEAR(clip.Length(), lengths[0], test::RoundFixture::FRAME) << "no more sound than round time";

    // Before the stall the clip follows the speech from its start; after it, the speech goes on
    // from where the microphone was once the loop woke (somewhat less than the stall later in
    // the speech than in the clip), the uncounted stretch left out.
    const auto at = [](double seconds) { return static_cast<int64_t>(seconds * RATE); };
    EXPECT_GT(BestCorrelation(clip, spoken, -1024, 1024, 0, at(countedBefore - 0.05)), 0.9);
    constexpr int FACTOR = 4;
    std::vector<float> heard(static_cast<size_t>(clip.Frames()));
    for (size_t i = 0; i < heard.size(); ++i) heard[i] = clip.Sample(static_cast<int64_t>(i), 0);
    const auto coarse = AudioClip::FromSamples(Decimated(heard, FACTOR), RATE / FACTOR, 1);
    const int64_t afterStall = at(countedBefore + FrameTimer::kMaxFrameSeconds + 0.2) / FACTOR;
    EXPECT_GT(BestCorrelation(*coarse, Decimated(spoken, FACTOR), 0, static_cast<int>(at(stalled) / FACTOR),
                              afterStall, afterStall + at(0.4) / FACTOR),
              0.9);
}

}  // namespace
}  // namespace wp
