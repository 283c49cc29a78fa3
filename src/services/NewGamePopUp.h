#pragma once
// The suggestion popup of one of the maker's games: touching its body opens the game's page,
// its close button dismisses it; either answer is remembered so it is never shown again.
//
// Screen data: attach it to the popup and set `_linkToGame`, `_closeButton` (whose click closes
// the popup), `_name` (as in NewGamePopUpController), `_store` and `_urlOpener`; bind the body
// to ClickedOnHousing and add CloseButtonClicked to the close button's click.

#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace wp {

class Button;
class KeyValueStore;
class UrlOpener;

class NewGamePopUp final : public Component {
public:
    std::string _linkToGame;
    Button* _closeButton = nullptr;
    std::string _name;
    KeyValueStore* _store = nullptr;
    UrlOpener* _urlOpener = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<NewGamePopUp>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The body was touched: opens the game's page, remembers the answer and closes the popup.
    void ClickedOnHousing();
    // The close button: remembers the answer.
    void CloseButtonClicked();
};

}  // namespace wp
