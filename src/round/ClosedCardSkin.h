#pragma once
// The closed card shown while a round is paused: plays one of its named turning states and
// dresses the card in the picture of the state's colour variant.
//
// State names are "1_animation" (closing) and "4_animation" (opening), optionally followed by
// "_" and a variant ("4_animation_purple"); the variant's picture is
// "pictures/closed_card/<variant>.svg", "default" when the name has none.
//
// Screen data: attach it to the closed-card node, next to its AnimationPlayer (`_animation`,
// found on the same node when null); `_cardImage` is the Image that shows the picture (the
// Image on the same node when null).

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace wp {

class AnimationPlayer;
class Image;

class ClosedCardSkin : public Component {
public:
    AnimationPlayer* _animation = nullptr;  // the player of the ten named states
    Image* _cardImage = nullptr;            // the picture of the closed card

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ClosedCardSkin>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The picture path of the variant of state `stateName`.
    static std::string PictureFor(std::string_view stateName);
    // Sets the variant's picture, then plays `stateName` from its start.
    void Play(const std::string& stateName);

protected:
    void Awake() override;

private:
    void FindParts();
};

}  // namespace wp
