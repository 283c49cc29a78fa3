// Team entry: the repeat checks on the names players see, the rows added and removed with the
// panel under them, and the match it creates with its analytics.

#include "menus/ThemeItem.h"
#include "menus/ThemeSelection.h"
#include "model/CardPackageType.h"
#include "model/Game.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/engine/Utf8.h"
#include "screens/MatchFixture.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

using test::MatchFixture;

// Drives team entry as players would, typing names, adding and removing rows and pressing play,
// then compares the screen with the match that came out of it. The fixture's StartMatch does the
// whole path from names to play, while the row tests take it step by step to look at the panel
// between presses. The created match is read through the static Game::instance, which may be null
// after a refused start; the helper here then gives an empty list. Two tables cover the repeated
// names and the analytics events, and a stub theme selection covers play with nothing selected.
std::vector<std::string> TeamNames() {
    std::vector<std::string> names;
    if (Game::instance)
        for (const auto& team : Game::instance->GetTeams()) names.push_back(team->GetName());
    return names;
}

struct RepeatCase {
    const char* what;
    std::vector<std::string> typed;     // "" leaves the row's default name
    bool refused;
    std::vector<std::string> teams;     // the match's teams when not refused
};

class RepeatedNamesTest : public ::testing::TestWithParam<RepeatCase> {};

// The warning on one side, and a started match with the turn screen on the other, must exclude
// each other: a refused press may not leave a half-made match behind.
TEST_P(RepeatedNamesTest, PlayComparesTheNamesTheTeamsWouldGet) {
    const RepeatCase& c = GetParam();
    MatchFixture app;
    app.StartMatch(c.typed);
    const auto& teams = app.screens->teams;
    EXPECT_EQ(teams.repeatedNamesWarning->ActiveInHierarchy(), c.refused);
    EXPECT_EQ(Game::GameIsStarted(), !c.refused);
    EXPECT_EQ(app.screens->turn.root->ActiveInHierarchy(), !c.refused);
    if (c.refused) {
        // A refused start logs nothing, so the events count just the matches that were created.
        EXPECT_TRUE(app.analytics.events.empty());
        // The notice closes and the players can fix the name.
        app.Tap(teams.warningOkButton->GetNode());
        EXPECT_FALSE(teams.repeatedNamesWarning->ActiveInHierarchy());
    } else {
        EXPECT_EQ(TeamNames(), c.teams);
    }
}

// An empty row counts under the default name it would get: {"", "Team 1"} becomes Team 1 twice and
// is refused, while {"", ""} becomes Team 1 and Team 2 and passes. Case makes names differ, and
// the Red, Blue, Red case shows that rows which are not neighbours are compared too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedNamesTest,
    ::testing::Values(RepeatCase{"both empty: the two default names", {"", ""}, false, {"Team 1", "Team 2"}},
                      RepeatCase{"typed as the first row's default", {"", "Team 1"}, true, {}},
                      RepeatCase{"typed as the second row's default", {"Team 2", ""}, true, {}},
                      RepeatCase{"same word, other case", {"Red", "red"}, false, {"Red", "red"}},
                      RepeatCase{"same word", {"Red", "Blue", "Red"}, true, {}},
                      RepeatCase{"Armenian names", {"Արամ", "Անի"}, false, {"Արամ", "Անի"}}));

TEST(TeamEntryTest, NameChangesWarnAsSoonAsANameRepeatsAndInputsStopAtTheLimit) {
    MatchFixture app;
    app.OpenTeamEntry();
    app.Type(1, "Team 1");  // the first row is empty and shows "Team 1"
    EXPECT_TRUE(app.screens->teams.repeatedNamesWarning->ActiveInHierarchy());

    const std::string longName = "Կարմիր գազաններ և կապույտ արծիվներ";
    app.Tap(app.screens->teams.warningOkButton->GetNode());
    app.Type(0, longName);
    // The limit counts code points. The Armenian name has 34 of them but 64 bytes in UTF-8, so a
    // limit in bytes would stop the input at about half the letters.
    EXPECT_EQ(Utf8::CountCodePoints(app.screens->teams.inputs[0]->GetText()), AddTeamsScreen::NAME_SYMBOLS_COUNT);
}

TEST(TeamEntryTest, RowsComeAndGoWithThePanelOneRowSpacingAtATime) {
    MatchFixture app;
    app.OpenTeamEntry();
    const auto& teams = app.screens->teams;
    AddTeamsScreen& screen = *teams.screen;
    // Y grows upwards here: row 0 has the larger value, spacing is positive, and the panel goes
    // down by subtracting it.
    const float spacing = teams.rows[0]->Position().y - teams.rows[1]->Position().y;
    const float panelAtTwo = teams.buttonsPanel->Position().y;
    // With two rows there is nothing that may be removed, so the remove buttons are hidden until a
    // third row comes.
    EXPECT_FALSE(teams.removeButtons[0]->GetNode().ActiveInHierarchy());

    app.AddRow();
    EXPECT_TRUE(teams.rows[2]->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(teams.rows[2]->LocalScale().x, 1.0f);
    EXPECT_NEAR(teams.buttonsPanel->Position().y, panelAtTwo - spacing, 1e-4f);
    EXPECT_TRUE(teams.removeButtons[0]->GetNode().ActiveInHierarchy());

    // A remove pressed while the panel slides is ignored: the slide ends on its own target.
    ASSERT_TRUE(app.PressAdd());
    app.Tap(teams.removeButtons[0]->GetNode());
    app.Run(0.3f);
    EXPECT_EQ(screen._teamsCount, 4);
    EXPECT_NEAR(teams.buttonsPanel->Position().y, panelAtTwo - 2.0f * spacing, 1e-4f);

    // Four rows: dimmed and dead.
    EXPECT_FLOAT_EQ(teams.addButton->GetNode().GetComponent<Image>()->GetColor().a, AddTeamsScreen::DIMMED_ALPHA);
    EXPECT_FALSE(app.PressAdd());
    EXPECT_EQ(screen._teamsCount, 4);

    // A B C D: removing B moves C and D up; the panel rises at once.
    for (int i = 0; i < 4; ++i) app.Type(i, std::string(1, static_cast<char>('A' + i)));
    app.Tap(teams.removeButtons[1]->GetNode());
    // No Run follows the tap, so the names, the hidden last row and the panel are checked without
    // giving a slide time to play, unlike after adding.
    EXPECT_EQ(screen._teamsCount, 3);
    EXPECT_EQ(screen.TypedName(0), "A");
    EXPECT_EQ(screen.TypedName(1), "C");
    EXPECT_EQ(screen.TypedName(2), "D");
    EXPECT_EQ(screen.TypedName(3), "");
    EXPECT_FALSE(teams.rows[3]->ActiveInHierarchy());
    EXPECT_NEAR(teams.buttonsPanel->Position().y, panelAtTwo - spacing, 1e-4f);
    EXPECT_FLOAT_EQ(teams.addButton->GetNode().GetComponent<Image>()->GetColor().a, 1.0f);

    // Taking A from A, C, D leaves C and D, the smallest match, and the remove buttons go away
    // again.
    app.Tap(teams.removeButtons[0]->GetNode());
    EXPECT_EQ(screen.TypedName(0), "C");
    EXPECT_EQ(screen.TypedName(1), "D");
    EXPECT_FALSE(teams.removeButtons[0]->GetNode().ActiveInHierarchy());
    // Calls the handler directly because its button is hidden now; the lower limit has to hold in
    // the handler too.
    screen.RemoveTeamClicked(0);  // two rows are the fewest
    EXPECT_EQ(screen._teamsCount, 2);
    EXPECT_EQ(screen.TypedName(0), "C");
    // After going from two rows to four and back the panel is exactly where it began, so the moves
    // leave no drift.
    EXPECT_NEAR(teams.buttonsPanel->Position().y, panelAtTwo, 1e-4f);
}

TEST(TeamEntryTest, LeavingDuringTheSlideLandsThePanelAndKeepsAddWorking) {
    MatchFixture app;
    app.OpenTeamEntry();
    const auto& teams = app.screens->teams;
    const float panelAtTwo = teams.buttonsPanel->Position().y;
    const float spacing = teams.rows[0]->Position().y - teams.rows[1]->Position().y;
    ASSERT_TRUE(app.PressAdd());
    app.Press(Key::Escape);  // back to the title mid-slide
    app.Run(0.1f);
    ASSERT_FALSE(teams.root->ActiveInHierarchy());
    // Hiding the screen cuts the slide short, yet the panel must be at its end position and the
    // new row at full scale. Otherwise the next opening would start from a half-way layout.
    EXPECT_NEAR(teams.buttonsPanel->Position().y, panelAtTwo - spacing, 1e-4f);
    EXPECT_FLOAT_EQ(teams.rows[2]->LocalScale().x, 1.0f);

    app.OpenTeamEntry();  // rows and names stay as they were
    EXPECT_EQ(teams.screen->_teamsCount, 3);
    // Presses are ignored while the panel slides, so this addition also proves that the
    // interrupted slide no longer counts as running.
    app.AddRow();
    EXPECT_EQ(teams.screen->_teamsCount, 4);
}

// The packs switched on besides the one that is on by default, the number of teams, and the exact
// events expected in their order.
struct PacksCase {
    std::vector<CardPackageType> switchedOn;
    int teams;
    std::vector<std::string> events;
};

class MatchAnalyticsTest : public ::testing::TestWithParam<PacksCase> {};

TEST_P(MatchAnalyticsTest, PlayLogsTheMatchItCreates) {
    const PacksCase& c = GetParam();
    MatchFixture app;
    // Each pack has a preference key of its own, written before play is pressed so that the match
    // is created with it.
    for (CardPackageType type : c.switchedOn) app.store.SetInt(ThemePrefKey(ThemeItem::ENABLED_PREF, type), 1);
    // Empty names give the rows their differing defaults, so the repeat check cannot stop the
    // start.
    app.StartMatch(std::vector<std::string>(static_cast<std::size_t>(c.teams), ""));
    ASSERT_TRUE(Game::GameIsStarted());
    EXPECT_EQ(app.analytics.events, c.events);
    EXPECT_EQ(Game::instance->GetTeams().size(), static_cast<std::size_t>(c.teams));
}

// With just the default pack no selected_packs event is expected. In the second case SPORT is
// switched on before MED but the event reads base_med_sport, so its order does not follow the
// order of switching.
INSTANTIATE_TEST_SUITE_P(
    Packs, MatchAnalyticsTest,
    ::testing::Values(
        // The first theme is kept on by the theme data.
        PacksCase{{}, 2, {"game_selected_score score=100", "game_started", "teams_count team=2"}},
        PacksCase{{CardPackageType::SPORT, CardPackageType::MED},
                  3,
                  {"game_selected_score score=100", "game_started", "teams_count team=3",
                   "selected_packs pack=base_med_sport"}}));

// Stands in for the real theme selection and reports an empty set, a state the theme data itself
// does not allow because it keeps the first theme on.
class NoThemes final : public ThemeSelection {
public:
    Game::Themes GetSelectedPackagesTypes() const override { return {}; }
};

TEST(TeamEntryTest, WithoutAThemePlaySaysSoAndStartsNoMatch) {
    MatchFixture app;
    NoThemes none;
    app.screens->SetThemeSelection(&none);
    // The two default names differ, so the missing theme is the one reason left for refusing.
    app.StartMatch({"", ""});
    EXPECT_FALSE(Game::GameIsStarted());
    EXPECT_TRUE(app.screens->teams.noThemesWarning->ActiveInHierarchy());
    EXPECT_FALSE(app.screens->turn.root->ActiveInHierarchy());
    EXPECT_TRUE(app.analytics.events.empty());
}

}  // namespace
}  // namespace wp
