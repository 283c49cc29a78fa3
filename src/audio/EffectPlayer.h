#pragma once
// One sound effect's player as the effects need it: play from the start, pause, stop, and
// whether it is sounding.

namespace wp {

class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    // Starts the effect from its beginning, restarting it when it is sounding.
    virtual void Play() = 0;
    // Silences the effect, keeping its position.
    virtual void Pause() = 0;
    // Silences the effect and rewinds it.
    virtual void Stop() = 0;
    // True while the effect is sounding.
    virtual bool IsPlaying() const = 0;
};

}  // namespace wp
