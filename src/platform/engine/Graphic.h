#pragma once
// The base of the widgets that draw something on their node's rectangle (Image, Text): a colour
// and whether the element catches fingers (raycast target).

#include "core/Color.h"
#include "platform/engine/Component.h"

namespace wp {

class Graphic : public Component {
public:
    enum class Kind { Image, Text };

    // Which concrete graphic this is, so the renderer can switch without casts.
    virtual Kind GetKind() const = 0;

    Color GetColor() const { return _color; }
    // Sets the colour (alpha included).
    void SetColor(Color color);
    // Sets only the alpha, colour kept.
    void SetAlpha(float alpha);
    // Whether a finger on this element hits it (true by default).
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    // Shown or hidden: the drawing changes. Overrides call the base.
    void OnEnable() override;
    void OnDisable() override;
    // Raises the scene's visible-change flag when live.
    void Changed();
    // Called after the colour changed.
    virtual void ColorChanged() {}

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace wp
