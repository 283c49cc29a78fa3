/*
 * Checks the shipped effect files and the loader that turns them into players. One test reads each
 * listed file straight into a clip and measures its length, peak, ends and samples; the other runs
 * the loader on the real folder and on one that does not exist, over a device that can open no
 * sound driver.
 */
#include "audio/SfxPlayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace wp {
namespace {

// File names without folder or extension. A name with no matching file loads as a clip of no
// frames and ends the test.
const char* const kEffects[] = {
    "btnsClickSound",  "specialBtnsClickSound", "cardSwipeSound",    "guessedWordSound",
    "unguessedWordSound", "lowTimerSound",      "timeIsUpSound",     "winnerSound",
    "scoresScreenSound", "zeroPointsSound",     "startScreenSound",
};

// The shipped effects: short, not clipped, silent at both ends, and each its own sound.
TEST(SfxFiles, EveryEffectIsShortCleanAndDistinct) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        auto clip = AudioClip::LoadWav(std::string(WP_RESOURCES_DIR "/sounds/") + name + ".wav", 44100);
        // Later checks read frame 0 and frame Frames() - 1, so an empty clip must stop here.
        ASSERT_GT(clip->Frames(), 0);
        EXPECT_LE(clip->Length(), 2.0);
        float peak = 0.0f;
        for (int64_t i = 0; i < clip->Frames(); ++i) peak = std::max(peak, std::abs(clip->Sample(i, 0)));
        EXPECT_GT(peak, 0.2f);   // audible
        EXPECT_LT(peak, 0.95f);  // headroom: never clipped, even after resampling
        EXPECT_LT(std::abs(clip->Sample(0, 0)), 0.01f);
        EXPECT_LT(std::abs(clip->Sample(clip->Frames() - 1, 0)), 0.01f);
        // Each pair is compared once, new clip against earlier ones. Comparing lengths first keeps
        // the index inside both clips.
        for (const auto& other : clips) {
            bool same = other->Frames() == clip->Frames();
            for (int64_t i = 0; same && i < clip->Frames(); ++i) same = other->Sample(i, 0) == clip->Sample(i, 0);
            EXPECT_FALSE(same);
        }
        clips.push_back(clip);
    }
}

TEST(SfxPlayers, LoadAssignsEveryEffectFoundAndLeavesTheRestUnassigned) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // silent: nothing reaches a speaker
    // SDL reads the variable when its audio starts, so it is set before the device is built.
    AudioDevice device;
    const SfxPlayers loaded = SfxPlayers::Load(device, WP_RESOURCES_DIR "/sounds");
    for (const auto* slot : {&loaded.btnsClickSound, &loaded.specialBtnsClickSound, &loaded.cardSwipeSound,
                             &loaded.guessedWordSound, &loaded.unguessedWordSound, &loaded.lowTimerSound,
                             &loaded.timeIsUpSound, &loaded.winnerSound, &loaded.scoresScreenSound,
                             &loaded.zeroPointsSound, &loaded.startScreenSound}) {
        EXPECT_NE(*slot, nullptr);
    }
    const SfxPlayers none = SfxPlayers::Load(device, WP_RESOURCES_DIR "/no-such-folder");
    EXPECT_EQ(none.winnerSound, nullptr);
    EXPECT_EQ(none.btnsClickSound, nullptr);
}

}  // namespace
}  // namespace wp
