/*
 * Maps card themes to names and back. The switch is the one table that the reverse lookup and the
 * store keys read, so changing a name there also loses the values stored under the old key.
 */
#include "model/CardPackageType.h"

namespace wp {

std::string_view CardPackageTypeName(CardPackageType type) {
    switch (type) {
        case CardPackageType::BASE: return "BASE";
        case CardPackageType::DIFFICULT: return "DIFFICULT";
        case CardPackageType::LAW: return "LAW";
        case CardPackageType::MED: return "MED";
        case CardPackageType::FINANCE: return "FINANCE";
        case CardPackageType::SPORT: return "SPORT";
    }
    return {};
}

std::optional<CardPackageType> CardPackageTypeFromName(std::string_view name) {
    for (CardPackageType type : ALL_CARD_PACKAGE_TYPES)
        if (CardPackageTypeName(type) == name) return type;
    // An empty name ends here too, since no listed theme has one.
    return std::nullopt;
}

std::string ThemePrefKey(std::string_view prefix, CardPackageType type) {
    std::string key(prefix);
    key += CardPackageTypeName(type);
    return key;
}

}  // namespace wp
