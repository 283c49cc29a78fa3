#pragma once
// The themes switched on as the store holds them, for team entry until the theme list answers
// in its place: the theme list's stored switches ("com.quorvan.quorvan.ENABLED_PREF" followed by
// the theme's name; only 1 reads as on), and the themes the theme data keeps on.

#include "menus/ThemeSelection.h"

#include <string_view>

namespace wp {

class KeyValueStore;

class StoredThemeSelection final : public ThemeSelection {
public:
    static constexpr std::string_view ENABLED_PREF = "com.quorvan.quorvan.ENABLED_PREF";

    // The switches of `themes` (in display order) in `store`; both must outlive it.
    StoredThemeSelection(const Game::Themes& themes, const KeyValueStore& store) : _themes(themes), _store(store) {}

    // The switched-on themes in display order.
    Game::Themes GetSelectedPackagesTypes() const override;

private:
    const Game::Themes& _themes;
    const KeyValueStore& _store;
};

}  // namespace wp
