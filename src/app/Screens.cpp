#include "app/Screens.h"

#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "app/match/StoredThemeSelection.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "round/GameplayController.h"
#include "screens/AddTeamsScreen.h"
#include "screens/CardsRefactoringCarouselView.h"
#include "screens/CardsRefactoringScreen.h"
#include "screens/ResultScreen.h"
#include "screens/StartGameScreen.h"
#include "ui/Navigator.h"
#include "ui/PopupAnimation.h"

namespace wp {

Screens::Screens(const ScreenContext& context) : _context(context) {
    Build();
    Connect();
}

Screens::~Screens() = default;

void Screens::Build() {
    const ScreenContext& c = _context;
    // Canvases in draw order: each screen covers the ones made before it.
    title = TitleScreen::Build(c.scene, c.display, c.texts);
    teams = TeamEntryScreen::Build(*c.scene.CreateCanvas("Teams"), c.display, c.texts);
    turn = TurnScreen::Build(*c.scene.CreateCanvas("Turn"), c.display, c.texts);
    Node* roundCanvas = c.scene.CreateCanvas("Round");
    round = RoundScreen::Build(*roundCanvas, c.display, c.texts, turn.root, c.microphone);
    review = ReviewScreen::Build(*c.scene.CreateCanvas("Review"), c.display, c.texts);
    results = ResultsScreen::Build(*c.scene.CreateCanvas("Results"), c.display, c.texts);
}

void Screens::Connect() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    GameplayController* controller = round.controller;
    AddTeamsScreen* teamsScreen = teams.screen;
    CardsRefactoringCarouselView* carousel = review.carousel;
    ResultScreen* resultScreen = results.screen;
    Node* teamsRoot = teams.root;
    Node* turnRoot = turn.root;
    Node* reviewRoot = review.root;
    Node* leaveDialog = turn.warningDialog;

    nav.AddScreen(*title.canvas);
    nav.AddScreen(*teamsRoot, [&nav, teamsRoot] { nav.Hide(*teamsRoot); });
    nav.AddScreen(*turnRoot, [&nav, leaveDialog] { nav.Show(*leaveDialog); });
    nav.AddScreen(*round.root, [controller] { controller->LeaveButtonClicked(); });
    // Leaving the review in any way keeps its corrections.
    const auto closeReview = [&nav, carousel, reviewRoot, turnRoot] {
        carousel->AcceptChanges();
        nav.Hide(*reviewRoot);
        nav.Show(*turnRoot);
    };
    nav.AddScreen(*reviewRoot, closeReview);
    nav.AddScreen(*results.root, [resultScreen] { resultScreen->BackButtonClicked(); });
    nav.AddPopup(*round.warningDialog, [controller] { controller->NoButtonClickedFromDialog(); });
    nav.AddPopup(*teams.repeatedNamesWarning, [teamsScreen] { teamsScreen->CloseWarningClicked(); });
    nav.AddPopup(*teams.noThemesWarning, [teamsScreen] { teamsScreen->CloseWarningClicked(); });
    PopupAnimation* leaveAnimation = leaveDialog->GetComponent<PopupAnimation>();
    nav.AddPopup(*leaveDialog, [leaveAnimation] { leaveAnimation->Hide(); });

    // Until the main menu exists the title screen's play button leads to team entry.
    title.playButton->ClickEvent().Add([&nav, teamsRoot] { nav.Show(*teamsRoot); });
    teams.backButton->ClickEvent().Add([&nav, teamsRoot] { nav.Hide(*teamsRoot); });
    review.acceptButton->ClickEvent().Add(closeReview);
    review.closeButton->ClickEvent().Add(closeReview);
    ConnectMatch();
}

void Screens::ConnectMatch() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    _storedThemes = std::make_unique<StoredThemeSelection>(c.themes, c.store);

    AddTeamsScreen& teamsScreen = *teams.screen;
    teamsScreen._themeSelection = _storedThemes.get();
    teamsScreen._startGameScreen = turn.root;
    teamsScreen._navigator = &nav;

    StartGameScreen& turnScreen = *turn.screen;
    turnScreen._gameplay = round.root;
    turnScreen._gameplayController = round.controller;
    turnScreen.winnerScreen = results.root;
    turnScreen._navigator = &nav;
    Node* leaveDialog = turn.warningDialog;
    Node* turnRoot = turn.root;
    Node* reviewRoot = review.root;
    turn.leaveButton->ClickEvent().Add([&nav, leaveDialog] { nav.Show(*leaveDialog); });
    PopupAnimation* leaveAnimation = leaveDialog->GetComponent<PopupAnimation>();
    turn.noButton->ClickEvent().Add([leaveAnimation] { leaveAnimation->Hide(); });
    turn.reviewButton->ClickEvent().Add([&nav, turnRoot, reviewRoot] {
        nav.Hide(*turnRoot);
        nav.Show(*reviewRoot);
    });

    if (AudioDevice* audio = c.audio) review.player->_createPlayer = [audio] { return audio->CreatePlayer(); };

    // The new game leads back to team entry, which stays shown under the match screens.
    Node* resultsRoot = results.root;
    results.newGameButton->ClickEvent().Add([&nav, resultsRoot] { nav.Hide(*resultsRoot); });
}

void Screens::SetThemeSelection(ThemeSelection* selection) {
    teams.screen->_themeSelection = selection ? selection : _storedThemes.get();
}

void Screens::SetEndScoreLock(EndScoreLock* lock) {
    teams.screen->_settingsScreen = lock;
    turn.screen->_settingsScreen = lock;
    results.screen->_settingsScreen = lock;
}

void Screens::EndScoreWasChanged() { turn.screen->EndScoreWasChanged(); }

}  // namespace wp
