#include "menus/MainMenu.h"

#include "core/Log.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/system/Display.h"
#include "ui/Navigator.h"

namespace wp {

void MainMenu::RemapReferences(const CloneMap& map) { map.Remap(_animationPlayer); }

void MainMenu::Start() {
    // A party passes the phone round for an hour: the display must not dim between turns.
    if (_display) _display->KeepAwake(true);
    // Creating the settings loads the sound and recording switches before any sound or round.
    if (_settingsScreen) {
        _settingsScreen->SetActive(true);
        _settingsScreen->SetActive(false);
    }
}

void MainMenu::OnEnable() {
    // Each showing plays the menu's animation again; its end switches the player off.
    if (_animationPlayer) {
        _animationPlayer->SetEnabled(false);
        _animationPlayer->SetEnabled(true);
    }
}

void MainMenu::PlayButtonClicked() { Open(_themesChooseScreen); }

void MainMenu::RulesButtonClicked() { Open(_rulesScreen); }

void MainMenu::SettingsButtonClicked() { Open(_settingsScreen); }

void MainMenu::OtherGamesButtonClicked() { Open(_otherGamesScreen); }

void MainMenu::MainMenuAnimationIsEnded() {
    if (_animationPlayer) _animationPlayer->SetEnabled(false);
}

void MainMenu::Open(Node* screen) {
    if (!screen) {
        Log::Info("MENU__ no screen behind this button yet");
        return;
    }
    Navigator::Show(_navigator, *screen);
}

}  // namespace wp
