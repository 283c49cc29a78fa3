/*
 * Builds the prompt that asks the players to rate the game, and connects it to a RateDialog.
 * PopupFrame supplies the root, the panel and the animation; the texts and the two buttons are
 * then placed on the panel. The dialog is given the buttons, the animation, the settings, the
 * store and the navigator. Touches on either button go to the dialog, and the later button also
 * hides the popup.
 */
#include "app/settings/RatePopup.h"

#include "app/Palette.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "services/RateDialog.h"
#include "ui/ButtonsAnim.h"
#include "ui/PopupAnimation.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenLayout.h"

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr Color PANEL_FACE = Palette::PAPER;
constexpr Color INK = Palette::NIGHT;
constexpr Color STARS{1.0f, 0.70f, 0.10f, 1.0f};
constexpr Color RATE_FACE = Palette::GOLD;
constexpr Color LATER_FACE = Palette::LAVENDER;
constexpr Vec2 PANEL{920.0f, 1080.0f};

}  // namespace

RatePopup::Parts RatePopup::Build(const ScreenContext& context, SettingsScreen& settings) {
    const ScreenTexts& texts = context.texts;
    Parts parts;
    // Its entrance comes before the dialog, which switches it off and on when activated.
    const PopupFrame frame =
        PopupFrame::Build(*context.scene.CreateCanvas("Rate"), context.display, "RatePopup", PANEL, PANEL_FACE);
    Node* root = frame.root;
    Node* panel = frame.panel;
    parts.root = root;
    parts.panel = panel;
    parts.animation = frame.animation;

    // From the top of the 1080 units: title 60 to 180, stars 200 to 350, text 380 to 610. The
    // buttons are placed from the bottom, rate at 660 to 830 and later at 870 to 1020, so a longer
    // text has 50 units to spare.
    Label(Placed(panel, "Title", {0.5f, 1.0f}, {0.0f, -60.0f}, {PANEL.x - 100.0f, 120.0f}), texts.Get("rate.title"),
          70.0f, INK, true);
    Label(Placed(panel, "Stars", {0.5f, 1.0f}, {0.0f, -200.0f}, {PANEL.x - 100.0f, 150.0f}), "★★★★★", 120.0f, STARS,
          true);
    Node* line = Placed(panel, "Text", {0.5f, 1.0f}, {0.0f, -380.0f}, {PANEL.x - 120.0f, 230.0f});
    Text& text = line->AddComponent<Text>();
    text.SetText(texts.Get("rate.text"));
    text.SetFontSize(48.0f);
    text.SetColor(INK);
    text.SetWrap(true);
    text.SetAlignment(Text::HAlign::Center, Text::VAlign::Top);
    text.SetRaycastTarget(false);

    parts.rateButton = &MakeButton(panel, "RateButton", {0.5f, 0.0f}, {0.0f, 250.0f}, {PANEL.x - 120.0f, 170.0f},
                                   RATE_FACE, "★  " + texts.Get("rate.rate"), 64.0f, INK);
    parts.rateButton->GetNode().AddComponent<ButtonsAnim>();
    parts.laterButton = &MakeButton(panel, "LaterButton", {0.5f, 0.0f}, {0.0f, 60.0f}, {PANEL.x - 120.0f, 150.0f},
                                    LATER_FACE, texts.Get("rate.later"), 54.0f, INK);

    // Sits on the popup's root, after the animation that came with the frame. Its fields must be
    // filled before the prompt is first activated.
    RateDialog& dialog = root->AddComponent<RateDialog>();
    dialog._laterBtn = parts.laterButton;
    dialog._anim = parts.animation;
    dialog._rateButton = &parts.rateButton->GetNode();
    dialog._settings = &settings;
    dialog._store = &context.store;
    dialog._navigator = &context.navigator;
    parts.dialog = &dialog;
    // The handlers outlive this function and its `parts`, so they capture copies of the pointers.
    RateDialog* d = &dialog;
    PopupAnimation* animation = parts.animation;
    parts.rateButton->ClickEvent().Add([d] { d->RateButtonClicked(); });
    parts.laterButton->ClickEvent().Add([d] { d->NextTimeBtnClicked(); });
    // A second handler on the same button does the closing. The rate button has none, so what
    // happens to the popup there is up to RateButtonClicked.
    parts.laterButton->ClickEvent().Add([animation] { animation->Hide(); });
    return parts;
}

}  // namespace wp
