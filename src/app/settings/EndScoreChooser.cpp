/*
 * Makes the end-score line touchable and builds the popup in which the score is chosen. The line
 * is moved into a new button face that takes over its place, then the popup gets a hint, the row
 * of choices from SettingsPopup and an OK button. No clicks are bound here: the returned parts
 * give the caller both buttons and the popup's root.
 */
#include "app/settings/EndScoreChooser.h"

#include "app/Palette.h"
#include "app/ScreenContext.h"
#include "app/content/ScreenTexts.h"
#include "app/settings/SettingsPopup.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "ui/ButtonsPushAnim.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenLayout.h"

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr Color PANEL_FACE{0.17f, 0.15f, 0.32f, 1.0f};  // dark, as the screen the row was made for
constexpr Color LINE_FACE{1.0f, 1.0f, 1.0f, 0.12f};
constexpr Color OK_FACE = Palette::GOLD;
constexpr Color INK = Palette::NIGHT;
constexpr Vec2 PANEL_SIZE{1000.0f, 680.0f};  // the row of choices is 920 wide

}  // namespace

// `endScoreLine` must already have a parent and its final placement, since the face is created
// beside it and copies its rectangle only once.
EndScoreChooser::Parts EndScoreChooser::Build(Node& turnRoot, Node& endScoreLine, const ScreenContext& context,
                                              SettingsScreen& settings) {
    Parts parts;
    // The line gets a face of its own, so it reads as something to touch.
    Node* line = &endScoreLine;
    Node* face = line->Parent()->CreateChild("EndScoreButton");
    face->SetAnchors(line->AnchorMin(), line->AnchorMax());
    face->SetPivot(line->Pivot());
    face->SetSizeDelta(line->SizeDelta());
    face->SetAnchoredPosition(line->AnchoredPosition());
    Paint(face, LINE_FACE, line->SizeDelta().y * 0.5f);
    // The line moves only after the face has copied its placement, because the calls below
    // overwrite it: the line now stretches over the face.
    line->SetParent(face);
    line->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    line->SetPivot({0.5f, 0.5f});
    line->SetAnchoredPosition({0.0f, 0.0f});
    // 80 units narrower than the face and centred, which leaves 40 free at each side.
    line->SetSizeDelta({-80.0f, 0.0f});
    parts.openButton = &face->AddComponent<Button>();
    face->AddComponent<ButtonsPushAnim>();

    const PopupFrame frame = PopupFrame::Build(turnRoot, context.display, "EndScoreChooser", PANEL_SIZE, PANEL_FACE, 20.0f);
    Node* panel = frame.panel;
    Node* hint = Placed(panel, "Hint", {0.5f, 1.0f}, {0.0f, -40.0f}, {PANEL_SIZE.x - 80.0f, 170.0f});
    Label(hint, context.texts.Get("settings.end_score_hint"), 44.0f, Color::White()).SetWrap(true);
    SettingsPopup::BuildOpenRow(*panel, context, settings, 0.55f);
    parts.okButton = &MakeButton(panel, "OkButton", {0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 150.0f}, OK_FACE,
                                 context.texts.Get("common.ok"), 58.0f, INK);
    parts.okButton->GetNode().AddComponent<ButtonsPushAnim>();
    parts.root = frame.root;
    return parts;
}

}  // namespace wp
