/*
 * Setters that store a changed value and report it through Changed(), while setting the value
 * already held returns early and reports nothing.
 */
#include "platform/engine/Image.h"

#include <algorithm>

namespace wp {

#define WP_SET(field, value) \
    if (field == value) {    \
        return;              \
    }                        \
    field = value;           \
    Changed();

void Image::SetSprite(std::string path) { WP_SET(_sprite, path) }
void Image::SetCornerRadius(float radius) { WP_SET(_cornerRadius, std::max(radius, 0.0f)) }
void Image::SetPreserveAspect(bool preserve) { WP_SET(_preserveAspect, preserve) }
void Image::SetRadialFill(bool radial) { WP_SET(_radialFill, radial) }
// Clamping comes before the comparison, so with 1.0 stored, passing 1.5 changes nothing and
// reports nothing.
void Image::SetFillAmount(float amount) { WP_SET(_fillAmount, std::clamp(amount, 0.0f, 1.0f)) }
void Image::SetFillOrigin(FillOrigin origin) { WP_SET(_fillOrigin, origin) }
void Image::SetFillClockwise(bool clockwise) { WP_SET(_fillClockwise, clockwise) }

#undef WP_SET

}  // namespace wp
