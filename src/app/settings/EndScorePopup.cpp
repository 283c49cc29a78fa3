/*
 * Builds the popup in which the end score is picked between rounds, and the button on the turn
 * screen that opens it. The popup is made inactive on its own canvas, while its row of choices and
 * their colours are stored in the SettingsScreen, so both work on the same buttons. A touch on the
 * opening button goes through the Navigator; a choice goes to SettingsScreen::OnSelectScore and
 * then hides the popup; the close button just hides it.
 */
#include "app/settings/EndScorePopup.h"

#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "app/settings/EndScoreRow.h"
#include "menus/SettingsScreen.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "ui/FitInParent.h"
#include "ui/Navigator.h"
#include "ui/PopupAnimation.h"
#include "ui/ScreenLayout.h"

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr Color VEIL{0.1333333f, 0.1294118f, 0.1294118f, 0.0f};
constexpr Color PANEL_FACE{0.97f, 0.96f, 1.0f, 1.0f};
constexpr Color INK{0.09f, 0.08f, 0.18f, 1.0f};
constexpr Color CHOICE_FACE{0.45f, 0.40f, 0.70f, 1.0f};  // white numbers on it
constexpr Color CLOSE_FACE{0.88f, 0.86f, 0.96f, 1.0f};
constexpr Color LINE_FACE{1.0f, 1.0f, 1.0f, 0.12f};      // shows the end-score line can be touched
constexpr Vec2 PANEL{1000.0f, 560.0f};

}  // namespace

EndScorePopup::Parts EndScorePopup::Build(const ScreenContext& context, SettingsScreen& screen, Text& endScoreLine) {
    Parts parts;
    Node* canvas = context.scene.CreateCanvas("EndScore");
    Node* root = Stretched(canvas, "EndScorePopup");
    root->SetActive(false);
    parts.root = root;
    Image& veil = Paint(root, VEIL);
    Node* safe = SafeArea(root, context.display);
    Node* frame = Placed(safe, "Frame", {0.5f, 0.5f}, {0.0f, 0.0f}, PANEL);
    frame->AddComponent<FitInParent>(1.0f);
    Node* panel = Stretched(frame, "Panel");
    Paint(panel, PANEL_FACE, 56.0f);
    parts.animation = &root->AddComponent<PopupAnimation>(panel, &veil);

    // Spans 50 to 780 of the panel's 1000 units; the close button begins at 820.
    Label(Placed(panel, "Heading", {0.0f, 1.0f}, {50.0f, -50.0f}, {PANEL.x - 270.0f, 150.0f}),
          context.texts.Get("settings.end_score"), 60.0f, INK, true, Text::HAlign::Left);
    parts.closeButton = &MakeButton(panel, "CloseButton", {1.0f, 1.0f}, {-30.0f, -30.0f}, {150.0f, 150.0f},
                                    CLOSE_FACE, "✕", 70.0f, INK);
    Node* row = Placed(panel, "Scores", {0.5f, 0.0f}, {0.0f, 80.0f}, {PANEL.x - 80.0f, EndScoreRow::BUTTON_HEIGHT});
    // Filled before the row is built, since EndScoreRow::Build reads the button colours from it.
    screen._scoresBgColorsSettings.assign(EndScoreRow::CHOICES, CHOICE_FACE);
    screen._scoresSettings = EndScoreRow::Build(*row, screen._scoresBgColorsSettings, 72.0f);
    PopupAnimation* animation = parts.animation;
    SettingsScreen* s = &screen;
    for (std::size_t i = 0; i < screen._scoresSettings.size(); ++i) {
        // The handler passes the position in the row, 0 for the first button, not the score
        // itself.
        const int index = static_cast<int>(i);
        // Chosen, seen marked for the exit's pause, and closed.
        screen._scoresSettings[i]->ClickEvent().Add([s, index, animation] {
            s->OnSelectScore(index);
            animation->Hide();
        });
    }
    parts.closeButton->ClickEvent().Add([animation] { animation->Hide(); });

    // The turn screen's end-score line: a light pill behind it answers the touch.
    Node& line = endScoreLine.GetNode();
    Node* pill = line.Parent()->CreateChild("EndScoreButton");
    pill->SetAnchors(line.AnchorMin(), line.AnchorMax());
    pill->SetPivot(line.Pivot());
    // 30 units wider and moved 15 to the right: for a line with its pivot at the right edge that
    // is 15 extra units on either side.
    pill->SetSizeDelta(line.SizeDelta() + Vec2{30.0f, 0.0f});
    pill->SetAnchoredPosition(line.AnchoredPosition() + Vec2{15.0f, 0.0f});
    // Takes the line's own place among its siblings, so that the line comes after the pill and is
    // drawn over it.
    pill->SetSiblingIndex(line.SiblingIndex());
    Paint(pill, LINE_FACE, 75.0f);
    parts.openButton = &pill->AddComponent<Button>();
    // The handler keeps plain pointers, so the popup and the navigator must outlive the button.
    Node* r = root;
    Navigator* nav = &context.navigator;
    parts.openButton->ClickEvent().Add([nav, r] { nav->Show(*r); });
    return parts;
}

}  // namespace wp
