#pragma once
// The card themes of the game. Their names form the per-theme store keys and, in lower case,
// the card folders ("Cards/law/17").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wp {

enum class CardPackageType : std::int32_t {
    BASE = 0,
    DIFFICULT = 1,
    LAW = 2,
    MED = 3,
    FINANCE = 4,
    SPORT = 5,
};

// Every theme, in declared order.
inline constexpr std::array<CardPackageType, 6> ALL_CARD_PACKAGE_TYPES = {
    CardPackageType::BASE,    CardPackageType::DIFFICULT, CardPackageType::LAW,
    CardPackageType::MED,     CardPackageType::FINANCE,   CardPackageType::SPORT,
};

// The declared upper-case name ("LAW"); empty for a value outside the enumeration.
std::string_view CardPackageTypeName(CardPackageType type);

// The theme of an upper-case name, or nothing for an unknown name (names are case-sensitive).
std::optional<CardPackageType> CardPackageTypeFromName(std::string_view name);

// A per-theme store key: the prefix followed directly by the theme's name.
std::string ThemePrefKey(std::string_view prefix, CardPackageType type);

}  // namespace wp
