#pragma once
// The composition root of the screens: builds every screen into its parts first, so no screen
// needs another to exist before it is built, then connects them in one pass (the buttons that
// lead from one screen to another, the calls the screens make on each other) and registers
// them with the navigator in draw order.
//
// Adding a screen: its component in src/screens, src/menus or src/services, its screen data
// (a Build function returning its Parts) in src/app/<group>/, a member here, one line in
// Build and its wiring in Connect.

#include "app/match/ResultsScreen.h"
#include "app/match/ReviewScreen.h"
#include "app/match/TeamEntryScreen.h"
#include "app/match/TurnScreen.h"
#include "app/menus/DescriptionPopup.h"
#include "app/menus/MainMenuScreen.h"
#include "app/menus/RulesScreen.h"
#include "app/menus/ThemesScreen.h"
#include "app/round/RoundScreen.h"
#include "app/settings/EndScoreChooser.h"
#include "app/settings/OtherGamesScreen.h"
#include "app/settings/RatePopup.h"
#include "app/settings/SettingsPopup.h"
#include "app/settings/SuggestionPopup.h"

namespace wp {

class EndScoreLock;
class ThemeSelection;
struct ScreenContext;

class Screens {
public:
    // Builds and connects every screen of `context`, which must outlive them; the main menu is
    // shown.
    explicit Screens(const ScreenContext& context);
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Team entry asks `selection` for the switched-on themes instead of the theme list (null:
    // the theme list again).
    void SetThemeSelection(ThemeSelection* selection);
    // The settings' end-score choice that team entry locks and the turn screen's leave and the
    // results' new game unlock (none until set).
    void SetEndScoreLock(EndScoreLock* lock);
    // The settings changed the end score: the turn screen decides its buttons again.
    void EndScoreWasChanged();

    MainMenuScreen::Parts menu;
    ThemesScreen::Parts themes;
    TeamEntryScreen::Parts teams;
    TurnScreen::Parts turn;
    RoundScreen::Parts round;
    ReviewScreen::Parts review;
    ResultsScreen::Parts results;
    OtherGamesScreen::Parts otherGames;
    DescriptionPopup::Parts description;
    RulesScreen::Parts rules;
    SettingsPopup::Parts settings;
    EndScoreChooser::Parts endScoreChooser;  // on the turn screen
    SuggestionPopup::Parts suggestion;
    RatePopup::Parts rate;

private:
    void Build();
    void Connect();
    void ConnectMenu();
    void ConnectThemes();
    void ConnectRules();
    void ConnectMatch();
    void ConnectSettings();
    void ConnectEngagement();

    const ScreenContext& _context;
};

}  // namespace wp
