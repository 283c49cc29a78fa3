#pragma once
// The main menu, the first screen of the app: the logo, play (to theme selection), the rules,
// the settings and the maker's other games. When it first starts it keeps the display awake for
// the whole run and has the settings screen load the stored switches.
//
// Screen data: attach it to the menu's root and set the screens it opens (any may be null: its
// button then does nothing), the display,
// the navigator and the menu's own animation player, which plays each time the menu is shown
// and ends by calling MainMenuAnimationIsEnded. Set the fields before the menu's first frame.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class AnimationPlayer;
class Display;
class Navigator;
class Node;

class MainMenu : public Component {
public:
    Node* _settingsScreen = nullptr;      // the settings popup
    Node* _themesChooseScreen = nullptr;  // theme selection
    Node* _rulesScreen = nullptr;         // the rules' root
    Node* _otherGamesScreen = nullptr;    // the showcase of the maker's other games
    Display* _display = nullptr;
    Navigator* _navigator = nullptr;      // carries out the switches
    AnimationPlayer* _animationPlayer = nullptr;  // the menu's own appearing animation

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MainMenu>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The play button: shows theme selection.
    void PlayButtonClicked();
    // The rules button: shows the rules.
    void RulesButtonClicked();
    // The settings button: shows the settings.
    void SettingsButtonClicked();
    // The other-games button: shows the showcase, or the maker's page while there is none.
    void OtherGamesButtonClicked();
    // Switches off the menu's animation player; called at the end of its animation.
    void MainMenuAnimationIsEnded();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Open(Node* screen);
};

}  // namespace wp
