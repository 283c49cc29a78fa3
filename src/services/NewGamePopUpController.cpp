/*
 * Start launches a routine that waits, then sets the popup active or inactive by whether its key
 * is in the store.
 */
#include "services/NewGamePopUpController.h"

#include "core/KeyValueStore.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"

namespace wp {

void NewGamePopUpController::RemapReferences(const CloneMap& map) { map.Remap(_newGame); }

std::string NewGamePopUpController::SuggestedKey(std::string_view name) {
    return std::string(NEW_GAME_SUGGESTED) + std::string(name);
}

void NewGamePopUpController::Start() { StartRoutine(ShowLater(), "NewGamePopUpController"); }

Routine NewGamePopUpController::ShowLater() {
    co_await WaitSeconds(DELAY_SECONDS);
    if (!_newGame) co_return;
    // The key's presence counts, not its value; without a store the popup is shown.
    const bool answered = _store && _store->HasKey(SuggestedKey(_name));
    _newGame->SetActive(!answered);
}

}  // namespace wp
