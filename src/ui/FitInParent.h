#pragma once
// Scales its node uniformly so that its rectangle fits inside its parent's, up to a largest
// scale: the card stack keeps its proportions on short displays. Where the room is taller than
// the scaled rectangle, the node may also grow taller, up to a share of its own height, so a
// tall display is filled instead of leaving empty bands.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class FitInParent : public Component {
public:
    // Fits up to `maxScale` times the node's own size, growing its height by up to `maxStretch`
    // times (1: never) into a taller room.
    explicit FitInParent(float maxScale = 1.0f, float maxStretch = 1.0f)
        : _maxScale(maxScale), _maxStretch(maxStretch) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FitInParent>(*this); }

    // The scale that fits a rectangle of `size` inside `room`, at most `maxScale`.
    static float FitScale(Vec2 size, Vec2 room, float maxScale = 1.0f);

protected:
    // Refits in the layout pass, when the parent's size changed.
    void OnLayout() override;

private:
    float _maxScale;
    float _maxStretch;
    Vec2 _fittedRoom{-1.0f, -1.0f};
    Vec2 _ownSize{-1.0f, -1.0f};  // the size set by the screen data, before any stretch
};

}  // namespace wp
