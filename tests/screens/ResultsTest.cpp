// The results: the table in entry order, one, two or four winners with the trophy's place, the
// end of the match logged, and new game (or back) closing the match.

#include "menus/EndScoreLock.h"
#include "model/Game.h"
#include "model/Team.h"
#include "platform/engine/Text.h"
#include "screens/MatchFixture.h"
#include "screens/ResultScreen.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

using test::MatchFixture;

// Checks the results screen, mostly from matches built directly with their final scores instead of
// played. ShowResults makes such a match the current game, empties the recorded events and sounds,
// and shows the screen, so what is recorded afterwards comes from that showing. The tests then
// read the table, the winners' names and the captions, or close the screen and look at the game
// and at the calls this lock has kept. The last test plays real rounds, to reach the results while
// the turn screen is still busy.
class Lock final : public EndScoreLock {
public:
    void SetChangeScoreStatus(bool canChange) override { calls.push_back(canChange); }
    std::vector<bool> calls;
};

struct ResultsCase {
    std::vector<int> scores;           // teams "T1", "T2", ... in entry order
    std::vector<std::string> winners;  // in the order they are named
};

class ResultsTest : public ::testing::TestWithParam<ResultsCase> {
protected:
    // Shows the results of a match that ended with `scores`.
    void ShowResults(const std::vector<int>& scores) {
        // Names count from 1 and the team numbers from 0, so the first team is "T1" with number 0.
        Game::Teams teams;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            teams.push_back(std::make_shared<Team>("T" + std::to_string(i + 1), static_cast<int>(i)));
            teams.back()->AddScore(scores[i]);
        }
        Game::SetCurrentGame(std::make_shared<Game>(teams, Game::Themes{app.themes[0]}));
        // Cleared before the screen is shown, because showing it is what logs and plays the sound.
        // A test can then compare the whole lists, even on a second showing.
        app.analytics.events.clear();
        app.played.clear();
        app.navigator.Show(*app.screens->results.root);
        app.Run(0.1f);
    }
    // Only active texts count, since a place hidden in this showing may still hold a name from an
    // earlier one.
    std::vector<std::string> Winners() const {
        std::vector<std::string> names;
        for (Text* text : app.screens->results.winners)
            if (text->GetNode().ActiveInHierarchy()) names.push_back(text->GetText());
        return names;
    }

    MatchFixture app;
};

TEST_P(ResultsTest, EveryTeamSharingTheTopScoreIsNamed) {
    const ResultsCase& c = GetParam();
    const auto& results = app.screens->results;
    ShowResults(c.scores);
    // Must be at least 1, because w - 1 picks the trophy's place below: two winners use
    // trophyPlaces[1].
    const std::size_t w = c.winners.size();
    EXPECT_EQ(Winners(), c.winners);
    EXPECT_EQ(results.screen->WinnersCount(), static_cast<int>(w));
    EXPECT_EQ(results.oneWinnerCaption->ActiveInHierarchy(), w == 1);
    EXPECT_EQ(results.jointWinnersCaption->ActiveInHierarchy(), w != 1);
    EXPECT_NEAR(results.trophy->Position().y, results.trophyPlaces[w - 1]->Position().y, 1e-4f);
    for (std::size_t j = 0; j < 4; ++j) {
        // Rows beyond the number of teams must be hidden, and their texts are not read.
        ASSERT_EQ(results.rows[j]->ActiveInHierarchy(), j < c.scores.size()) << j;
        if (j >= c.scores.size()) continue;
        EXPECT_EQ(results.names[j]->GetText(), "T" + std::to_string(j + 1));  // entry order
        EXPECT_EQ(results.scores[j]->GetText(), std::to_string(c.scores[j]));
    }
    // Starting from 0 is enough as no case has a negative score. For {87, 104} the logged value is
    // 104.
    int best = 0;
    for (int s : c.scores) best = std::max(best, s);
    EXPECT_EQ(app.analytics.events,
              (std::vector<std::string>{"game_completed", "winner_score average_score=" + std::to_string(best)}));
    EXPECT_EQ(app.played, std::vector<std::string>{"winner"});
}

// The cases put a single winner first and last, a tie between teams that are not neighbours, and a
// tie that fills all four places.
INSTANTIATE_TEST_SUITE_P(Ends, ResultsTest,
                         ::testing::Values(ResultsCase{{104, 87}, {"T1"}}, ResultsCase{{87, 104}, {"T2"}},
                                           ResultsCase{{100, 60, 100}, {"T1", "T3"}},
                                           ResultsCase{{100, 100, 100, 100}, {"T1", "T2", "T3", "T4"}}));

// The first showing names T1 alone and the second T2 and T3, so a name or a count carried over
// from the first would show up here.
TEST_F(ResultsTest, ASecondResultsShowingNamesItsOwnWinners) {
    ShowResults({104, 87});
    app.Tap(app.screens->results.newGameButton->GetNode());
    app.Run(0.1f);
    ShowResults({90, 100, 100});
    EXPECT_EQ(Winners(), (std::vector<std::string>{"T2", "T3"}));
    EXPECT_FALSE(app.screens->results.rows[3]->ActiveInHierarchy());
}

// The same lock serves both passes, so its calls add up: one true after the button, two after
// Escape.
TEST_F(ResultsTest, NewGameAndBackBothCloseTheMatchAndFreeTheEndScore) {
    Lock lock;
    app.screens->SetEndScoreLock(&lock);
    for (bool back : {false, true}) {
        ShowResults({50, 100});
        if (back)
            app.Press(Key::Escape);
        else
            app.Tap(app.screens->results.newGameButton->GetNode());
        app.Run(0.1f);
        EXPECT_FALSE(Game::GameIsStarted()) << back;
        EXPECT_FALSE(app.screens->results.root->ActiveInHierarchy()) << back;
        EXPECT_EQ(lock.calls, std::vector<bool>(back ? 2 : 1, true)) << back;
    }
}

TEST_F(ResultsTest, ShownWithoutAMatchNothingIsShownOrLogged) {
    app.navigator.Show(*app.screens->results.root);
    app.Run(0.1f);
    EXPECT_TRUE(app.analytics.events.empty());
    EXPECT_TRUE(Winners().empty());
    for (Node* row : app.screens->results.rows) EXPECT_FALSE(row->ActiveInHierarchy());
}

TEST(ResultsMatchTest, TheTableTakesTheMatchScoresEvenWhileTheTurnScreenStillCounts) {
    MatchFixture app;
    // Stored before the match starts, so that the match uses it: with 3 as the score to reach, B's
    // 4 points end it after one round each.
    app.store.SetInt(Game::SCORE_PREF, 3);
    app.StartMatch({"A", "B"});
    app.PlayRound({1});
    app.Run(1.5f);
    app.PlayRound({4});
    ASSERT_TRUE(app.screens->turn.seeResultsButton->GetNode().ActiveInHierarchy());
    // PlayRound runs just 0.1 s after the round, so B's points are still being counted up on the
    // turn screen. The table has to show the full 4 anyway.
    app.Tap(app.screens->turn.seeResultsButton->GetNode());  // during B's count
    app.Run(0.1f);
    EXPECT_EQ(app.screens->results.scores[1]->GetText(), "4");
    EXPECT_EQ(app.screens->results.winners[0]->GetText(), "B");
}

}  // namespace
}  // namespace wp
