/*
 * Builds the popup's node tree in one pass and wires it up, keeping nothing itself: the results go
 * out through Parts as plain pointers. The letter of the suggested game selects the description
 * file and the picture, and names the game to both the popup component and the controller. The
 * description has to be settled first, because the name label and the link are read from it. The
 * component and the controller are given the same store, and touches reach the component through
 * the click events connected near the end.
 */
#include "app/settings/SuggestionPopup.h"

#include "app/Palette.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "core/Log.h"
#include "core/ResourceLoader.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "services/GameInfo.h"
#include "services/InitGameInfo.h"
#include "services/NewGamePopUp.h"
#include "services/NewGamePopUpController.h"
#include "services/ProductSettings.h"
#include "ui/PopupAnimation.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenLayout.h"

#include <optional>
#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr Color PANEL_FACE = Palette::PAPER;
constexpr Color INK = Palette::NIGHT;
constexpr Color ACCENT = Palette::ORANGE;
constexpr Color CUE_FACE = Palette::GOLD;
constexpr Color CLOSE_FACE = Palette::LAVENDER;
// The width of 920 leaves 80 units at each side of the 1080 reference; the title, name, text and
// cue widths are derived from it.
constexpr Vec2 PANEL{920.0f, 1300.0f};

}  // namespace

SuggestionPopup::Parts SuggestionPopup::Build(const ScreenContext& context, Node& host) {
    const ScreenTexts& texts = context.texts;
    Parts parts;
    // The suggested game's name and page come from its description file.
    const std::string letter(SUGGESTED_GAME);
    const std::optional<std::string> text =
        context.resources.LoadText(std::string(InitGameInfo::DESCRIPTIONS_FOLDER) + letter);
    // An unreadable file and a text that does not parse both end as an empty optional, so one
    // fallback serves the two cases.
    std::optional<GameInfo::Description> game = text ? GameInfo::ParseDescription(*text) : std::nullopt;
    if (!game) {
        Log::Error("SUGGESTION__ game " + letter + " has no description; the maker's web page is offered");
        // Filling `game` here lets the code below dereference it without further checks; the
        // fallback has only a heading for its name and a link.
        game = GameInfo::Description{texts.Get("other_games.title"), "", "", "", context.settings.GetString("web_url")};
    }

    const PopupFrame frame = PopupFrame::Build(*context.scene.CreateCanvas("Suggestion"), context.display,
                                               "SuggestionPopup", PANEL, PANEL_FACE);
    Node* root = frame.root;
    Node* panel = frame.panel;
    parts.root = root;
    parts.panel = panel;
    // The button sits on the panel itself, so the picture, the invitation and the cue laid over it
    // give up their raycasts to let a touch through.
    parts.body = &panel->AddComponent<Button>();
    parts.animation = frame.animation;

    // The 260 units taken off the width cover the left offset of 50, the close button's 150 and
    // its offset of 30, with 30 to spare.
    Node* title = Placed(panel, "Title", {0.0f, 1.0f}, {50.0f, -50.0f}, {PANEL.x - 260.0f, 130.0f});
    Label(title, texts.Get("new_game_popup.title"), 58.0f, ACCENT, true, Text::HAlign::Left);
    parts.closeButton = &MakeButton(panel, "CloseButton", {1.0f, 1.0f}, {-30.0f, -30.0f}, {150.0f, 150.0f},
                                    CLOSE_FACE, "✕", 70.0f, INK);

    Node* icon = Placed(panel, "Icon", {0.5f, 1.0f}, {0.0f, -210.0f}, {420.0f, 420.0f});
    Image& picture = icon->AddComponent<Image>();
    picture.SetSprite("pictures/games/" + letter + ".svg");
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    Label(Placed(panel, "Name", {0.5f, 1.0f}, {0.0f, -660.0f}, {PANEL.x - 100.0f, 110.0f}), game->name, 66.0f, INK,
          true);
    // Counted from the panel's top, the icon takes 210 to 630, the name 660 to 770 and this text
    // 790 to 1040; the cue's upper edge is at 1300 - 220 = 1080, so 40 units stay clear.
    Node* line = Placed(panel, "Text", {0.5f, 1.0f}, {0.0f, -790.0f}, {PANEL.x - 100.0f, 250.0f});
    Text& invite = line->AddComponent<Text>();
    invite.SetText(texts.Get("new_game_popup.text"));
    invite.SetFontSize(46.0f);
    invite.SetColor(INK);
    invite.SetWrap(true);
    invite.SetAlignment(Text::HAlign::Center, Text::VAlign::Top);
    invite.SetRaycastTarget(false);
    // Looks like a button; the whole body answers the touch.
    Node* cue = Placed(panel, "Cue", {0.5f, 0.0f}, {0.0f, 60.0f}, {PANEL.x - 100.0f, 160.0f});
    Paint(cue, CUE_FACE, 80.0f).SetRaycastTarget(false);
    Label(Stretched(cue, "Label"), texts.Get("other_games.learn_more") + "  →", 56.0f, INK, true);

    NewGamePopUp& popup = root->AddComponent<NewGamePopUp>();
    popup._linkToGame = game->link;
    popup._closeButton = parts.closeButton;
    popup._name = letter;
    // The component keeps the addresses of the store and the URL opener, so both must outlive the
    // popup.
    popup._store = &context.store;
    popup._urlOpener = &context.urlOpener;
    parts.popup = &popup;
    PopupAnimation* animation = parts.animation;
    // The handlers copy these pointers, since Build's locals are gone when a click arrives.
    NewGamePopUp* p = &popup;
    parts.closeButton->ClickEvent().Add([p] { p->CloseButtonClicked(); });
    parts.closeButton->ClickEvent().Add([animation] { animation->Hide(); });
    parts.body->ClickEvent().Add([p] { p->ClickedOnHousing(); });

    // The controller goes on `host` because the popup starts inactive and waits for the controller
    // to show it.
    NewGamePopUpController& controller = host.AddComponent<NewGamePopUpController>();
    controller._newGame = root;
    controller._name = letter;
    controller._store = &context.store;
    parts.controller = &controller;
    return parts;
}

}  // namespace wp
