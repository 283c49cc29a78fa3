#pragma once
// The composition root of the screens: builds every screen into its parts first, so no screen
// needs another to exist before it is built, then connects them in one pass (the buttons that
// lead from one screen to another, the calls the screens make on each other) and registers
// them with the navigator in draw order.
//
// Adding a screen: its component in src/screens, src/menus or src/services, its screen data
// (a Build function returning its Parts) in src/app/<group>/, a member here, one line in
// Build and its wiring in Connect.

#include "app/TitleScreen.h"
#include "app/round/RoundScreen.h"
#include "app/settings/OtherGamesScreen.h"
#include "app/settings/RatePopup.h"
#include "app/settings/SettingsPopup.h"
#include "app/settings/SuggestionPopup.h"

namespace wp {

class Button;
class QuickRound;
struct ScreenContext;

class Screens {
public:
    // Builds and connects every screen of `context`, which must outlive them; the first
    // screen is shown.
    explicit Screens(const ScreenContext& context);
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    TitleScreen::Parts title;
    RoundScreen::Parts round;
    OtherGamesScreen::Parts otherGames;
    SettingsPopup::Parts settings;
    SuggestionPopup::Parts suggestion;
    RatePopup::Parts rate;
    // Until the menus exist, the title screen opens the settings and the showcase.
    Button* titleSettingsButton = nullptr;
    Button* titleOtherGamesButton = nullptr;
    QuickRound* quickRound = nullptr;

private:
    void Build();
    void Connect();
    void ConnectSettings();
    void ConnectEngagement();

    const ScreenContext& _context;
};

}  // namespace wp
