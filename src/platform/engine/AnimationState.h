#pragma once
// The data of one named animation: tracks of keyframes on properties of the player's node or
// of nodes below it, linear between keys, and timed actions (events).

#include <functional>
#include <string>
#include <vector>

namespace wp {

enum class AnimatedProperty {
    AnchoredX,   // layout position x
    AnchoredY,   // layout position y
    ScaleX,
    ScaleY,
    ScaleXY,     // x and y scale together
    RotationZ,   // degrees about the axis facing the viewer
    Alpha,       // the node's CanvasGroup alpha, or its graphic's colour alpha
};

struct Keyframe {
    float time = 0.0f;   // seconds from the state's start
    float value = 0.0f;
};

struct AnimationTrack {
    std::string target;  // slash-separated path below the player's node; "" for the node itself
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys;  // in time order
};

struct AnimationEvent {
    float time = 0.0f;
    std::function<void()> action;
};

struct AnimationState {
    std::string name;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    bool loop = false;
    std::string next;    // the state that follows when this one ends ("" holds the last frame)

    // The time of the last key or event.
    float Length() const;
};

}  // namespace wp
