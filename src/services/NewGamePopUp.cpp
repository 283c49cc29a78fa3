/*
 * Both ways of answering the popup write the same key, the one NewGamePopUpController looks for
 * before showing it.
 */
#include "services/NewGamePopUp.h"

#include "core/KeyValueStore.h"
#include "platform/engine/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/system/UrlOpener.h"
#include "services/NewGamePopUpController.h"

namespace wp {

void NewGamePopUp::RemapReferences(const CloneMap& map) { map.Remap(_closeButton); }

void NewGamePopUp::ClickedOnHousing() {
    if (_urlOpener) _urlOpener->Open(_linkToGame);
    if (_store) _store->SetInt(NewGamePopUpController::SuggestedKey(_name), 1);
    // Firing the close button's click runs the actions bound to it, so following the link closes
    // the popup by the same route as dismissing it.
    if (_closeButton) _closeButton->ClickEvent().Invoke();
}

void NewGamePopUp::CloseButtonClicked() {
    if (_store) _store->SetInt(NewGamePopUpController::SuggestedKey(_name), 1);
}

}  // namespace wp
