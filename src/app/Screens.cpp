#include "app/Screens.h"

#include "app/QuickRound.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "round/GameplayController.h"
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
    title = TitleScreen::Build(c.scene, c.display, c.texts);
    Node* roundCanvas = c.scene.CreateCanvas("Round");
    round = RoundScreen::Build(*roundCanvas, c.display, c.texts, title.canvas, c.microphone);
}

void Screens::Connect() {
    const ScreenContext& c = _context;
    Navigator& nav = c.navigator;
    nav.AddScreen(*title.canvas);
    GameplayController* controller = round.controller;
    nav.AddScreen(*round.root, [controller] { controller->LeaveButtonClicked(); });
    nav.AddPopup(*round.warningDialog, [controller] { controller->NoButtonClickedFromDialog(); });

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

}  // namespace wp
