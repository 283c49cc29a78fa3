#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"

namespace wp {
namespace {

constexpr int kRate = 1000;

// A mixer driven by hand, with a mono clip whose every frame holds a different value.
class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() {
        std::vector<float> ramp(100);
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.1f + 0.005f * static_cast<float>(i);
        clip = AudioClip::FromSamples(ramp, kRate, 1);
        player->SetClip(clip);
    }

    // The left channel of the next `frames` frames, checking that the right one matches it.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(2 * frames));
        mixer->Mix(out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_EQ(out[2 * i], out[2 * i + 1]);
            left.push_back(out[2 * i]);
        }
        return left;
    }
    // Clip frames [from, to).
    std::vector<float> Frames(int from, int to) {
        std::vector<float> v;
        for (int i = from; i < to; ++i) v.push_back(clip->Sample(i, 0));
        return v;
    }

    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>(kRate);
    std::unique_ptr<AudioPlayer> player = std::make_unique<AudioPlayer>(mixer);
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioMixerTest, PauseKeepsThePositionResumeContinuesAndPlayRestarts) {
    EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));  // nothing until played
    player->Play();
    EXPECT_EQ(Mix(10), Frames(0, 10));
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Mix(5), std::vector<float>(5, 0.0f));
    EXPECT_DOUBLE_EQ(player->Time(), 0.010);
    player->Resume();
    EXPECT_EQ(Mix(10), Frames(10, 20));
    player->Play();  // while sounding: from the start again, not a second voice
    EXPECT_EQ(Mix(10), Frames(0, 10));
    player->Stop();
    EXPECT_DOUBLE_EQ(player->Time(), 0.0);
    player->Resume();
    EXPECT_EQ(Mix(3), Frames(0, 3));
}

TEST_F(AudioMixerTest, SetTimeMovesThePositionWhetherPlayingOrNot) {
    player->SetTime(0.040);
    EXPECT_FALSE(player->IsPlaying());
    player->Resume();
    EXPECT_EQ(Mix(5), Frames(40, 45));
    player->SetTime(0.090);
    EXPECT_EQ(Mix(5), Frames(90, 95));
    player->SetTime(-1.0);
    EXPECT_EQ(Mix(2), Frames(0, 2));
}

TEST_F(AudioMixerTest, ClipEndsOrLoops) {
    player->SetTime(0.095);
    player->Resume();
    std::vector<float> expected = Frames(95, 100);
    expected.resize(10, 0.0f);
    EXPECT_EQ(Mix(10), expected);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.1);  // stays at its end

    player->SetLoop(true);
    player->SetTime(0.098);
    player->Resume();
    expected = Frames(98, 100);
    for (float v : Frames(0, 3)) expected.push_back(v);
    EXPECT_EQ(Mix(5), expected);
    EXPECT_TRUE(player->IsPlaying());
}

// A clip at its very end, however it got there: resuming plays nothing (a recording paused
// just as its segment's sound ran out must not start that segment again); Play starts afresh.
TEST_F(AudioMixerTest, AtItsEndAClipResumesToSilenceAndPlayStartsItAgain) {
    struct Case {
        const char* name;
        bool loop;
        std::function<void()> reachEnd;
        bool resumeSounds;  // whether Resume then plays the clip from its start
    };
    const std::vector<Case> cases = {
        {"ran out", false, [this] { player->Play(); Mix(120); }, false},
        {"paused in the buffer that ended it", false,
         [this] { player->Play(); Mix(100); player->Pause(); }, false},
        {"set exactly to its length", false, [this] { player->SetTime(0.1); }, false},
        {"set beyond its length", false, [this] { player->SetTime(5.0); }, false},
        {"looping, set beyond its length", true, [this] { player->SetTime(5.0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->Stop();
        player->SetLoop(c.loop);
        c.reachEnd();
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_DOUBLE_EQ(player->Time(), 0.1);
        player->Resume();
        EXPECT_EQ(player->IsPlaying(), c.resumeSounds);
        EXPECT_EQ(Mix(3), c.resumeSounds ? Frames(0, 3) : std::vector<float>(3, 0.0f));
        player->Play();
        EXPECT_EQ(Mix(3), Frames(0, 3));
    }
}

TEST_F(AudioMixerTest, VoicesAreScaledSummedAndLimited) {
    auto other = std::make_unique<AudioPlayer>(mixer);
    other->SetClip(AudioClip::FromSamples(std::vector<float>(10, 0.9f), kRate, 1));
    player->SetVolume(0.5f);
    player->Play();
    other->Play();
    const auto out = Mix(2);
    EXPECT_FLOAT_EQ(out[0], 0.9f + 0.05f);
    other->SetVolume(2.0f);
    EXPECT_EQ(Mix(1)[0], 1.0f);  // limited instead of wrapping round
    other.reset();                // a destroyed player leaves the mix
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f * clip->Sample(3, 0));
}

TEST_F(AudioMixerTest, ClipAtAnotherRateIsResampled) {
    player->SetClip(AudioClip::FromSamples(std::vector<float>{0.0f, 0.4f, 0.8f}, kRate / 2, 1));
    player->Play();
    const auto out = Mix(6);
    const std::vector<float> expected = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Mix(1)[0], 0.0f);
}

TEST_F(AudioMixerTest, PlayerWithoutClipStaysSilent) {
    player->SetClip(nullptr);
    player->Play();
    player->SetTime(1.0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0.0);
    EXPECT_EQ(Mix(3), std::vector<float>(3, 0.0f));
}

}  // namespace
}  // namespace wp
