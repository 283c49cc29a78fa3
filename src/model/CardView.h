#pragma once
// A card as the round screen shows it, seen from the match when the card leaves the table.

#include "core/Color.h"
#include "model/CardWords.h"

#include <memory>
#include <string>

namespace wp {

class ThemesTypeInfo;

class CardView {
public:
    virtual ~CardView() = default;
    // The words shown now, one slot per word place in order; nullptr where no word is shown.
    virtual CardWords GetWords() const = 0;
    // Resource path of the theme icon shown on the card.
    virtual std::string GetTypeIconSprite() const = 0;
    // The card's background colour as it is shown at this moment.
    virtual Color GetShownBgColor() const = 0;
    // The theme record of the words shown.
    virtual std::shared_ptr<ThemesTypeInfo> GetThemeType() const = 0;
};

}  // namespace wp
