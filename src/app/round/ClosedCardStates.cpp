#include "app/round/ClosedCardStates.h"

#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace wp::ClosedCardStates {
namespace {

constexpr float HALF = TURN_SECONDS * 0.5f;
constexpr float LIFT = 1.05f;  // the card grows a little while it is edge-on, as if lifted

// A side that turns from full width to edge-on in the first half.
AnimationTrack TurnAway(const std::string& side) {
    return {side, AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {HALF, 0.0f}, {TURN_SECONDS, 0.0f}}};
}

// A side that stays edge-on in the first half and turns to full width in the second.
AnimationTrack TurnIn(const std::string& side) {
    return {side, AnimatedProperty::ScaleX, {{0.0f, 0.0f}, {HALF, 0.0f}, {TURN_SECONDS, 1.0f}}};
}

// A side that stays edge-on for the whole turn.
AnimationTrack StayEdgeOn(const std::string& side) {
    return {side, AnimatedProperty::ScaleX, {{0.0f, 0.0f}, {TURN_SECONDS, 0.0f}}};
}

AnimationTrack Lift(const std::string& side) {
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

void AddTo(AnimationPlayer& player, const std::string& closedCard, const std::string& topCard,
           std::function<Color()> faceColor) {
    Node& node = player.GetNode();
    const std::string face = closedCard + "/Face";
    const std::string back = closedCard + "/Back";
    Node* faceNode = node.Find(face);
    Image* faceImage = faceNode ? faceNode->GetComponent<Image>() : nullptr;
    const auto tintFace = [faceImage, faceColor] {
        if (faceImage && faceColor) faceImage->SetColor(faceColor());
    };
    for (const std::string& name : Names()) {
        const bool closing = name.starts_with("1_");
        AnimationState state;
        state.name = name;
        if (closing) {
            state.tracks = {TurnAway(face), TurnIn(back), Lift(face), Lift(back)};
        } else {
            state.tracks = {TurnAway(back), StayEdgeOn(face), TurnIn(topCard), Lift(back), Lift(topCard)};
        }
        state.events.push_back({0.0f, tintFace});
        player.AddState(std::move(state));
    }
}

}  // namespace wp::ClosedCardStates
