/*
 * Builds the showcase list the first time the screen is enabled, taking the order from
 * FirebaseManager's static string and each game's text and icon from the resources. A game's icon
 * and text are checked before its entry is created, so a broken one is logged and skipped without
 * leaving an empty row.
 */
#include "services/InitGameInfo.h"

#include "core/Log.h"
#include "core/ResourceLoader.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "services/FirebaseManager.h"
#include "services/GameInfo.h"

#include <optional>

namespace wp {

void InitGameInfo::RemapReferences(const CloneMap& map) {
    map.Remap(_topPanelCanvas);
    map.Remap(_content);
    map.Remap(_entryTemplate);
}

void InitGameInfo::OnEnable() {
    if (_topPanelCanvas) _topPanelCanvas->SetActive(true);
    if (!_built) ReadAllOtherGames();
}

void InitGameInfo::OnDisable() {
    if (_topPanelCanvas) _topPanelCanvas->SetActive(false);
}

void InitGameInfo::ReadAllOtherGames() {
    if (_built) return;
    // Set before the wiring test, so an unwired screen logs its error once and is not tried again.
    _built = true;
    if (!_content || !_entryTemplate || !_resources) {
        Log::Error("OTHER_GAMES__ the showcase is not wired: no list is built");
        return;
    }
    // A view of the shared string, not a copy. An order activated after this loop does not change
    // the list already built.
    std::string_view order = FirebaseManager::sPhysicalGamesOrder;
    if (order.empty()) order = FirebaseManager::DEFAULT_PHYSICAL_GAMES_ORDER;  // an empty showcase helps nobody
    for (const char letter : order) {
        const std::string name(1, letter);
        // Paths are built from the catalogue's letters only.
        if (letter < 'a' || letter >= 'a' + TOTAL_OTHER_GAMES_COUNT) {
            Log::Error("OTHER_GAMES__ no game of the catalogue is named by the order's character " +
                       std::to_string(static_cast<unsigned char>(letter)));
            continue;
        }
        // The range test leaves 0 for "a" to 16 for "q". A shorter _gameIcons gives an empty path,
        // which the next test turns away.
        const std::size_t index = static_cast<std::size_t>(letter - 'a');
        const std::string icon = index < _gameIcons.size() ? _gameIcons[index] : std::string{};
        // The loaded text is dropped; reading it only shows that the icon exists.
        if (icon.empty() || !_resources->LoadText(icon)) {
            Log::Error("OTHER_GAMES__ game " + name + " has no icon and is left out");
            continue;
        }
        const std::optional<std::string> text = _resources->LoadText(std::string(DESCRIPTIONS_FOLDER) + name);
        const std::optional<GameInfo::Description> game = text ? GameInfo::ParseDescription(*text) : std::nullopt;
        if (!game) {
            Log::Error("OTHER_GAMES__ game " + name + " has no description of five lines and is left out");
            continue;
        }
        Node* entry = _entryTemplate->Instantiate(_content);
        entry->SetName("Game_" + name);
        if (GameInfo* info = entry->GetComponent<GameInfo>()) info->FillInfo(*game, icon);
        entry->SetActive(true);
        // With the order "qab" and no icon for "b", this ends as "qa".
        _listed += letter;
    }
    Log::Debug("OTHER_GAMES__ listed = " + _listed);
}

}  // namespace wp
