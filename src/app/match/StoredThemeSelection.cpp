/*
 * Keeps only the switched-on themes, reading the store anew on each call; null entries are skipped
 * and the fallback of 0 counts as off.
 */
#include "app/match/StoredThemeSelection.h"

#include "core/KeyValueStore.h"
#include "model/CardPackageType.h"
#include "model/ThemesTypeInfo.h"

namespace wp {

Game::Themes StoredThemeSelection::GetSelectedPackagesTypes() const {
    Game::Themes selected;
    for (const auto& theme : _themes) {
        if (!theme) continue;
        const bool on = theme->IsKeptOn() || _store.GetInt(ThemePrefKey(ENABLED_PREF, theme->GetPackageType()), 0) == 1;
        if (on) selected.push_back(theme);
    }
    return selected;
}

}  // namespace wp
