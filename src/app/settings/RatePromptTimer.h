#pragma once
// Brings the rate prompt over the results a moment after they appear, once the winners have
// been named and cheered. Attach it to the results screen's root and set `_prompt` (the rate
// prompt's root) and `_navigator`.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Navigator;
class Node;

class RatePromptTimer final : public Component {
public:
    static constexpr float DELAY_SECONDS = 2.5f;

    Node* _prompt = nullptr;
    Navigator* _navigator = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RatePromptTimer>(*this); }
    void RemapReferences(const CloneMap& map) override;

protected:
    // Each showing of the results: the prompt follows, unless they are left first.
    void OnEnable() override;

private:
    Routine ShowPrompt();
};

}  // namespace wp
