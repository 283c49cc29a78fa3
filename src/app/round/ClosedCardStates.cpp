#include "app/round/ClosedCardStates.h"

#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace wp::ClosedCardStates {
namespace {

constexpr float HALF = TURN_SECONDS * 0.5f;
constexpr float LIFT = 1.05f;  // the card grows a little while it is edge-on, as if lifted

// A side that turns from full width to edge-on in the first half.
AnimationTrack TurnAway(const char* side) {
    return {side, AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {HALF, 0.0f}, {TURN_SECONDS, 0.0f}}};
}

// A side that stays edge-on in the first half and turns to full width in the second.
AnimationTrack TurnIn(const char* side) {
    return {side, AnimatedProperty::ScaleX, {{0.0f, 0.0f}, {HALF, 0.0f}, {TURN_SECONDS, 1.0f}}};
}

AnimationTrack Lift(const char* side) {
    return {side, AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {HALF, LIFT}, {TURN_SECONDS, 1.0f}}};
}

}  // namespace

const std::array<std::string, 10>& Names() {
    static const std::array<std::string, 10> names = {
        "1_animation",        "4_animation",        "1_animation_purple",   "4_animation_purple",
        "1_animation_blue",   "4_animation_blue",   "1_animation_green",    "4_animation_green",
        "1_animation_blue_dark", "4_animation_blue_dark",
    };
    return names;
}

void AddTo(AnimationPlayer& player, std::function<Color()> faceColor) {
    Node& node = player.GetNode();
    Image* face = node.FindChild("Face") ? node.FindChild("Face")->GetComponent<Image>() : nullptr;
    const auto tintFace = [face, faceColor] {
        if (face && faceColor) face->SetColor(faceColor());
    };
    for (const std::string& name : Names()) {
        const bool closing = name.starts_with("1_");
        AnimationState state;
        state.name = name;
        state.tracks = closing ? std::vector<AnimationTrack>{TurnAway("Face"), TurnIn("Back")}
                               : std::vector<AnimationTrack>{TurnAway("Back"), TurnIn("Face")};
        state.tracks.push_back(Lift("Face"));
        state.tracks.push_back(Lift("Back"));
        state.events.push_back({0.0f, tintFace});
        player.AddState(std::move(state));
    }
}

}  // namespace wp::ClosedCardStates
