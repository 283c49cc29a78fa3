#pragma once
// The face of the fourth card element under the stack, which shows no words: it is seen only
// while the next-card animation moves the third card up, standing where the third card stood,
// so it wears the third card's theme colour in the third place's shade.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Card;
class Image;

class FourthCardFace : public Component {
public:
    Card* _thirdCard = nullptr;  // the card whose colour it wears
    Image* _face = nullptr;      // the fourth card's face
    float _shade = 0.3f;         // the third place's darkening (Card::alphaForCard[2])

    std::unique_ptr<Component> Clone() const override { return std::make_unique<FourthCardFace>(*this); }
    void RemapReferences(const CloneMap& map) override;

protected:
    // Follows the third card after the frame's dealing and animation.
    void LateUpdate(float dt) override;
};

}  // namespace wp
