#pragma once
// The other-games showcase: the list of the maker's games, built once from the description files
// and icons shipped with the app, in the order of the remote configuration.
//
// Screen data: attach it to the showcase screen and set `_topPanelCanvas` (shown with the
// showcase), `_content` (the list container), `_entryTemplate` (an inactive node carrying a
// GameInfo, copied once per game), `_gameIcons` (one sprite path per letter from "a") and
// `_resources`. The list is built the first time the screen is shown.

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wp {

class Node;
class ResourceLoader;

class InitGameInfo final : public Component {
public:
    static constexpr int TOTAL_OTHER_GAMES_COUNT = 17;  // letters "a" to "q"
    static constexpr std::string_view DESCRIPTIONS_FOLDER = "quorvan_games_descriptions/";

    Node* _topPanelCanvas = nullptr;
    Node* _content = nullptr;
    Node* _entryTemplate = nullptr;
    std::vector<std::string> _gameIcons;  // indexed by letter: "a" is 0
    const ResourceLoader* _resources = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<InitGameInfo>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Builds the list in the order FirebaseManager::sPhysicalGamesOrder gives (the default order
    // when that is empty); a letter outside the catalogue, or a game whose icon or description
    // is missing or broken, is left out and logged. Once only.
    void ReadAllOtherGames();
    // The letters of the entries listed, in order.
    const std::string& ListedGames() const { return _listed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _built = false;
    std::string _listed;
};

}  // namespace wp
