/*
 * Turns elapsed frame time into property values on nodes. Play picks a state by name and rewinds
 * the clock; LateUpdate then moves the clock, samples the state's tracks through ValueAt and
 * Apply, and fires the events that the step passed over. Nodes are written before events run, so
 * an action sees the pose of its own frame. An action may itself call Play or Stop, so LateUpdate
 * checks the play counter after each one and drops the rest of the frame when it has moved.
 */
#include "platform/engine/AnimationPlayer.h"

#include "core/Log.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"

#include <cmath>
#include <functional>

namespace wp {

namespace {

// Needs at least one key; Sample skips empty tracks for that reason. Times outside the keys hold
// the first or last value. With keys (0 s, 10) and (2 s, 20), time 0.5 is a quarter of the span
// and gives 12.5.
float ValueAt(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            // Two keys at the same time make a step: that exact time still gives the earlier key,
            // and later times start from the second.
            return span <= 0.0f ? b.value : Lerp(a.value, b.value, (time - a.time) / span);
        }
    }
    return keys.back().value;
}

// Each case writes its own component and reads the others back from the node, so tracks on
// different axes of one node add up instead of undoing each other.
void Apply(Node& node, AnimatedProperty property, float v) {
    switch (property) {
        case AnimatedProperty::AnchoredX:
            node.SetAnchoredPosition({v, node.AnchoredPosition().y});
            break;
        case AnimatedProperty::AnchoredY:
            node.SetAnchoredPosition({node.AnchoredPosition().x, v});
            break;
        case AnimatedProperty::ScaleX: {
            const Vec3 s = node.LocalScale();
            node.SetLocalScale({v, s.y, s.z});
            break;
        }
        case AnimatedProperty::ScaleY: {
            const Vec3 s = node.LocalScale();
            node.SetLocalScale({s.x, v, s.z});
            break;
        }
        case AnimatedProperty::ScaleXY:
            node.SetLocalScale({v, v, node.LocalScale().z});
            break;
        case AnimatedProperty::RotationZ: {
            const Vec3 r = node.LocalEulerAngles();
            node.SetLocalEulerAngles({r.x, r.y, v});
            break;
        }
        case AnimatedProperty::Alpha:
            // A group wins over a graphic on the same node; a node with neither is left alone.
            if (auto* group = node.GetComponent<CanvasGroup>()) {
                group->SetAlpha(v);
            } else if (auto* graphic = node.GetComponent<Graphic>()) {
                graphic->SetAlpha(v);
            }
            break;
    }
}

}  // namespace

void AnimationPlayer::AddState(AnimationState state) {
    for (AnimationState& s : _states) {
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    }
    // Growing the vector can move the states, so a pointer from Find must not be kept across this
    // call.
    _states.push_back(std::move(state));
}

bool AnimationPlayer::HasState(const std::string& name) const { return Find(name) != nullptr; }

const AnimationState* AnimationPlayer::Find(const std::string& name) const {
    for (const AnimationState& s : _states) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

Node* AnimationPlayer::Target(const std::string& path) const { return GetNode().Find(path); }

void AnimationPlayer::Play(const std::string& name) {
    const AnimationState* state = Find(name);
    if (!state) {
        Log::Error("AnimationPlayer on \"" + (HasNode() ? GetNode().Name() : std::string()) + "\" has no state \"" + name + "\"");
        return;
    }
    _current = name;
    // Moves even when the same state is replayed, which the name alone would not reveal to a
    // LateUpdate in progress.
    ++_plays;
    _time = 0.0f;
    _finished = false;
    // Events at time zero do not fire here; the cleared flag leaves them to the next LateUpdate.
    _firedStart = false;
    if (HasNode()) {
        Sample(*state, 0.0f);
    }
}

void AnimationPlayer::Stop() {
    _current.clear();
    ++_plays;
    _time = 0.0f;
    _finished = false;
}

void AnimationPlayer::OnEnable() {
    if (!_defaultState.empty()) {
        Play(_defaultState);
    }
}

void AnimationPlayer::Sample(const AnimationState& state, float time) {
    for (const AnimationTrack& track : state.tracks) {
        if (track.keys.empty()) {
            continue;
        }
        if (Node* target = Target(track.target)) {
            Apply(*target, track.property, ValueAt(track.keys, time));
        }
    }
}

void AnimationPlayer::LateUpdate(float dt) {
    if (_current.empty() || _finished) {
        return;
    }
    const AnimationState* state = Find(_current);
    if (!state) {
        return;
    }
    const std::uint64_t play = _plays;
    const float length = state->Length();
    const float from = _time;
    float to = _time + dt;
    bool ended = false;
    if (to >= length) {
        // With a length of 2, a step from 1.75 by 0.5 wraps to 0.25. A looping state of length 0
        // ends instead, because fmod by zero gives no usable time.
        if (state->loop && length > 0.0f) {
            to = std::fmod(to, length);
        } else {
            to = length;
            ended = true;
        }
    }
    _time = to;
    Sample(*state, ended ? length : to);

    // Events in (from, to], the start's events once, and both ends of a wrap.
    const bool wrapped = !ended && to < from;
    // After the wrap from 1.75 to 0.25, events later than 1.75 or no later than 0.25 fire. Leaving
    // out `from` itself keeps an event from firing again in the frame after it was reached.
    for (size_t i = 0; i < state->events.size(); ++i) {
        const AnimationEvent& e = state->events[i];
        const bool atStart = !_firedStart && e.time <= 0.0f;
        const bool inRange = wrapped ? (e.time > from || e.time <= to) : (e.time > from && e.time <= to);
        if (e.action && (atStart || inRange)) {
            const std::function<void()> action = e.action;  // the action may replace its state
            action();
            // An action may call AddState, which can move the states without changing the counter,
            // so the pointer is looked up again.
            state = Find(_current);
            if (_plays != play || !IsLive() || !state) {
                return;  // the action played or stopped a state, or switched the player off
            }
        }
    }
    _firedStart = true;
    if (ended) {
        // Set before Play, which clears it; the other way round the next state would stand still.
        _finished = true;
        if (!state->next.empty()) {
            Play(state->next);
        }
    }
}

}  // namespace wp
