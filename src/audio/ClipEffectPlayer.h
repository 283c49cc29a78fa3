#pragma once
// An effect player that plays a clip through the mixer's AudioPlayer.

#include <memory>

#include "audio/EffectPlayer.h"

namespace wp {

class AudioPlayer;

class ClipEffectPlayer final : public EffectPlayer {
public:
    // Plays through `player`, which holds the effect's clip and settings.
    explicit ClipEffectPlayer(std::unique_ptr<AudioPlayer> player);
    ~ClipEffectPlayer() override;

    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    std::unique_ptr<AudioPlayer> player_;
};

}  // namespace wp
