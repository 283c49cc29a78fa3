/*
 * Assembles the team entry screen as a node tree and wires it to its controller. Build makes the
 * rows, the button panel and the two notices first and collects their pointers in Parts. It then
 * attaches AddTeamsScreen and ChooseTeamsLayoutAdjust to the root and hands both the same row
 * nodes. The handlers come last, as they need the finished controller; from then on a press or an
 * edit runs from the widget into AddTeamsScreen.
 */
#include "app/match/TeamEntryScreen.h"

#include "app/content/ScreenTexts.h"
#include "app/match/MatchStyle.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextInput.h"
#include "screens/AddTeamsScreen.h"
#include "ui/ChooseTeamsLayoutAdjust.h"
#include "ui/OutlineBtnsAnim.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;
using namespace MatchStyle;

constexpr float ROW_WIDTH = 960.0f;
constexpr float NAME_FONT = 66.0f;
constexpr Color PLACEHOLDER{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color ADD_FACE{0.30f, 0.27f, 0.52f, 1.0f};

// Builds row `i` (0 to 3) and files its input and remove button in `parts`; the row itself goes
// back to the caller to store. Node names and text keys count from 1, so row 2 is "Team3" with
// "teams.default_3".
Node* BuildRow(Node* safe, int i, const ScreenTexts& texts, TeamEntryScreen::Parts& parts) {
    const float top = TeamEntryScreen::ROW_TOP + static_cast<float>(i) * TeamEntryScreen::ROW_SPACING;
    Node* row = Placed(safe, "Team" + std::to_string(i + 1), {0.5f, 1.0f}, {0.0f, -top},
                       {ROW_WIDTH, TeamEntryScreen::ROW_HEIGHT});
    // With the pivot at the centre the position has to be written again, half a row lower: for row
    // 2 the top is 420 + 2 * 225 = 870 and the centre 870 + 95 = 965 below the safe area's top.
    row->SetPivot({0.5f, 0.5f});
    row->SetAnchoredPosition({0.0f, -top - TeamEntryScreen::ROW_HEIGHT * 0.5f});  // zooms from its centre
    Paint(row, PANEL, 40.0f);

    Node* field = Placed(row, "NameInput", {0.0f, 0.5f}, {24.0f, 0.0f}, {ROW_WIDTH - 220.0f, 150.0f});
    Paint(field, Color{1.0f, 1.0f, 1.0f, 0.10f}, 30.0f);
    Node* typedNode = Stretched(field, "Text");
    // Takes 60 off the stretched width, 740 to 680. The placeholder has the same inset, so typed
    // text starts where the default name stood.
    typedNode->SetSizeDelta({-60.0f, 0.0f});
    Text& typed = typedNode->AddComponent<Text>();
    typed.SetFontSize(NAME_FONT);
    typed.SetBold(true);
    typed.SetColor(Color::White());
    typed.SetAlignment(Text::HAlign::Left, Text::VAlign::Middle);
    // Neither text takes touches, so a tap on the letters reaches the field that holds the
    // TextInput.
    typed.SetRaycastTarget(false);
    Node* placeholderNode = Stretched(field, "Placeholder");
    placeholderNode->SetSizeDelta({-60.0f, 0.0f});
    Text& placeholder = placeholderNode->AddComponent<Text>();
    placeholder.SetText(texts.Get("teams.default_" + std::to_string(i + 1)));
    placeholder.SetFontSize(NAME_FONT);
    placeholder.SetBold(true);
    placeholder.SetColor(PLACEHOLDER);
    placeholder.SetAlignment(Text::HAlign::Left, Text::VAlign::Middle);
    placeholder.SetRaycastTarget(false);
    TextInput& input = field->AddComponent<TextInput>();
    input.SetTextComponent(&typed);
    input.SetPlaceholder(&placeholder);
    input.SetCharacterLimit(AddTeamsScreen::NAME_SYMBOLS_COUNT);
    parts.inputs[static_cast<std::size_t>(i)] = &input;

    parts.removeButtons[static_cast<std::size_t>(i)] =
        &MakeButton(row, "RemoveButton", {1.0f, 0.5f}, {-20.0f, 0.0f}, {CONTROL_SIZE, CONTROL_SIZE},
                    ROUND_BUTTON, "✕", 70.0f, Color::White());
    return row;
}

// The add button: a face, then the dark fill with white text that its press animation fades in,
// then the label. Its presses come through the OutlineBtnsAnim.
Button& BuildAddButton(Node* panel, const std::string& text) {
    // Radius and inset both follow the height: half of 160 rounds the ends fully, and 160 * 0.4 =
    // 64 leaves 656 of the 720 for the text.
    const Vec2 size{720.0f, 160.0f};
    Node* node = Placed(panel, "AddTeamButton", {0.5f, 1.0f}, {0.0f, 0.0f}, size);
    Paint(node, ADD_FACE, size.y * 0.5f);
    Node* fill = Stretched(node, "Fill");
    // The fill covers the face, so it must let touches through to the node that carries the
    // Button.
    Paint(fill, INK, size.y * 0.5f).SetRaycastTarget(false);
    Node* white = Stretched(fill, "WhiteText");
    white->SetSizeDelta({-size.y * 0.4f, 0.0f});
    Label(white, text, 60.0f, Color::White(), true);
    Node* caption = Stretched(node, "Label");
    caption->SetSizeDelta({-size.y * 0.4f, 0.0f});
    Label(caption, text, 60.0f, Color::White(), true);
    Button& button = node->AddComponent<Button>();
    node->AddComponent<OutlineBtnsAnim>();
    return button;
}

// Popup returns the inner panel for the content and sets `popup` to the outer node. That outer
// node is returned, as the whole notice is shown or hidden through it; the button comes back
// through `okButton`.
Node* BuildNotice(Node* root, const Display& display, const std::string& name, const std::string& message,
                  const std::string& ok, Button*& okButton) {
    Node* popup = nullptr;
    Node* panel = Popup(root, display, name, message, {940.0f, 620.0f}, popup);
    okButton = &MakeButton(panel, "OkButton", {0.5f, 0.0f}, {0.0f, 60.0f}, {420.0f, 160.0f}, GREEN, ok, 64.0f, INK);
    return popup;
}

}  // namespace

TeamEntryScreen::Parts TeamEntryScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts) {
    Parts parts;
    const auto [root, safe] = Screen(canvas, "TeamEntryScreen", display, BACKGROUND);
    parts.root = root;

    parts.backButton = &IconButton(safe, "BackButton", {0.0f, 1.0f}, {40.0f, -40.0f}, "←");
    Title(safe, texts.Get("teams.title"));
    Node* subtitle = Placed(safe, "Subtitle", {0.5f, 1.0f}, {0.0f, -220.0f}, {960.0f, 150.0f});
    Text& hint = Label(subtitle, texts.Get("teams.subtitle"), 50.0f, MUTED);
    hint.SetWrap(true);

    for (int i = 0; i < 4; ++i) parts.rows[static_cast<std::size_t>(i)] = BuildRow(safe, i, texts, parts);

    // The add and play buttons, under the second row; the panel moves with the rows in use.
    const float panelTop = ROW_TOP + ROW_SPACING + ROW_HEIGHT + 50.0f;
    // The top comes to 420 + 225 + 190 + 50 = 885, while the third row already starts at 870, so
    // the two would overlap if the panel stayed here with three rows.
    Node* panel = Placed(safe, "ButtonsPanel", {0.5f, 1.0f}, {0.0f, -panelTop}, {ROW_WIDTH, 400.0f});
    parts.buttonsPanel = panel;
    parts.addButton = &BuildAddButton(panel, "+  " + texts.Get("teams.add"));
    parts.playButton = &MakeButton(panel, "PlayButton", {0.5f, 1.0f}, {0.0f, -210.0f}, {860.0f, 180.0f}, GOLD,
                                   texts.Get("teams.play"), 72.0f, INK);

    parts.repeatedNamesWarning = BuildNotice(root, display, "RepeatedNamesWarning", texts.Get("teams.repeated_names"),
                                             texts.Get("teams.repeated_names_ok"), parts.warningOkButton);
    parts.noThemesWarning = BuildNotice(root, display, "NoThemesWarning", texts.Get("error.no_theme"),
                                        texts.Get("teams.repeated_names_ok"), parts.noThemesOkButton);

    AddTeamsScreen& screen = root->AddComponent<AddTeamsScreen>();
    screen._firstTeam = parts.rows[0];
    screen._secondTeam = parts.rows[1];
    screen._thirdTeam = parts.rows[2];
    screen._forthTeam = parts.rows[3];
    screen._teamNames = parts.inputs;
    screen._removeBtns.assign(parts.removeButtons.begin(), parts.removeButtons.end());
    // The lookup on the button's own node finds the face image, not the dark fill, which sits on a
    // child.
    screen._addTeamsButton = parts.addButton->GetNode().GetComponent<Image>();
    screen._addTeamsButtonAnim = parts.addButton->GetNode().GetComponent<OutlineBtnsAnim>();
    screen._buttonsPanel = panel;
    screen._repeatedNamesWarning = parts.repeatedNamesWarning;
    screen._noThemesWarning = parts.noThemesWarning;
    parts.screen = &screen;

    // Narrow displays: the rows shrink and restack; the screen measures the row spacing where it
    // uses it, after this.
    ChooseTeamsLayoutAdjust& fit = root->AddComponent<ChooseTeamsLayoutAdjust>();
    fit._canvas = &canvas;
    fit._teams.assign(parts.rows.begin(), parts.rows.end());
    fit._playButton = &parts.playButton->GetNode();
    fit._addButton = &parts.addButton->GetNode();
    fit._btnsPanel = panel;

    // The handlers copy this pointer, so they stay usable after Build returns for as long as the
    // component on the root lives.
    AddTeamsScreen* s = &screen;
    parts.addButton->ClickEvent().Add([s] { s->AddTeamButtonClicked(); });
    parts.playButton->ClickEvent().Add([s] { s->PlayButtonClicked(); });
    parts.warningOkButton->ClickEvent().Add([s] { s->CloseWarningClicked(); });
    parts.noThemesOkButton->ClickEvent().Add([s] { s->CloseWarningClicked(); });
    // `i` is captured by value, so each handler keeps its own row. The edit handler drops the new
    // text and passes on only the index, which must mean the same row in `inputs`, `removeButtons`
    // and `rows`.
    for (int i = 0; i < 4; ++i) {
        parts.removeButtons[static_cast<std::size_t>(i)]->ClickEvent().Add([s, i] { s->RemoveTeamClicked(i); });
        parts.inputs[static_cast<std::size_t>(i)]->ValueChangedEvent().Add([s, i](const std::string&) {
            s->NameChanges(i);
        });
    }
    return parts;
}

}  // namespace wp
