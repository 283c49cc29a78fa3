/*
 * Builds the node tree of the results screen and connects it to the ResultScreen component on its
 * root. Build lays out the trophy, captions, winner names and score table inside a body of fixed
 * height, while the title and the button hang from the safe area. Score and name texts start
 * empty, and the component receives pointers to them. The same pointers go back to the caller in
 * Parts.
 */
#include "app/match/ResultsScreen.h"

#include "app/content/ScreenTexts.h"
#include "app/match/MatchStyle.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "screens/ResultScreen.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;
using namespace MatchStyle;

// From the top of the body, which stands in the middle of the room between title and button.
constexpr float TROPHY_CENTRE = 150.0f;
constexpr float CAPTION_TOP = 310.0f;
constexpr float WINNERS_TOP = 420.0f;
// Four lines reach from 420 to 804, which ends above the table header at 840.
constexpr float WINNER_LINE = 96.0f;
constexpr float TABLE_TOP = 920.0f;
// Must hold the whole table: the fourth row starts at 920 + 3 x 118 = 1274 and, being 104 high,
// ends at 1378.
constexpr float BODY_HEIGHT = 1390.0f;
constexpr float TITLE_BAR = 200.0f;
constexpr float BOTTOM_BAR = 270.0f;
constexpr float TABLE_ROW = 118.0f;
constexpr float WIDTH = 960.0f;

}  // namespace

ResultsScreen::Parts ResultsScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts) {
    Parts parts;
    const auto [root, safe] = Screen(canvas, "ResultsScreen", display, BACKGROUND);
    parts.root = root;
    Title(safe, texts.Get("results.title"));
    Node* room = Stretched(safe, "Room");
    // Makes the room 470 units shorter than the safe area. The shift of 35 units up on the next
    // line then divides that into 200 free at the top and 270 at the bottom.
    room->SetSizeDelta({0.0f, -(TITLE_BAR + BOTTOM_BAR)});
    room->SetAnchoredPosition({0.0f, (BOTTOM_BAR - TITLE_BAR) * 0.5f});
    Node* body = Placed(room, "Body", {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, BODY_HEIGHT});

    // With more winners the names take more room, so the trophy stands a little higher and smaller.
    for (int w = 1; w <= 4; ++w) {
        // The place for w winners sits at index w - 1. Its offset goes from -150 for one winner to
        // -108 for four, 14 units higher for each further winner.
        parts.trophyPlaces[static_cast<std::size_t>(w - 1)] =
            Placed(body, "TrophyPlace" + std::to_string(w), {0.5f, 1.0f},
                   {0.0f, -TROPHY_CENTRE + static_cast<float>(w - 1) * 14.0f}, {10.0f, 10.0f});
    }
    Node* trophy = Placed(body, "Trophy", {0.5f, 1.0f}, {0.0f, -TROPHY_CENTRE}, {300.0f, 300.0f});
    // Puts the pivot in the middle, so that the offset above is measured to the trophy's centre
    // and not to its edge.
    trophy->SetPivot({0.5f, 0.5f});
    Image& cup = Paint(trophy, Color::White());
    cup.SetSprite("pictures/ui/trophy.svg");
    cup.SetPreserveAspect(true);
    cup.SetRaycastTarget(false);
    parts.trophy = trophy;

    parts.oneWinnerCaption = Placed(body, "OneWinner", {0.5f, 1.0f}, {0.0f, -CAPTION_TOP}, {WIDTH, 100.0f});
    Label(parts.oneWinnerCaption, texts.Get("results.winner"), 62.0f, MUTED, true);
    // Takes the same spot as the caption for one winner, so the two must not be shown together.
    parts.jointWinnersCaption = Placed(body, "JointWinners", {0.5f, 1.0f}, {0.0f, -CAPTION_TOP}, {WIDTH, 100.0f});
    Label(parts.jointWinnersCaption, texts.Get("results.joint_winners"), 62.0f, MUTED, true);
    for (int k = 0; k < 4; ++k) {
        Node* name = Placed(body, "Winner" + std::to_string(k + 1), {0.5f, 1.0f},
                            {0.0f, -WINNERS_TOP - static_cast<float>(k) * WINNER_LINE}, {WIDTH, WINNER_LINE});
        parts.winners[static_cast<std::size_t>(k)] = &Label(name, "", 84.0f, GOLD, true);
    }

    Node* header = Placed(body, "TableHeader", {0.5f, 1.0f}, {0.0f, -TABLE_TOP + 80.0f}, {WIDTH, 70.0f});
    Label(Placed(header, "Team", {0.0f, 0.5f}, {40.0f, 0.0f}, {600.0f, 70.0f}), texts.Get("results.team"), 44.0f,
          MUTED, true, Text::HAlign::Left);
    Label(Placed(header, "Score", {1.0f, 0.5f}, {-40.0f, 0.0f}, {300.0f, 70.0f}), texts.Get("results.score"), 44.0f,
          MUTED, true, Text::HAlign::Right);
    for (int j = 0; j < 4; ++j) {
        Node* row = Placed(body, "ResultRow" + std::to_string(j + 1), {0.5f, 1.0f},
                           {0.0f, -TABLE_TOP - static_cast<float>(j) * TABLE_ROW}, {WIDTH, TABLE_ROW - 14.0f});
        Paint(row, PANEL, 34.0f);
        // Inside the 960 wide row the name box runs from 40 to 680 and the score box from 700 to
        // 920, so a change to one width has to respect the other.
        parts.names[static_cast<std::size_t>(j)] =
            &Label(Placed(row, "Name", {0.0f, 0.5f}, {40.0f, 0.0f}, {WIDTH - 320.0f, 90.0f}), "", 60.0f,
                   Color::White(), true, Text::HAlign::Left);
        parts.scores[static_cast<std::size_t>(j)] =
            &Label(Placed(row, "Score", {1.0f, 0.5f}, {-40.0f, 0.0f}, {220.0f, 100.0f}), "", 76.0f, GOLD, true,
                   Text::HAlign::Right);
        parts.rows[static_cast<std::size_t>(j)] = row;
    }

    parts.newGameButton = &MakeButton(safe, "NewGameButton", {0.5f, 0.0f}, {0.0f, 60.0f}, {860.0f, 180.0f}, GOLD,
                                      texts.Get("results.new_game"), 72.0f, INK);

    ResultScreen& screen = root->AddComponent<ResultScreen>();
    // Rows, names and scores share one index, so entry j in each of the three arrays belongs to
    // the same table row.
    screen._teams = parts.rows;
    screen._teamNamesResult = parts.names;
    screen._teamScoresResult = parts.scores;
    screen._oneWinnerText = parts.oneWinnerCaption;
    screen._moreThanOneWinnerText = parts.jointWinnersCaption;
    screen._winnersTeamTexts = parts.winners;
    screen._winnerImage = trophy;
    screen._winnerImagePositions = parts.trophyPlaces;
    screen._newGameButton = parts.newGameButton;
    parts.screen = &screen;
    ResultScreen* s = &screen;
    // The handler holds a plain pointer to the component, which sits on the root of the tree that
    // also contains the button.
    parts.newGameButton->ClickEvent().Add([s] { s->NewGame(); });
    return parts;
}

}  // namespace wp
