#pragma once
// The knob on the player's progress line: while dragged it follows the finger along the line,
// kept between the line's ends. It does not seek; only the slider does.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Node;

class PlayerCircle : public Component {
public:
    Node* _progressLine = nullptr;  // the knob's parent, whose width is its range

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PlayerCircle>(*this); }
    void RemapReferences(const CloneMap& map) override;
    unsigned PointerInterests() const override { return kPointerDrag; }

protected:
    void OnDrag(const PointerEvent& e) override;
};

}  // namespace wp
