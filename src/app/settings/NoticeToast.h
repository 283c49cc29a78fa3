#pragma once
// A short notice over a screen ("link copied"): shown for a few seconds, then hidden again.
// Attach it to a node that stays shown while the notice may be up; `_notice` is the notice's node.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Node;

class NoticeToast final : public Component {
public:
    static constexpr float SHOWN_SECONDS = 2.5f;

    Node* _notice = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<NoticeToast>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Shows the notice for SHOWN_SECONDS; a second call starts the time again.
    void Show();

protected:
    void OnDisable() override;

private:
    Routine HideLater();
    RoutineHandle _hide;
};

}  // namespace wp
