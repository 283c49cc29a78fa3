/*
 * Holds a subtree's opacity and touch flags, and marks the scene when the opacity changes or the
 * group goes on or off.
 */
#include "platform/engine/CanvasGroup.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace wp {

namespace {
// A change made while the group is not live goes unreported; OnEnable marks the scene once it is.
void Touch(const CanvasGroup& g) {
    if (g.HasNode() && g.IsLive()) {
        g.GetScene().MarkVisibleChanged();
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (_alpha != alpha) {
        _alpha = alpha;
        Touch(*this);
    }
}

void CanvasGroup::SetInteractable(bool interactable) { _interactable = interactable; }

void CanvasGroup::SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

void CanvasGroup::OnEnable() { GetScene().MarkVisibleChanged(); }

void CanvasGroup::OnDisable() { GetScene().MarkVisibleChanged(); }

}  // namespace wp
