#include "app/Screens.h"

#include "app/EveryFrame.h"
#include "app/QuickRound.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "app/settings/NoticeToast.h"
#include "menus/SettingsScreen.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/system/ClipboardShareSheet.h"
#include "core/Log.h"
#include "ui/ScreenLayout.h"
#include "round/GameplayController.h"
#include "services/RateDialog.h"
#include "model/Game.h"
#include "ui/Navigator.h"
#include "ui/PopupAnimation.h"

#include <memory>
#include <string>
#include <vector>

namespace wp {

Screens::Screens(const ScreenContext& context) : _context(context) {
    Build();
    Connect();
}

void Screens::Build() {
    const ScreenContext& c = _context;
    title = TitleScreen::Build(c.scene, c.display, c.texts);
    Node* roundCanvas = c.scene.CreateCanvas("Round");
    round = RoundScreen::Build(*roundCanvas, c.display, c.texts, title.canvas, c.microphone);
    // In draw order: the showcase, then the popups above every screen.
    otherGames = OtherGamesScreen::Build(c);
    settings = SettingsPopup::Build(c);
    suggestion = SuggestionPopup::Build(c, *title.canvas);
    rate = RatePopup::Build(c, *settings.screen);
    // The never-locked row of end-score choices stands where the teams are between rounds.
    if (Node* safe = title.canvas->FindChild("SafeArea")) {
        SettingsPopup::BuildOpenRow(*safe, c, *settings.screen, 0.97f);
        const Color face{1.0f, 1.0f, 1.0f, 0.16f};
        titleSettingsButton = &ScreenLayout::MakeButton(safe, "SettingsButton", {0.0f, 0.12f}, {40.0f, 0.0f},
                                                        {170.0f, 170.0f}, face, "⚙", 80.0f, Color::White());
        titleSettingsButton->GetNode().SetPivot({0.0f, 0.5f});
        titleOtherGamesButton = &ScreenLayout::MakeButton(safe, "OtherGamesButton", {1.0f, 0.12f}, {-40.0f, 0.0f},
                                                          {170.0f, 170.0f}, face, "⚄", 80.0f, Color::White());
        titleOtherGamesButton->GetNode().SetPivot({1.0f, 0.5f});
    }
}

void Screens::Connect() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    nav.AddScreen(*title.canvas);
    GameplayController* controller = round.controller;
    nav.AddScreen(*round.root, [controller] { controller->LeaveButtonClicked(); });
    nav.AddPopup(*round.warningDialog, [controller] { controller->NoButtonClickedFromDialog(); });
    nav.AddScreen(*otherGames.canvas, [&nav, canvas = otherGames.canvas] { nav.Hide(*canvas); });
    ConnectSettings();
    ConnectEngagement();

    // Until the match screens exist, the title screen's play button plays rounds of two teams.
    std::vector<std::shared_ptr<ThemesTypeInfo>> keptOn;
    for (const auto& theme : c.themes) {
        if (theme->IsKeptOn()) keptOn.push_back(theme);
    }
    quickRound = &title.canvas->AddComponent<QuickRound>(
        round, std::move(keptOn),
        std::vector<std::string>{c.texts.Get("teams.default_1"), c.texts.Get("teams.default_2")}, title.scoreLine,
        c.texts.Get("error.cards_missing"));
    QuickRound* quick = quickRound;
    title.playButton->ClickEvent().Add([quick] { quick->PlayButtonClicked(); });
}

void Screens::ConnectSettings() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    SettingsScreen* screen = settings.screen;
    Node* popup = settings.root;
    nav.AddPopup(*popup, [screen] { screen->CloseButtonClicked(); });
    PopupAnimation* animation = settings.animation;
    screen->_closeActions.Add([animation] { animation->Hide(); });
    screen->_timer = round.timer;
    // The round's gear pauses the countdown (its first handler), then opens the settings.
    round.settingsButton->ClickEvent().Add([&nav, popup] { nav.Show(*popup); });
    if (titleSettingsButton) titleSettingsButton->ClickEvent().Add([&nav, popup] { nav.Show(*popup); });

    // The desktop's share sheet copies the link; the settings show a notice that it did.
    if (auto* clipboard = dynamic_cast<ClipboardShareSheet*>(&c.shareSheet)) {
        NoticeToast* toast = popup->GetComponent<NoticeToast>();
        clipboard->SetCopiedHandler([toast](const std::string& link) {
            Log::Info("SHARE__ notice shown for " + link);
            toast->Show();
        });
    }

    // Created once at start-up, so the stored switches are loaded before any sound or round;
    // the main menu does this once it exists.
    popup->SetActive(true);
    popup->SetActive(false);
}

void Screens::ConnectEngagement() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    Node* showcase = otherGames.canvas;
    otherGames.backButton->ClickEvent().Add([&nav, showcase] { nav.Hide(*showcase); });
    if (titleOtherGamesButton) titleOtherGamesButton->ClickEvent().Add([&nav, showcase] { nav.Show(*showcase); });

    Button* suggestionClose = suggestion.closeButton;
    nav.AddPopup(*suggestion.root, [suggestionClose] { suggestionClose->ClickEvent().Invoke(); });
    Button* later = rate.laterButton;
    nav.AddPopup(*rate.root, [later] { later->ClickEvent().Invoke(); });

    // Until the match screens exist, the title screen stands in for the turn and results screens
    // of the quick match: a new match locks the end score, and once every team has played and
    // one reached it, the rate prompt shows over it; rating ends the match.
    SettingsScreen* settingsScreen = settings.screen;
    RateDialog* dialog = rate.dialog;
    Node* titleCanvas = title.canvas;
    settingsScreen->_turnScreen = titleCanvas;
    dialog->_newGame = [settingsScreen] {
        settingsScreen->SetChangeScoreStatus(true);
        Game::SetCurrentGame(nullptr);
    };
    dialog->_showMainMenu = [&nav, titleCanvas] { nav.Show(*titleCanvas); };
    Node* rateRoot = rate.root;
    c.scene.CreateNode("MatchStandIn")
        ->AddComponent<EveryFrame>([settingsScreen, titleCanvas, rateRoot, &nav, locked = static_cast<Game*>(nullptr),
                                    prompted = static_cast<Game*>(nullptr)]() mutable {
            Game* game = Game::instance.get();
            if (game != locked) {
                settingsScreen->SetChangeScoreStatus(game == nullptr);
                locked = game;
            }
            if (game && game != prompted && titleCanvas->ActiveInHierarchy() && game->AllTeamsPlayed() &&
                game->IsThereAWinner()) {
                prompted = game;
                nav.Show(*rateRoot);
            }
        });
}

}  // namespace wp
