#include "app/round/FourthCardFace.h"

#include "model/ThemesTypeInfo.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "round/Card.h"

namespace wp {

void FourthCardFace::RemapReferences(const CloneMap& map) {
    map.Remap(_thirdCard);
    map.Remap(_face);
}

void FourthCardFace::LateUpdate(float) {
    if (!_thirdCard || !_face || !_thirdCard->GetThemeType()) return;
    // The theme's colour, not the third card's shown one: the animation brightens that one as
    // the card moves up.
    const Color c = _thirdCard->GetThemeType()->GetCardBgColor();
    const float keep = 1.0f - _shade;
    _face->SetColor({c.r * keep, c.g * keep, c.b * keep, 1.0f});
}

}  // namespace wp
