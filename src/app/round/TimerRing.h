#pragma once
// The countdown ring drawn as a smooth arc: a ring picture cut by the engine's radial fill,
// clockwise from the top, over a faint full ring for the time already spent. It follows the
// fill amount and colour of the timer's ring image, in steps of the whole seconds the number
// shows, so the screen is drawn again once a second rather than on every frame of the round.
// The ring image itself is switched off and never drawn.

#include "core/Color.h"
#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Image;

class TimerRing : public Component {
public:
    static constexpr int STEPS = 60;  // one step per second of a full round

    Image* _source = nullptr;  // the timer's ring image (fill amount and colour)
    Image* _arc = nullptr;     // the ring picture with a radial fill: the time left
    Image* _track = nullptr;   // the full ring under it, in `_spentColor`
    Color _spentColor{1.0f, 1.0f, 1.0f, 0.16f};

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TimerRing>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The seconds the arc shows for a fill amount: as the number, the whole seconds left plus
    // one (0.4 s left still shows a sliver), at most 60, 0 with no time left.
    static int ShownSeconds(float fillAmount);

protected:
    // Follows the source after the timer's frame step.
    void LateUpdate(float dt) override;
};

}  // namespace wp
