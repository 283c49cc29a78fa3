#pragma once
// A 1080 x 1920 scene (see EngineTestSupport.h) with the sound effects in place, their click
// sound recorded by a double, and the sound switch held by the test.

#include "engine/EngineTestSupport.h"

#include "audio/EffectPlayer.h"
#include "audio/SfxSounds.h"

#include <memory>

namespace wp::test {

// An effect that counts its plays.
class CountingEffect final : public EffectPlayer {
public:
    void Play() override { ++plays; }
    void Pause() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    int plays = 0;
};

class UiFixture : public SceneFixture {
protected:
    UiFixture() {
        SfxPlayers players;
        auto click = std::make_unique<CountingEffect>();
        clickSound = click.get();
        players.btnsClickSound = std::move(click);
        sounds = std::make_unique<SfxSounds>(std::move(players));
        sounds->SetSoundSwitch(&soundsOn);
    }

    // Steps frames for `seconds` of frame time.
    void Run(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    bool soundsOn = true;
    CountingEffect* clickSound = nullptr;
    std::unique_ptr<SfxSounds> sounds;
};

}  // namespace wp::test
