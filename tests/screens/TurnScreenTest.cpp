// The turn screen between rounds: the rows in their slots, the mark on the team in turn, the
// count of the new total with its sound, and the buttons that lead on.

#include "core/KeyValueStore.h"
#include "model/Game.h"
#include "model/Team.h"
#include "platform/engine/Text.h"
#include "screens/MatchFixture.h"
#include "screens/StartGameScreen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wp {
namespace {

using test::MatchFixture;

// Plays short matches through the fixture and checks what the turn screen shows between rounds.
// StartMatch opens the screen, PlayRound comes back to it with the count of the new total
// beginning, and a further Run lets the count finish and the mark move to the next team. The
// screen and the tests both read the match from the static Game::instance, so a test can add
// points or change the end score behind the screen's back. Sounds are checked by comparing the
// whole list in app.played, which is why tests clear it first when earlier sounds would get in the
// way. A button counts as shown when it and all its parents are active.
bool Shown(const Button* button) { return button->GetNode().ActiveInHierarchy(); }

TEST(TurnScreenTest, BeforeTheFirstRoundTwoTeamsTakeTheLastSlotsAndTheFirstIsMarked) {
    MatchFixture app;
    app.StartMatch({"Red", "Blue"});
    const auto& turn = app.screens->turn;
    ASSERT_TRUE(turn.root->ActiveInHierarchy());
    // There are four slots, and two teams fill the last two: row 0 takes slot 2 and row 1 slot 3,
    // leaving the upper ones empty.
    const std::vector<Vec3>& slots = turn.screen->_teamPositions;
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(turn.rows[0]->LocalPosition().y, slots[2].y);
    EXPECT_EQ(turn.rows[1]->LocalPosition().y, slots[3].y);
    EXPECT_FALSE(turn.rows[2]->ActiveInHierarchy());
    EXPECT_FALSE(turn.rows[3]->ActiveInHierarchy());
    EXPECT_EQ(turn.names[0]->GetText(), "Red");
    EXPECT_EQ(turn.scores[1]->GetText(), "0");
    EXPECT_TRUE(turn.marks[0]->ActiveInHierarchy());
    EXPECT_TRUE(turn.names[0]->IsBold());
    EXPECT_FALSE(turn.marks[1]->ActiveInHierarchy());
    EXPECT_TRUE(Shown(turn.playButton));
    EXPECT_FALSE(Shown(turn.nextTeamButton) || Shown(turn.seeResultsButton) || Shown(turn.reviewButton));
    EXPECT_TRUE(turn.letsStartImage->ActiveInHierarchy());
    EXPECT_EQ(turn.screen->_playButtonText->GetText(), "Start: Red");
    EXPECT_EQ(turn.endScore->GetText(), "Playing up to 100 points");
    // Comparing the whole list also proves that no counting sound plays when there is no round to
    // count.
    EXPECT_EQ(app.played, std::vector<std::string>{"start"});
}

// One count to watch: the team's total before the round, the points it makes, and the pace
// expected.
struct CountCase {
    int before;
    int round;                 // words marked on the top card
    float step;                // seconds between the numbers
};

class ScoreCountTest : public ::testing::TestWithParam<CountCase> {};

// Samples the score label after every frame and notes when its text changes, so both the sequence
// of numbers and their timing can be checked without looking inside the screen.
TEST_P(ScoreCountTest, TheNewTotalCountsUpOnePointAStep) {
    const CountCase& c = GetParam();
    MatchFixture app;
    app.StartMatch({"", ""});
    // Points given before the round make the count start from that total and not from zero.
    Game::instance->GetTeams()[0]->AddScore(c.before);
    app.PlayRound({c.round});
    // The count: each number with the time it came up.
    const Text& score = *app.screens->turn.scores[0];
    // The list starts with the text shown as the round ends, which must still be the old total.
    std::vector<std::string> numbers{score.GetText()};
    std::vector<float> at{0.0f};
    // Two seconds are well beyond the count itself: four steps of 0.08 s take about a third of a
    // second.
    for (float t = 0.0f; t < 2.0f; t += MatchFixture::FRAME) {
        app.scene.Step(MatchFixture::FRAME);
        if (score.GetText() != numbers.back()) {
            numbers.push_back(score.GetText());
            at.push_back(t);
        }
    }
    std::vector<std::string> expected;
    // For 8 points before and 4 in the round this expects 8, 9, 10, 11, 12: the old total, then
    // every number up to the new one.
    for (int v = c.before; v <= c.before + c.round; ++v) expected.push_back(std::to_string(v));
    EXPECT_EQ(numbers, expected);
    // Starts at 2 because at[0] is just the start of watching, so the first gap is not a step. The
    // tolerance covers changes being seen on whole frames.
    for (std::size_t i = 2; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], c.step, 0.02f) << i;
    EXPECT_EQ(app.screens->turn.roundPoints->GetText(), std::to_string(c.round));
    EXPECT_EQ(app.screens->turn.screen->MarkedRow(), 1);  // the mark moved on at the end
}

// Both rounds make 4 points, so the pace depends on the totals and not on the round: 8 to 12 goes
// at 0.08 s a step, 10 to 14 at 0.05 s.
INSTANTIATE_TEST_SUITE_P(Steps, ScoreCountTest,
                         ::testing::Values(CountCase{8, 4, 0.08f}, CountCase{10, 4, 0.05f}));

TEST(TurnScreenTest, AfterARoundTheTeamThatPlayedIsMarkedThenTheNextOne) {
    MatchFixture app;
    app.StartMatch({"A", "B", "C"});
    // Drops the start sound, so that the list below holds the sounds of the round alone.
    app.played.clear();
    app.PlayRound({2});
    const auto& turn = app.screens->turn;
    EXPECT_EQ(turn.screen->MarkedRow(), 0);
    // One sound for each of the two marked words, then the one for the count.
    EXPECT_EQ(app.played, (std::vector<std::string>{"guessed", "guessed", "scores"}));
    EXPECT_TRUE(turn.scoreImage->ActiveInHierarchy());
    EXPECT_FALSE(turn.letsStartImage->ActiveInHierarchy());
    EXPECT_TRUE(turn.plusSign->ActiveInHierarchy());
    EXPECT_FALSE(Shown(turn.playButton));
    EXPECT_TRUE(Shown(turn.nextTeamButton) && Shown(turn.reviewButton));
    // The button names B while the mark is still on A; the mark waits for the count to end, the
    // button does not.
    EXPECT_EQ(turn.screen->_nextTeamButtonText->GetText(), "Next: B");
    app.Run(1.5f);
    EXPECT_EQ(turn.screen->MarkedRow(), 1);
    EXPECT_TRUE(turn.marks[1]->ActiveInHierarchy());
    EXPECT_FALSE(turn.marks[0]->ActiveInHierarchy());
    EXPECT_FALSE(turn.names[0]->IsBold());
}

TEST(TurnScreenTest, ZeroPointsSoundOnlyForATeamWithNothingAtAll) {
    MatchFixture app;
    app.StartMatch({"A", "B"});
    app.played.clear();
    app.PlayRound({0});  // A: nothing in the round, nothing in total
    EXPECT_EQ(app.played, std::vector<std::string>{"zero"});
    EXPECT_FALSE(app.screens->turn.plusSign->ActiveInHierarchy());
    app.Run(1.5f);
    // Gives B a total of 3 before its empty round. The sound depends on the total, so it is the
    // ordinary one, while the plus sign depends on the round and stays hidden.
    Game::instance->GetTeams()[1]->AddScore(3);
    app.played.clear();
    app.PlayRound({0});  // B: nothing in the round, 3 in total
    EXPECT_EQ(app.played, std::vector<std::string>{"scores"});
    EXPECT_FALSE(app.screens->turn.plusSign->ActiveInHierarchy());
}

TEST(TurnScreenTest, SeeResultsOnceTheLastTeamHasPlayedAndSomeoneReachedTheEndScore) {
    MatchFixture app;
    // Set before the match is created, because a running match takes a new end score only when
    // told to, as the later part of this test does.
    app.store.SetInt(Game::SCORE_PREF, 5);
    app.StartMatch({"A", "B"});
    const auto& turn = app.screens->turn;
    // A has 5 + 1 = 6 points, past the end score of 5, but the match may end only after the last
    // team's turn, so that all teams get the same number of rounds.
    app.PlayRound({5, 1});  // A reaches 6 but B has not played
    EXPECT_TRUE(Shown(turn.nextTeamButton));
    EXPECT_FALSE(Shown(turn.seeResultsButton));
    app.Run(1.5f);
    // B's 2 points complete the round of turns, and A's 6 now ends the match.
    app.PlayRound({2});
    EXPECT_FALSE(Shown(turn.nextTeamButton));
    EXPECT_TRUE(Shown(turn.seeResultsButton));

    // A higher end score chosen in the settings: the match goes on.
    app.store.SetInt(Game::SCORE_PREF, 50);
    // The game has to read the new end score before the screen is told, since the screen chooses
    // its buttons from the game. With 6 points against 50 nobody has reached it any more.
    Game::instance->EndScoreChanged();
    app.screens->EndScoreWasChanged();
    EXPECT_TRUE(Shown(turn.nextTeamButton));
    EXPECT_FALSE(Shown(turn.seeResultsButton));
    EXPECT_EQ(turn.endScore->GetText(), "Playing up to 50 points");

    app.Tap(turn.nextTeamButton->GetNode());
    app.Run(0.1f);
    EXPECT_TRUE(app.screens->round.root->ActiveInHierarchy());
    // After the last team the turn goes back to the first one.
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetName(), "A");
}

TEST(TurnScreenTest, EndScoreChangedWithoutAMatchOrWithTheScreenHiddenDoesNothing) {
    MatchFixture app;
    app.screens->EndScoreWasChanged();  // the settings opened from the title
    app.StartMatch({"A", "B"});
    app.PlayRound({1});
    // Both teams have now played, the one point at which the screen might choose between the next
    // team and the results.
    app.PlayRound({1});
    app.Tap(app.screens->turn.nextTeamButton->GetNode());
    app.Run(0.1f);
    ASSERT_FALSE(app.screens->turn.root->ActiveInHierarchy());
    app.screens->EndScoreWasChanged();
    EXPECT_FALSE(Shown(app.screens->turn.seeResultsButton));
}

TEST(TurnScreenTest, LeavingTheMatchGoesBackToTeamEntryAndANewMatchStartsFresh) {
    MatchFixture app;
    app.StartMatch({"A", "B"});
    app.PlayRound({3});
    app.Press(Key::Escape);
    app.Run(0.1f);
    const auto& turn = app.screens->turn;
    // Escape asks first; the match is left by the yes button.
    ASSERT_TRUE(turn.warningDialog->ActiveInHierarchy());
    app.Tap(turn.yesButton->GetNode());
    app.Run(0.1f);
    EXPECT_FALSE(turn.root->ActiveInHierarchy());
    EXPECT_TRUE(app.screens->teams.root->ActiveInHierarchy());
    EXPECT_FALSE(turn.warningDialog->ActiveInHierarchy());

    app.played.clear();
    // The rows still hold the names typed before, so play can be pressed straight away.
    app.Tap(app.screens->teams.playButton->GetNode());
    app.Run(0.1f);
    EXPECT_TRUE(Shown(turn.playButton));
    EXPECT_EQ(turn.scores[0]->GetText(), "0");
    EXPECT_EQ(app.played, std::vector<std::string>{"start"});
    app.PlayRound({2});
    // The new match must count its first round with the sound again, although the old one had
    // already shown a count.
    EXPECT_EQ(app.played, (std::vector<std::string>{"start", "guessed", "guessed", "scores"}));
}

TEST(TurnScreenTest, ShownWithoutAMatchItShowsNothingToPress) {
    MatchFixture app;
    // Opens the screen directly, with no match created, so it has to cope without a game and hide
    // every row and button.
    app.navigator.Show(*app.screens->turn.root);
    app.Run(0.1f);
    const auto& turn = app.screens->turn;
    EXPECT_FALSE(Shown(turn.playButton) || Shown(turn.nextTeamButton) || Shown(turn.seeResultsButton));
    for (Node* row : turn.rows) EXPECT_FALSE(row->ActiveInHierarchy());
}

}  // namespace
}  // namespace wp

namespace wp {
namespace {

// Both matches play a first round by the first team, so a screen that remembered the earlier count
// as already shown would skip the new one. Leaving through the navigator checks that this memory
// does not depend on the leave dialog to be cleared.
TEST(TurnScreenTest, ANewMatchShowsItsFirstCountEvenIfTheLastMatchLeftOneShown) {
    test::MatchFixture app;
    app.StartMatch({"A", "B"});
    app.PlayRound({2});  // the count of this round has started
    // Another way out of the match than the screen's own buttons (the menu, once it exists).
    app.navigator.Hide(*app.screens->turn.root);
    app.Run(0.1f);
    app.Tap(app.screens->teams.playButton->GetNode());
    app.Run(0.1f);
    // Drops the sounds of the first match and the new match's start, leaving those of the round
    // below.
    app.played.clear();
    app.PlayRound({1});
    EXPECT_EQ(app.played, (std::vector<std::string>{"guessed", "scores"}));
    EXPECT_EQ(app.screens->turn.screen->MarkedRow(), 0);  // the team that has just played, during its count
}

}  // namespace
}  // namespace wp
