#pragma once
// The composition root of the screens: builds every screen into its parts first, so no screen
// needs another to exist before it is built, then connects them in one pass (the buttons that
// lead from one screen to another, the calls the screens make on each other) and registers
// them with the navigator in draw order.
//
// Adding a screen: its component in src/screens, src/menus or src/services, its screen data
// (a Build function returning its Parts) in src/app/<group>/, a member here, one line in
// Build and its wiring in Connect.

#include "app/menus/DescriptionPopup.h"
#include "app/menus/MainMenuScreen.h"
#include "app/menus/RulesScreen.h"
#include "app/menus/ThemesScreen.h"
#include "app/round/RoundScreen.h"

namespace wp {

class QuickRound;
struct ScreenContext;

class Screens {
public:
    // Builds and connects every screen of `context`, which must outlive them; the main menu is
    // shown.
    explicit Screens(const ScreenContext& context);
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    MainMenuScreen::Parts menu;
    ThemesScreen::Parts themes;
    RoundScreen::Parts round;
    DescriptionPopup::Parts description;
    RulesScreen::Parts rules;
    // Until team entry and the turn screen are connected, theme selection's play button plays
    // rounds of two default teams through it, and the round comes back to theme selection.
    QuickRound* quickRound = nullptr;

private:
    void Build();
    void Connect();
    void ConnectMenu();
    void ConnectThemes();
    void ConnectRules();

    const ScreenContext& _context;
};

}  // namespace wp
