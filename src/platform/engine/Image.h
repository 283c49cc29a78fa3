#pragma once
// A picture or a plain rectangle on its node's rectangle: a colour (tint), an optional sprite
// (a path under resources/), rounded corners, and a radial fill for rings and pies.

#include "platform/engine/Graphic.h"

#include <memory>
#include <string>

namespace wp {

class Image : public Graphic {
public:
    // Where a radial fill starts; it then turns clockwise or counter-clockwise.
    enum class FillOrigin { Top, Right, Bottom, Left };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    Kind GetKind() const override { return Kind::Image; }

    // The sprite's path under resources/ ("sprites/ring.svg"); empty draws a plain rectangle.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string path);
    // Corner radius in layout units (0: square corners).
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius);
    // Keeps the sprite's aspect ratio inside the rectangle instead of stretching it.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    // Whether only a radial share of the image is drawn.
    bool IsRadialFill() const { return _radialFill; }
    void SetRadialFill(bool radial);
    // The share drawn when radially filled, 0..1 (clamped).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

private:
    std::string _sprite;
    float _cornerRadius = 0.0f;
    bool _preserveAspect = false;
    bool _radialFill = false;
    float _fillAmount = 1.0f;
    FillOrigin _fillOrigin = FillOrigin::Top;
    bool _fillClockwise = true;
};

}  // namespace wp
