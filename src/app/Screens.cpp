/*
 * Builds the game's screens on one scene and joins them into a single flow. Construction has two
 * passes: the first creates the canvases and stores each screen's parts, the second links those
 * parts by setting component fields, adding click handlers and registering screens and popups with
 * the navigator together with the action that leaves them. Handlers run long after construction
 * and hold plain pointers to nodes and components, so the scene and the context's services have to
 * stay alive as long as the screens are used. Theme selection and end-score lock can be replaced
 * later through setters.
 */
#include "app/Screens.h"

#include "app/ScreenContext.h"
#include "app/menus/RulesPages.h"
#include "app/settings/NoticeToast.h"
#include "app/settings/RatePromptTrigger.h"
#include "core/Log.h"
#include "menus/HelpScreen.h"
#include "menus/MainMenu.h"
#include "menus/PackageDescription.h"
#include "menus/SettingsScreen.h"
#include "menus/ThemeItemsGenerator.h"
#include "menus/ThemesChooseScreen.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/system/ClipboardShareSheet.h"
#include "round/GameplayController.h"
#include "screens/AddTeamsScreen.h"
#include "screens/CardsRefactoringCarouselView.h"
#include "screens/CardsRefactoringScreen.h"
#include "screens/ResultScreen.h"
#include "screens/StartGameScreen.h"
#include "services/RateDialog.h"
#include "ui/Navigator.h"
#include "ui/PopupAnimation.h"

#include <string>

namespace wp {

// The order is fixed: Connect dereferences pointers that are still unset until Build has filled
// the parts.
Screens::Screens(const ScreenContext& context) : _context(context) {
    Build();
    Connect();
}

// Besides draw order, the sequence follows what the builders take from each other: the round needs
// the turn screen's root, the suggestion popup the menu's root, and the rate popup and end-score
// chooser the settings' screen component. A builder moved above its source would receive an unset
// pointer.
void Screens::Build() {
    const ScreenContext& c = _context;
    // Canvases in draw order: each screen covers the ones made before it, and the popups come
    // above all of them.
    menu = MainMenuScreen::Build(*c.scene.CreateCanvas("MainMenu"), c.display, c.texts);
    themes = ThemesScreen::Build(*c.scene.CreateCanvas("Themes"), c.display, c.texts, c.themes, c.store);
    teams = TeamEntryScreen::Build(*c.scene.CreateCanvas("Teams"), c.display, c.texts);
    turn = TurnScreen::Build(*c.scene.CreateCanvas("Turn"), c.display, c.texts);
    // The capture device may be null here, in which case rounds are played without recording.
    round = RoundScreen::Build(*c.scene.CreateCanvas("Round"), c.display, c.texts, turn.root, c.microphone);
    review = ReviewScreen::Build(*c.scene.CreateCanvas("Review"), c.display, c.texts);
    results = ResultsScreen::Build(*c.scene.CreateCanvas("Results"), c.display, c.texts);
    otherGames = OtherGamesScreen::Build(c);
    description = DescriptionPopup::Build(*c.scene.CreateCanvas("ThemeDescription"), c.display, c.texts);
    rules = RulesScreen::Build(*c.scene.CreateCanvas("Rules"), c.display, c.texts, RulesPages::Load(c.resources));
    settings = SettingsPopup::Build(c);
    suggestion = SuggestionPopup::Build(c, *menu.root);
    rate = RatePopup::Build(c, *settings.screen);
    // The never-locked row of end-score choices opens from the turn screen's end-score line;
    // the settings' own row is locked during a match.
    endScoreChooser = EndScoreChooser::Build(*turn.root, turn.endScore->GetNode(), c, *settings.screen);
}

void Screens::Connect() {
    const ScreenContext& c = _context;
    // The handlers below capture this reference and the local pointers, not the Screens object.
    // The reference leads to the context's navigator and the pointers are copied, so nothing
    // dangles when this method returns.
    Navigator& nav = c.navigator;
    GameplayController* controller = round.controller;
    AddTeamsScreen* teamsScreen = teams.screen;
    CardsRefactoringCarouselView* carousel = review.carousel;
    ResultScreen* resultScreen = results.screen;
    ThemeItemsGenerator* generator = themes.generator;
    HelpScreen* help = rules.help;
    Node* themesRoot = themes.root;
    Node* teamsRoot = teams.root;
    Node* turnRoot = turn.root;
    Node* reviewRoot = review.root;
    Node* leaveDialog = turn.warningDialog;

    // The main menu is registered without a leave action, unlike the other screens.
    nav.AddScreen(*menu.root);
    nav.AddScreen(*themesRoot, [&nav, themesRoot] { nav.Hide(*themesRoot); });
    nav.AddScreen(*teamsRoot, [&nav, teamsRoot] { nav.Hide(*teamsRoot); });
    // Leaving a match asks first. The turn screen shows its question instead of hiding itself, and
    // the round hands the decision to its controller.
    nav.AddScreen(*turnRoot, [&nav, leaveDialog] { nav.Show(*leaveDialog); });
    nav.AddScreen(*round.root, [controller] { controller->LeaveButtonClicked(); });
    // Leaving the review in any way keeps its corrections.
    const auto closeReview = [&nav, carousel, reviewRoot, turnRoot] {
        // Corrections are accepted before the turn screen returns, so it is never shown ahead of
        // them. The same handler serves the navigator, the accept button and the close button; a
        // new way out of the review should reuse it.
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
    // Leaving the question counts as answering no: it only hides, through its animation, and the
    // turn screen stays. The dialog must carry a PopupAnimation, since the handler calls it
    // without a test.
    nav.AddPopup(*leaveDialog, [leaveAnimation] { leaveAnimation->Hide(); });
    nav.AddPopup(*description.root, [generator] { generator->ClosePopup(); });
    nav.AddPopup(*rules.root, [help] { help->InvokeMainCloseBtnClick(); });

    teams.backButton->ClickEvent().Add([&nav, teamsRoot] { nav.Hide(*teamsRoot); });
    review.acceptButton->ClickEvent().Add(closeReview);
    review.closeButton->ClickEvent().Add(closeReview);

    ConnectMenu();
    ConnectThemes();
    ConnectRules();
    ConnectMatch();
    ConnectSettings();
    ConnectEngagement();
    // The menu is activated last, when the links to the other screens are in place.
    menu.root->SetActive(true);
}

// No click handlers are added here. The menu component receives the root nodes of its
// destinations, plus the display and navigator, so these fields must be set before a player can
// use the menu.
void Screens::ConnectMenu() {
    const ScreenContext& c = _context;
    MainMenu& main = *menu.menu;
    main._themesChooseScreen = themes.root;
    main._rulesScreen = rules.root;
    main._display = &c.display;
    main._navigator = &c.navigator;
    main._settingsScreen = settings.root;
    main._otherGamesScreen = otherGames.canvas;
}

void Screens::ConnectThemes() {
    Navigator& nav = _context.navigator;
    ThemesChooseScreen* screen = themes.screen;
    screen->_navigator = &nav;
    screen->_chooseTeamsScreen = teams.root;
    ThemeItemsGenerator* generator = themes.generator;
    generator->_descriptionPopup = description.description;
    generator->_descriptionRoot = description.root;
    generator->_navigator = &nav;
    Node* themesRoot = themes.root;
    themes.backButton->ClickEvent().Add([&nav, themesRoot] { nav.Hide(*themesRoot); });

    // The veil, the cross and the close button all take the same path as the navigator's leave
    // action for this popup, so the generator sees each closing.
    for (Button* close : {description.veilButton, description.cross, description.closeButton}) {
        close->ClickEvent().Add([generator] { generator->ClosePopup(); });
    }
    // The popup closes first, then play continues exactly as from the theme list's own play
    // button, including whatever that handler checks.
    description.playButton->ClickEvent().Add([generator, screen] {
        generator->ClosePopup();
        screen->PlayButtonClicked();
    });
}

void Screens::ConnectRules() {
    Navigator& nav = _context.navigator;
    // Opened during a round too: the round's "?" pauses the countdown, the rules resume it.
    rules.help->_timer = round.timer;
    Node* rulesRoot = rules.root;
    round.rulesButton->ClickEvent().Add([&nav, rulesRoot] { nav.Show(*rulesRoot); });
}

void Screens::ConnectMatch() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;

    AddTeamsScreen& teamsScreen = *teams.screen;
    // The theme list is the default source of themes; SetThemeSelection can put another in its
    // place and returns to this one on null.
    teamsScreen._themeSelection = themes.generator;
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
    // The button opens the same question as the navigator's leave action, so both ways out of a
    // match behave alike.
    turn.leaveButton->ClickEvent().Add([&nav, leaveDialog] { nav.Show(*leaveDialog); });
    PopupAnimation* leaveAnimation = leaveDialog->GetComponent<PopupAnimation>();
    turn.noButton->ClickEvent().Add([leaveAnimation] { leaveAnimation->Hide(); });
    // This swap is the mirror of the review's leave handler, which hides the review and shows the
    // turn screen again.
    turn.reviewButton->ClickEvent().Add([&nav, turnRoot, reviewRoot] {
        nav.Hide(*turnRoot);
        nav.Show(*reviewRoot);
    });

    // Without an audio device the factory stays unset. With one, the lambda keeps its own copy of
    // the device pointer, so the device must outlive the review's player.
    if (AudioDevice* audio = c.audio) review.player->_createPlayer = [audio] { return audio->CreatePlayer(); };

    // The new game leads back to team entry, which stays shown under the match screens.
    Node* resultsRoot = results.root;
    results.newGameButton->ClickEvent().Add([&nav, resultsRoot] { nav.Hide(*resultsRoot); });
}

void Screens::SetThemeSelection(ThemeSelection* selection) {
    teams.screen->_themeSelection = selection ? selection : themes.generator;
}

// Three screens must share one lock, because team entry sets it and the other two release it;
// changing just one of them would leave a lock that is never released. Null is passed on as it is,
// with no default, unlike SetThemeSelection.
void Screens::SetEndScoreLock(EndScoreLock* lock) {
    teams.screen->_settingsScreen = lock;
    turn.screen->_settingsScreen = lock;
    results.screen->_settingsScreen = lock;
}

void Screens::EndScoreWasChanged() { turn.screen->EndScoreWasChanged(); }

void Screens::ConnectSettings() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    SettingsScreen* screen = settings.screen;
    Node* popup = settings.root;
    nav.AddPopup(*popup, [screen] { screen->CloseButtonClicked(); });
    PopupAnimation* animation = settings.animation;
    // Hiding hangs on the settings' close actions, while the navigator's handler calls
    // CloseButtonClicked instead of the animation, so leaving the popup goes through the settings'
    // own closing step.
    screen->_closeActions.Add([animation] { animation->Hide(); });
    screen->_timer = round.timer;
    screen->_turnScreen = turn.root;
    // This handler captures the Screens object itself, so the object must stay at its address; the
    // deleted copy operations help to keep it there.
    screen->_endScoreWasChanged = [this] { EndScoreWasChanged(); };
    SetEndScoreLock(screen);
    Node* chooser = endScoreChooser.root;
    PopupAnimation* chooserAnimation = chooser->GetComponent<PopupAnimation>();
    nav.AddPopup(*chooser, [chooserAnimation] { chooserAnimation->Hide(); });
    endScoreChooser.openButton->ClickEvent().Add([&nav, chooser] { nav.Show(*chooser); });
    endScoreChooser.okButton->ClickEvent().Add([chooserAnimation] { chooserAnimation->Hide(); });
    // The round's gear pauses the countdown (its first handler), then opens the settings.
    round.settingsButton->ClickEvent().Add([&nav, popup] { nav.Show(*popup); });

    // The desktop's share sheet copies the link; the settings show a notice that it did.
    if (auto* clipboard = dynamic_cast<ClipboardShareSheet*>(&c.shareSheet)) {
        NoticeToast* toast = popup->GetComponent<NoticeToast>();
        clipboard->SetCopiedHandler([toast](const std::string& link) {
            Log::Info("SHARE__ notice shown for " + link);
            toast->Show();
        });
    }
}

void Screens::ConnectEngagement() {
    Navigator& nav = _context.navigator;
    Node* showcase = otherGames.canvas;
    nav.AddScreen(*showcase, [&nav, showcase] { nav.Hide(*showcase); });
    otherGames.backButton->ClickEvent().Add([&nav, showcase] { nav.Hide(*showcase); });

    Button* suggestionClose = suggestion.closeButton;
    // Leaving by the navigator fires the close button's own event, so handlers added to the button
    // elsewhere run too. The rate popup below does the same with its "later" button.
    nav.AddPopup(*suggestion.root, [suggestionClose] { suggestionClose->ClickEvent().Invoke(); });
    Button* later = rate.laterButton;
    nav.AddPopup(*rate.root, [later] { later->ClickEvent().Invoke(); });

    // The rate prompt comes over the results a moment after they are shown; rating ends the
    // match, closes the match's screens and leaves the main menu.
    RateDialog* dialog = rate.dialog;
    ResultScreen* resultScreen = results.screen;
    // The dialog gets the roots of the screens a match can leave open, and callbacks for ending
    // the match and showing the menu, so it needs no link to Screens.
    dialog->_resultScreen = results.root;
    dialog->_chooseTeamsCanvas = teams.root;
    dialog->_themesChooseCanvas = themes.root;
    dialog->_newGame = [resultScreen] { resultScreen->NewGame(); };
    Node* menuRoot = menu.root;
    dialog->_showMainMenu = [&nav, menuRoot] { nav.Show(*menuRoot); };
    // The trigger sits on the results' root, which ties the prompt to that screen; it opens the
    // rate popup through the navigator.
    RatePromptTrigger& trigger = results.root->AddComponent<RatePromptTrigger>();
    trigger._prompt = rate.root;
    trigger._navigator = &nav;
}

}  // namespace wp
