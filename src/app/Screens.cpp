#include "app/Screens.h"

#include "app/QuickRound.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "app/menus/RulesPages.h"
#include "menus/HelpScreen.h"
#include "menus/MainMenu.h"
#include "menus/PackageDescription.h"
#include "menus/ThemeItemsGenerator.h"
#include "menus/ThemesChooseScreen.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/system/UrlOpener.h"
#include "round/GameplayController.h"
#include "services/ProductSettings.h"
#include "ui/Navigator.h"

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
    // Canvases in draw order: the screens, then the popups above all of them.
    menu = MainMenuScreen::Build(*c.scene.CreateCanvas("MainMenu"), c.display, c.texts);
    themes = ThemesScreen::Build(*c.scene.CreateCanvas("Themes"), c.display, c.texts, c.themes, c.store);
    Node* roundCanvas = c.scene.CreateCanvas("Round");
    round = RoundScreen::Build(*roundCanvas, c.display, c.texts, themes.root, c.microphone);
    description = DescriptionPopup::Build(*c.scene.CreateCanvas("ThemeDescription"), c.display, c.texts);
    rules = RulesScreen::Build(*c.scene.CreateCanvas("Rules"), c.display, c.texts, RulesPages::Load(c.resources));
}

void Screens::Connect() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    Node* themesRoot = themes.root;
    nav.AddScreen(*menu.root);
    nav.AddScreen(*themesRoot, [&nav, themesRoot] { nav.Hide(*themesRoot); });
    GameplayController* controller = round.controller;
    nav.AddScreen(*round.root, [controller] { controller->LeaveButtonClicked(); });
    nav.AddPopup(*round.warningDialog, [controller] { controller->NoButtonClickedFromDialog(); });
    ThemeItemsGenerator* generator = themes.generator;
    nav.AddPopup(*description.root, [generator] { generator->ClosePopup(); });
    HelpScreen* help = rules.help;
    nav.AddPopup(*rules.root, [help] { help->InvokeMainCloseBtnClick(); });

    ConnectMenu();
    ConnectThemes();
    ConnectRules();

    // Until the match screens are here, theme selection's play button plays rounds of two
    // teams on the themes the data keeps on, and the round comes back to theme selection.
    std::vector<std::shared_ptr<ThemesTypeInfo>> keptOn;
    for (const auto& theme : c.themes) {
        if (theme->IsKeptOn()) keptOn.push_back(theme);
    }
    quickRound = &themes.root->AddComponent<QuickRound>(
        round, std::move(keptOn),
        std::vector<std::string>{c.texts.Get("teams.default_1"), c.texts.Get("teams.default_2")}, nullptr,
        c.texts.Get("error.cards_missing"));
    QuickRound* quick = quickRound;
    ThemesChooseScreen* screen = themes.screen;
    themes.playButton->ClickEvent().Add([quick, screen] {
        if (!screen->_chooseTeamsScreen) quick->PlayButtonClicked();
    });

    menu.root->SetActive(true);
}

void Screens::ConnectMenu() {
    const ScreenContext& c = _context;
    MainMenu& main = *menu.menu;
    main._themesChooseScreen = themes.root;
    main._rulesScreen = rules.root;
    main._display = &c.display;
    main._navigator = &c.navigator;
    // Until the showcase of the maker's games is here, the button opens the maker's page.
    UrlOpener* opener = &c.urlOpener;
    const std::string page = c.settings.GetString("web_url");
    main._openOtherGamesPage = [opener, page] {
        if (!page.empty()) opener->Open(page);
    };
}

void Screens::ConnectThemes() {
    Navigator& nav = _context.navigator;
    ThemesChooseScreen* screen = themes.screen;
    screen->_navigator = &nav;
    ThemeItemsGenerator* generator = themes.generator;
    generator->_descriptionPopup = description.description;
    generator->_descriptionRoot = description.root;
    generator->_navigator = &nav;
    Node* themesRoot = themes.root;
    themes.backButton->ClickEvent().Add([&nav, themesRoot] { nav.Hide(*themesRoot); });

    for (Button* close : {description.veilButton, description.cross, description.closeButton}) {
        close->ClickEvent().Add([generator] { generator->ClosePopup(); });
    }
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

}  // namespace wp
