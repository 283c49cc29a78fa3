#pragma once
// The countdown ring drawn as a circle of dots: it follows the fill amount and colour of the
// timer's ring image, lighting the share of dots that the fill says, clockwise from the top.
// The ring image itself is switched off and never drawn: a radial fill of a plain rectangle
// would show as a square, and its fill changes on every frame while the dots change once a
// second.

#include "core/Color.h"
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace wp {

class Image;

class TimerRing : public Component {
public:
    static constexpr int DOT_COUNT = 60;  // one dot per second of a full round

    Image* _source = nullptr;               // the timer's ring image (fill amount and colour)
    std::vector<Image*> _dots;              // the dots, clockwise from the top
    Color _unlitColor{1.0f, 1.0f, 1.0f, 0.16f};  // a dot whose share of time is spent

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TimerRing>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Creates the dots on a circle of `radius` layout units round the node's pivot.
    void CreateDots(float radius, float dotSize);
    // The number of dots lit for a fill amount (the seconds shown by the number, at most 60).
    static int LitDots(float fillAmount);

protected:
    // Follows the source after the timer's frame step.
    void LateUpdate(float dt) override;

private:
    int _shownLit = -1;
    Color _shownColor{-1.0f, -1.0f, -1.0f, -1.0f};
};

}  // namespace wp
