#pragma once
// Scales its node uniformly so that its rectangle fits inside its parent's, never above its
// own size: the card stack keeps its proportions on short or notched displays.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class FitInParent : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FitInParent>(*this); }

    // The scale that fits a rectangle of `size` inside `room` (at most 1).
    static float FitScale(Vec2 size, Vec2 room);

protected:
    // Refits in the layout pass, when the parent's size changed.
    void OnLayout() override;

private:
    Vec2 _fittedRoom{-1.0f, -1.0f};
};

}  // namespace wp
