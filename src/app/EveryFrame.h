#pragma once
// Runs one function every frame, for the app's own per-frame work that belongs to no screen.

#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <utility>

namespace wp {

class EveryFrame final : public Component {
public:
    // Calls `work` once per frame while the component's node is shown.
    explicit EveryFrame(std::function<void()> work) : _work(std::move(work)) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EveryFrame>(*this); }

protected:
    void Update(float) override {
        if (_work) _work();
    }

private:
    std::function<void()> _work;
};

}  // namespace wp
