#pragma once
// Brings the rate prompt over the results a moment after they are shown, once per showing, so
// the players first see who won. Screen data: on the results screen's root, with `_prompt` (the
// prompt's root, which the prompt itself hides again at once once the game was rated) and the
// navigator that shows it.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Navigator;
class Node;

class RatePromptTrigger final : public Component {
public:
    static constexpr float DELAY_SECONDS = 2.5f;  // the winner picture and sound come first

    Node* _prompt = nullptr;
    Navigator* _navigator = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RatePromptTrigger>(*this); }

protected:
    void OnEnable() override;

private:
    Routine ShowAfterDelay();
};

}  // namespace wp
