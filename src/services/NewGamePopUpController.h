#pragma once
// Suggests one of the maker's games in a popup, one second after the screen that holds it first
// starts, unless the players have already closed or followed that suggestion.
//
// Screen data: attach it to the screen that may show the suggestion and set `_newGame` (the
// popup's root, kept inactive), `_name` (the suggested game, as in NewGamePopUp) and `_store`.

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace wp {

class KeyValueStore;
class Node;

class NewGamePopUpController final : public Component {
public:
    static constexpr std::string_view NEW_GAME_SUGGESTED = "com.quorvan.quorvan.NEW_GAME_SUGGESTED";
    static constexpr float DELAY_SECONDS = 1.0f;

    Node* _newGame = nullptr;
    std::string _name;
    KeyValueStore* _store = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<NewGamePopUpController>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The key that remembers the suggestion of `name` was answered.
    static std::string SuggestedKey(std::string_view name);

protected:
    void Start() override;

private:
    Routine ShowLater();
};

}  // namespace wp
