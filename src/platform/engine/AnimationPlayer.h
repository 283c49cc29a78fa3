#pragma once
// Plays named animation states on its node and the nodes below it. Switching the player on
// plays its default state from the start; switching it off freezes the nodes where they are.
// Sampled after the routines of each frame (LateUpdate).

#include "platform/engine/AnimationState.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wp {

class AnimationPlayer : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimationPlayer>(*this); }
    bool WantsNextFrame() const override { return IsPlaying(); }

    // Adds (or replaces) a state by its name.
    void AddState(AnimationState state);
    bool HasState(const std::string& name) const;
    // The state played each time the player is switched on ("" for none).
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }
    // Plays state `name` from its start, its first frame applied at once. Unknown names are
    // logged and ignored.
    void Play(const std::string& name);
    // Stops playing, nodes left as they are.
    void Stop();
    // The state playing ("" for none) and the seconds into it.
    const std::string& CurrentState() const { return _current; }
    float StateTime() const { return _time; }
    bool IsPlaying() const { return !_current.empty() && !_finished; }

protected:
    void OnEnable() override;
    void LateUpdate(float dt) override;

private:
    const AnimationState* Find(const std::string& name) const;
    void Sample(const AnimationState& state, float time);
    Node* Target(const std::string& path) const;

    std::vector<AnimationState> _states;
    std::string _defaultState;
    std::string _current;
    float _time = 0.0f;
    bool _finished = false;
    bool _firedStart = false;
    std::uint64_t _plays = 0;  // counts Play and Stop calls, so a frame sees an action replace its state
};

}  // namespace wp
