#pragma once
// The prompt that asks the players to rate the game, over the results at the end of a match.
// Its rate path ends the match, closes the results, team-entry and theme-selection screens,
// opens the store page and shows the main menu; once a rate button was pressed (here or in the
// settings) every later activation takes the later path at once, invisibly.
//
// Screen data: attach it to the prompt's root (inactive) next to its PopupAnimation `_anim`, and
// set `_laterBtn` (its click actions close the prompt), `_rateButton` (the rate button's node,
// carrying a ButtonsAnim), `_settings`, `_store`, `_navigator`, and, once those screens exist,
// `_resultScreen`, `_chooseTeamsCanvas`, `_themesChooseCanvas`, `_newGame` (the results'
// NewGame) and `_showMainMenu`. Bind the rate button to RateButtonClicked and the later button
// to NextTimeBtnClicked and its closing actions.

#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string_view>

namespace wp {

class Button;
class KeyValueStore;
class Navigator;
class Node;
class PopupAnimation;
class SettingsScreen;

class RateDialog final : public Component {
public:
    static constexpr std::string_view RATE_BTN_WAS_CLICKED = "com.quorvan.RATE_BTN_WAS_CLICKED";

    Button* _laterBtn = nullptr;
    PopupAnimation* _anim = nullptr;
    Node* _rateButton = nullptr;
    Node* _resultScreen = nullptr;
    Node* _chooseTeamsCanvas = nullptr;
    Node* _themesChooseCanvas = nullptr;
    SettingsScreen* _settings = nullptr;
    KeyValueStore* _store = nullptr;
    Navigator* _navigator = nullptr;
    std::function<void()> _newGame;       // the results screen's NewGame
    std::function<void()> _showMainMenu;  // shown once the rate path has closed the match's screens

    RateDialog();
    ~RateDialog() override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    // The rate button: once the button has risen again, ends the match, closes its screens,
    // rates the game and hides the prompt. Presses while that waits are ignored.
    void RateButtonClicked();
    // The later button's own operation: nothing (its actions come with the screen data).
    void NextTimeBtnClicked() {}
    // Whether the rate path waits for the button's release.
    bool IsRatePending() const { return _ratePending; }

protected:
    void OnEnable() override;

private:
    void RatePath();
    void Close(Node* screen);

    bool _ratePending = false;
    bool _inLaterPath = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace wp
