#pragma once
// The description of one theme as its popup presents it: title, icon and ready-made texts.
// Plain data, set up together with the theme records and never changed by the game.

#include "model/CardPackageType.h"

#include <string>

namespace wp {

struct PackagesDescriptionInfo {
    CardPackageType _type = CardPackageType::BASE;  // the theme described
    std::string _icon;                              // resource path of the popup's picture
    std::string _name;                              // the theme's title
    std::string _description;                       // the long description
    std::string _cardsCount;                        // the card count, as ready-made text
    std::string _shortDescription;                  // the short description
    std::string _ageInfo;                           // the age advice
    bool _isShort = false;                          // use the short layout of the popup
};

}  // namespace wp
