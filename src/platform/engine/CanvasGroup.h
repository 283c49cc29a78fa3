#pragma once
// Opacity and touch rules over a whole subtree: the alpha multiplies every graphic below,
// interactable off swallows every finger on the subtree, blocks-raycasts off lets fingers pass
// through it to what lies behind.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class CanvasGroup : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

    float Alpha() const { return _alpha; }
    // Sets the subtree's opacity, clamped to 0..1.
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace wp
