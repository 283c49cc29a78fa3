/*
 * Assembles the screen shown between turns as a node tree and attaches its controller. Helpers
 * build the pictures, rows, buttons and dialog first, each filling its share of Parts.
 * StartGameLayoutAdjust then fits the rows, and only after that does StartGameScreen receive the
 * finished nodes and the text formats. The two pictures share one place and so do the three large
 * buttons, with one of each left visible at the start.
 */
#include "app/match/TurnScreen.h"

#include "app/content/ScreenTexts.h"
#include "app/match/MatchStyle.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "screens/StartGameScreen.h"
#include "screens/TeamScoreAnimation.h"
#include "ui/PopupAnimation.h"
#include "ui/ScreenLayout.h"
#include "ui/StartGameLayoutAdjust.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;
using namespace MatchStyle;

constexpr float ROW_WIDTH = 960.0f;
constexpr float TOP_BAR = 205.0f;
constexpr float BOTTOM_BAR = 440.0f;      // the start / next-team and review buttons
constexpr float PICTURE_HEIGHT = 490.0f;
// The picture and the four slots, kept together in the middle of the room between the bars.
constexpr float GROUP_HEIGHT = TurnScreen::ROWS_TOP + 3.0f * TurnScreen::ROW_SPACING + TurnScreen::ROW_HEIGHT;

// A picture that pops in each time its player is switched on.
void AddPop(Node* picture) {
    AnimationPlayer& player = picture->AddComponent<AnimationPlayer>();
    AnimationState pop;
    pop.name = "pop";
    // Each pair is a time and a scale: the picture starts at 0.6, overshoots to 1.08 at 0.25 and
    // settles at 0.4. The last key must be 1.0, or the picture would come to rest at the wrong
    // size.
    pop.tracks.push_back({"", AnimatedProperty::ScaleXY, {{0.0f, 0.6f}, {0.25f, 1.08f}, {0.4f, 1.0f}}});
    player.AddState(pop);
    player.SetDefaultState("pop");
}

Node* BuildGroup(Node* safe) {
    Node* room = Stretched(safe, "Room");
    // In a safe area 1920 high the room is 1920 - 645 = 1275, and raising it by (440 - 205) / 2 =
    // 117.5 lines its edges up with the two bars. The group needs 505 + 555 + 165 = 1225, which
    // leaves 25 above and below.
    room->SetSizeDelta({0.0f, -(TOP_BAR + BOTTOM_BAR)});
    room->SetAnchoredPosition({0.0f, (BOTTOM_BAR - TOP_BAR) * 0.5f});
    return Placed(room, "Group", {0.5f, 0.5f}, {0.0f, 0.0f}, {ROW_WIDTH, GROUP_HEIGHT});
}

// Both pictures fill the same rectangle at the top of the group; the start picture stays on and
// the score picture is switched off.
void BuildPictures(Node* safe, const ScreenTexts& texts, TurnScreen::Parts& parts) {
    const Vec2 size{ROW_WIDTH, PICTURE_HEIGHT};
    const Vec2 at{0.0f, -PICTURE_HEIGHT * 0.5f};

    Node* start = Placed(safe, "LetsStartImage", {0.5f, 1.0f}, at, size);
    // The pop scales about the pivot, so it goes to the centre; `at` is that centre, 245 below the
    // group's top, and is written again after the pivot change.
    start->SetPivot({0.5f, 0.5f});
    start->SetAnchoredPosition(at);
    Image& logo = Paint(Placed(start, "Logo", {0.5f, 1.0f}, {0.0f, 0.0f}, {340.0f, 300.0f}), Color::White());
    logo.SetSprite("pictures/logo.svg");
    logo.SetPreserveAspect(true);
    logo.SetRaycastTarget(false);
    Label(Placed(start, "Caption", {0.5f, 0.0f}, {0.0f, 0.0f}, {ROW_WIDTH, 170.0f}), texts.Get("turn.lets_start"),
          120.0f, GOLD, true);
    AddPop(start);
    parts.letsStartImage = start;

    Node* score = Placed(safe, "ScoreImage", {0.5f, 1.0f}, at, size);
    score->SetPivot({0.5f, 0.5f});
    score->SetAnchoredPosition(at);
    Label(Placed(score, "Caption", {0.5f, 1.0f}, {0.0f, 0.0f}, {ROW_WIDTH, 100.0f}), texts.Get("turn.round_points"),
          62.0f, MUTED, true);
    Node* badge = Placed(score, "Badge", {0.5f, 0.0f}, {0.0f, 0.0f}, {600.0f, 360.0f});
    Paint(badge, VIOLET, 180.0f);
    parts.roundPoints = &Label(Placed(badge, "Points", {0.5f, 0.5f}, {20.0f, 0.0f}, {330.0f, 250.0f}), "0", 210.0f,
                               GOLD, true);
    // The plus has its own node, placed independently of the digits, so hiding it does not move
    // them.
    Node* plus = Placed(badge, "Plus", {0.0f, 0.5f}, {50.0f, 8.0f}, {130.0f, 200.0f});
    Label(plus, "+", 150.0f, GOLD, true);
    parts.plusSign = plus;
    AddPop(score);
    score->SetActive(false);
    parts.scoreImage = score;
}

void BuildRows(Node* safe, TurnScreen::Parts& parts) {
    for (int i = 0; i < 4; ++i) {
        // For slot 1 the centre is 505 + 185 + 82.5 = 772.5 below the group's top. Slot 0 begins
        // at 505, 15 below the 490-high picture.
        const float centre = TurnScreen::ROWS_TOP + static_cast<float>(i) * TurnScreen::ROW_SPACING +
                             TurnScreen::ROW_HEIGHT * 0.5f;
        Node* row = Placed(safe, "TeamRow" + std::to_string(i + 1), {0.5f, 1.0f}, {0.0f, -centre},
                           {ROW_WIDTH, TurnScreen::ROW_HEIGHT});
        row->SetPivot({0.5f, 0.5f});
        row->SetAnchoredPosition({0.0f, -centre});
        Paint(row, PANEL, 40.0f);
        // The highlight is added before the name and the score so that they draw over it. It
        // starts switched off, and the row's TeamScoreAnimation holds it as its background.
        Node* mark = Stretched(row, "Mark");
        Paint(mark, VIOLET, 40.0f).SetRaycastTarget(false);
        Label(Placed(mark, "Pointer", {0.0f, 0.5f}, {18.0f, 0.0f}, {60.0f, 90.0f}), "▶", 60.0f, GOLD, true);
        mark->SetActive(false);
        Node* nameNode = Placed(row, "Name", {0.0f, 0.5f}, {90.0f, 0.0f}, {ROW_WIDTH - 340.0f, 130.0f});
        Text& name = Label(nameNode, "", 66.0f, Color::White(), false, Text::HAlign::Left);
        Node* scoreNode = Placed(row, "Score", {1.0f, 0.5f}, {-40.0f, 0.0f}, {220.0f, 140.0f});
        Text& score = Label(scoreNode, "0", 96.0f, GOLD, true, Text::HAlign::Right);

        // `_screen` stays unset here because StartGameScreen does not exist yet; Build fills it in
        // near its end.
        TeamScoreAnimation& anim = row->AddComponent<TeamScoreAnimation>();
        anim._scoreText = &score;
        anim._background = mark;
        parts.rows[static_cast<std::size_t>(i)] = row;
        parts.marks[static_cast<std::size_t>(i)] = mark;
        parts.names[static_cast<std::size_t>(i)] = &name;
        parts.scores[static_cast<std::size_t>(i)] = &score;
    }
}

// Finds the caption through the child named "Label", so it depends on that name; the result is
// null when the child or its Text is absent.
Text* ButtonText(Button& button) {
    Node* label = button.GetNode().FindChild("Label");
    return label ? label->GetComponent<Text>() : nullptr;
}

// The three large buttons share one spot, 230 to 410 above the bottom, with the review button
// under them at 50 to 210, all within the 440 of BOTTOM_BAR. Only the start button is left
// visible.
void BuildButtons(Node* safe, const ScreenTexts& texts, TurnScreen::Parts& parts) {
    const Vec2 main{900.0f, 180.0f};
    const Vec2 mainAt{0.0f, 230.0f};
    parts.playButton = &MakeButton(safe, "PlayButton", {0.5f, 0.0f}, mainAt, main, GOLD, texts.Get("turn.start"),
                                   68.0f, INK);
    parts.nextTeamButton = &MakeButton(safe, "NextTeamButton", {0.5f, 0.0f}, mainAt, main, GOLD,
                                       texts.Get("turn.next_team"), 68.0f, INK);
    parts.seeResultsButton = &MakeButton(safe, "SeeResultsButton", {0.5f, 0.0f}, mainAt, main, GREEN,
                                         texts.Get("turn.see_results"), 68.0f, INK);
    parts.reviewButton = &MakeButton(safe, "ReviewButton", {0.5f, 0.0f}, {0.0f, 50.0f}, {700.0f, 160.0f},
                                     ROUND_BUTTON, texts.Get("turn.review"), 60.0f, Color::White());
    parts.nextTeamButton->GetNode().SetActive(false);
    parts.seeResultsButton->GetNode().SetActive(false);
    parts.reviewButton->GetNode().SetActive(false);
}

void BuildDialog(Node* root, const Display& display, const ScreenTexts& texts, TurnScreen::Parts& parts) {
    Node* dialog = nullptr;
    Node* panel = Popup(root, display, "LeaveMatchDialog", texts.Get("turn.leave_question"), {960.0f, 600.0f}, dialog);
    const Vec2 size{420.0f, 160.0f};
    parts.noButton = &MakeButton(panel, "NoButton", {0.0f, 0.0f}, {40.0f, 60.0f}, size, GREEN,
                                 texts.Get("turn.leave_no"), 54.0f, INK);
    parts.yesButton = &MakeButton(panel, "YesButton", {1.0f, 0.0f}, {-40.0f, 60.0f}, size, RED,
                                  texts.Get("turn.leave_yes"), 54.0f, Color::White());
    // The animation sits on the outer dialog node, the one the screen receives, and is given the
    // inner panel and the outer node's image to work on.
    dialog->AddComponent<PopupAnimation>(panel, dialog->GetComponent<Image>());
    parts.warningDialog = dialog;
}

}  // namespace

TurnScreen::Parts TurnScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts) {
    Parts parts;
    const auto [root, safe] = Screen(canvas, "TurnScreen", display, BACKGROUND);
    parts.root = root;

    parts.leaveButton = &IconButton(safe, "LeaveButton", {0.0f, 1.0f}, {40.0f, -40.0f}, "✕");
    Node* endScore = Placed(safe, "EndScore", {1.0f, 1.0f}, {-40.0f, -40.0f}, {760.0f, 150.0f});
    parts.endScore = &Label(endScore, "", 50.0f, MUTED, true, Text::HAlign::Right);

    Node* group = BuildGroup(safe);
    BuildPictures(group, texts, parts);
    BuildRows(group, parts);
    BuildButtons(safe, texts, parts);
    BuildDialog(root, display, texts, parts);

    // Narrow displays: the rows shrink and restack before the screen records their slots.
    StartGameLayoutAdjust& fit = root->AddComponent<StartGameLayoutAdjust>();
    fit._canvas = &canvas;
    fit._teams.assign(parts.rows.begin(), parts.rows.end());
    fit._playButton = &parts.playButton->GetNode();
    fit.Adjust();

    // The screen and Parts point at the same nodes. The marks are not passed on, since each row's
    // TeamScoreAnimation already has its own.
    StartGameScreen& screen = root->AddComponent<StartGameScreen>();
    screen._teamInfo = parts.rows;
    screen._teamNames = parts.names;
    screen._teamScores = parts.scores;
    screen._playButton = parts.playButton;
    screen._nextTeamButton = parts.nextTeamButton;
    screen._seeResultsButton = parts.seeResultsButton;
    screen._refactorCardsButton = parts.reviewButton;
    screen._letsStartImage = parts.letsStartImage;
    screen._scoreImage = parts.scoreImage;
    screen._scoreText = parts.roundPoints;
    screen._hideWhen0Points = parts.plusSign;
    screen._warningDialog = parts.warningDialog;
    // The start and next-team buttons already carry a plain caption; the screen gets the text
    // component together with a format so that it can rewrite it.
    screen._playButtonText = ButtonText(*parts.playButton);
    screen._playButtonFormat = texts.Get("turn.start_team");
    screen._nextTeamButtonText = ButtonText(*parts.nextTeamButton);
    screen._nextTeamButtonFormat = texts.Get("turn.next_team_named");
    screen._endScoreText = parts.endScore;
    screen._endScoreFormat = texts.Get("turn.end_score");
    // Completes the link left open in BuildRows, and relies on it having given each row a
    // TeamScoreAnimation.
    for (Node* row : parts.rows) row->GetComponent<TeamScoreAnimation>()->_screen = &screen;
    parts.screen = &screen;

    StartGameScreen* s = &screen;
    parts.playButton->ClickEvent().Add([s] { s->LetsStartButtonClicked(); });
    parts.nextTeamButton->ClickEvent().Add([s] { s->NextTeamButtonClicked(); });
    parts.seeResultsButton->ClickEvent().Add([s] { s->SeeResultsButtonClicked(); });
    parts.yesButton->ClickEvent().Add([s] { s->YesButtonClickedFromWarningDialog(); });
    return parts;
}

}  // namespace wp
