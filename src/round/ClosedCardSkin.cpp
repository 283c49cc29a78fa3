/*
 * Derives a picture path from an animation state name, so that the closed card's colour follows
 * the state being played. Play sets the picture first and then starts the state. It also looks for
 * unset parts again, so it does not depend on Awake having run.
 */
#include "round/ClosedCardSkin.h"

#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace wp {
namespace {

constexpr std::string_view kPictureFolder = "pictures/closed_card/";
constexpr std::string_view kDefaultVariant = "default";
constexpr std::string_view kStateStem = "_animation";

}  // namespace

void ClosedCardSkin::RemapReferences(const CloneMap& map) {
    map.Remap(_animation);
    map.Remap(_cardImage);
}

void ClosedCardSkin::Awake() { FindParts(); }

void ClosedCardSkin::FindParts() {
    if (!HasNode()) return;
    if (!_animation) _animation = GetNode().GetComponent<AnimationPlayer>();
    if (!_cardImage) _cardImage = GetNode().GetComponent<Image>();
}

std::string ClosedCardSkin::PictureFor(std::string_view stateName) {
    // "4_animation_blue_dark" -> "blue_dark"; "1_animation" -> the default picture.
    std::string_view variant = kDefaultVariant;
    const std::size_t stem = stateName.find(kStateStem);
    if (stem != std::string_view::npos) {
        const std::size_t rest = stem + kStateStem.size();
        // The variant needs an underscore and at least one character after the stem:
        // "4_animation_" gets the default picture, as does a name without the stem.
        if (rest + 1 < stateName.size() && stateName[rest] == '_') variant = stateName.substr(rest + 1);
    }
    return std::string(kPictureFolder) + std::string(variant) + ".svg";
}

void ClosedCardSkin::Play(const std::string& stateName) {
    FindParts();
    if (_cardImage) _cardImage->SetSprite(PictureFor(stateName));
    if (_animation) _animation->Play(stateName);
}

}  // namespace wp
