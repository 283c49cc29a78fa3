#pragma once
// Shows the "time is up" banner over the card stack from the moment the countdown reaches zero
// until the next round resets it, so the players see why touches stopped during the last
// seconds of the round screen.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Node;
class Timer;

class TimeUpBanner : public Component {
public:
    Timer* _timer = nullptr;  // the round's countdown
    Node* _banner = nullptr;  // shown exactly while no time is left

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TimeUpBanner>(*this); }
    void RemapReferences(const CloneMap& map) override;

protected:
    // Follows the countdown after its frame step.
    void LateUpdate(float dt) override;
};

}  // namespace wp
