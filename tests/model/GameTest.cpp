/*
 * Checks the state a match keeps: whose turn it is, the scores, the sorted teams, the end score
 * and what belongs to the current round. The tests drive a Game through RoundStarted,
 * AddCardToRound, ScoreChanged and RoundIsOver, then compare what its getters report. The current
 * match and the flags WasRoundPlayed and CardsAreRefactored are reached through the class, not an
 * object, so they can outlive the match that set them. The end score is read from the store when a
 * match is created and again on EndScoreChanged.
 */
#include "ModelTestSupport.h"

#include "model/Game.h"
#include "model/Team.h"
#include "model/Word.h"

#include <gtest/gtest.h>

#include <climits>

namespace wp::test {
namespace {

class GameTest : public ModelTest {
protected:
    std::shared_ptr<Game> NewGame(int teams, Game::Themes themes = {}) {
        // Most of these tests never look at dealt cards, so a match without given themes gets one
        // small theme.
        if (themes.empty()) themes.push_back(MakeTheme(CardPackageType::LAW, 10));
        return std::make_shared<Game>(MakeTeams(teams), std::move(themes));
    }

    // A card of `total` words of which the first `guessed` are marked.
    FakeCardView Card(int total, int guessed) {
        FakeCardView card;
        card.theme = MakeTheme(CardPackageType::MED, 5);
        for (int i = 0; i < total; ++i) {
            auto word = std::make_shared<Word>(i, "w" + std::to_string(i));
            // Marks the word without a sound, as OnSelect would toggle it and play one.
            if (i < guessed) word->SetSelected();
            card.words.push_back(word);
        }
        return card;
    }

    // Joins the team names into one string, so an order of teams can be compared at a glance, as
    // in "CBA".
    static std::string Names(const Game::Teams& teams) {
        std::string names;
        for (const auto& team : teams) names += team->GetName();
        return names;
    }
};

TEST_F(GameTest, TurnsRotateWhenTheNextRoundBeginsWithThreeTeams) {
    auto game = NewGame(3);
    struct Step {
        const char* moment;
        bool beginRound;  // the round controller starts a round here
        const char* current;
        const char* next;
        bool allPlayed;
    };
    // AllTeamsPlayed holds during the turn of C, the last of the three teams, and is false again
    // once round 4 returns to A.
    const Step steps[] = {
        {"before the first round", false, "A", "B", false},
        {"round 1 running", true, "A", "B", false},
        {"round 1 over", false, "A", "B", false},
        {"round 2 begun", true, "B", "C", false},
        {"round 3 begun", true, "C", "A", true},
        {"round 4 begun", true, "A", "B", false},
    };
    for (const Step& step : steps) {
        if (step.beginRound) {
            // RoundStarted sets this flag, so before round 1 it is still false and there is no
            // round to close.
            if (Game::WasRoundPlayed()) game->RoundIsOver();
            game->RoundStarted();
        }
        SCOPED_TRACE(step.moment);
        EXPECT_EQ(game->GetCurrTeam()->GetName(), step.current);
        EXPECT_EQ(game->GetNextTeam()->GetName(), step.next);
        EXPECT_EQ(game->AllTeamsPlayed(), step.allPlayed);
        EXPECT_EQ(game->IsRoundInProgress(), Game::WasRoundPlayed());
    }
}

TEST_F(GameTest, CardsLeavingTheTableScoreTheirGuessedWordsAtOnce) {
    struct Case {
        int total;
        int guessed;
    };
    // The round score runs 3, 8, 8. The third card adds nothing but is still kept among the
    // round's cards.
    const Case cases[] = {{5, 3}, {5, 5}, {5, 0}};
    auto game = NewGame(2);
    game->RoundStarted();
    int roundScore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.guessed) + " of " + std::to_string(c.total));
        FakeCardView card = Card(c.total, c.guessed);
        game->AddCardToRound(card);
        roundScore += c.guessed;
        EXPECT_EQ(game->GetLastRoundScore(), roundScore);
        EXPECT_EQ(game->GetCurrTeam()->GetScore(), roundScore);
        // Only the team in turn is credited; the other must stay at zero.
        EXPECT_EQ(game->GetNextTeam()->GetScore(), 0);

        const HistoryCard& kept = game->GetRoundCards().back();
        EXPECT_EQ(kept._words, card.words);  // the very Word objects the card showed
        EXPECT_EQ(kept._iconSprite, card.icon);
        EXPECT_EQ(kept._bgColor, card.bgColor);
        EXPECT_EQ(kept._selectedColor, card.theme->GetSelectedWordColor());
        EXPECT_EQ(kept._textColor, card.theme->GetWordTextColor());
        EXPECT_EQ(kept._selectedTextColor, card.theme->GetSelectedTextColor());
    }
    EXPECT_EQ(game->GetRoundCards().size(), std::size(cases));
}

TEST_F(GameTest, EmptySlotsNeitherScoreNorBlockACard) {
    auto game = NewGame(2);
    game->RoundStarted();
    FakeCardView card = Card(3, 3);
    // The card becomes word, empty, word, word, empty: five slots with three words, with gaps both
    // inside and at the end.
    card.words.insert(card.words.begin() + 1, nullptr);
    card.words.push_back(nullptr);

    EXPECT_EQ(CountWords(card.words), 3);
    EXPECT_TRUE(AllWordsGuessed(card.words));
    game->AddCardToRound(card);
    EXPECT_EQ(game->GetLastRoundScore(), 3);
    // The kept card holds its empty slots too, so its words stay at the places they had on the
    // table.
    EXPECT_EQ(game->GetRoundCards().front()._words.size(), 5u);
}

TEST_F(GameTest, ReviewCorrectionMovesTheTeamScoreByTheDifference) {
    auto game = NewGame(2);
    game->RoundStarted();
    FakeCardView first = Card(5, 5);
    FakeCardView second = Card(5, 1);
    game->AddCardToRound(first);
    game->AddCardToRound(second);
    // Five guessed words and one make 6, which the corrections below start from.
    ASSERT_EQ(game->GetCurrTeam()->GetScore(), 6);
    ASSERT_FALSE(Game::CardsAreRefactored());

    // Takes the corrected total of the round, not the difference: going from 6 to 4 takes 2 off
    // the team, and the later 7 adds 3 back.
    game->ScoreChanged(4);
    EXPECT_EQ(game->GetCurrTeam()->GetScore(), 4);
    EXPECT_EQ(game->GetLastRoundScore(), 4);
    EXPECT_TRUE(Game::CardsAreRefactored());

    game->ScoreChanged(7);
    EXPECT_EQ(game->GetCurrTeam()->GetScore(), 7);

    // The round score, its cards and the correction flag belong to one round, so starting the next
    // clears them all.
    game->RoundIsOver();
    game->RoundStarted();
    EXPECT_FALSE(Game::CardsAreRefactored());
    EXPECT_EQ(game->GetLastRoundScore(), 0);
    EXPECT_TRUE(game->GetRoundCards().empty());
}

TEST_F(GameTest, SortedTeamsFollowTheSmallSortOfEachTeamCount) {
    struct Case {
        std::vector<int> scores;  // teams A, B, C, D in entry order
        const char* sorted;
    };
    // Teams go from the highest score to the lowest, and only ties depend on the sort in use.
    // Replacing it with a single stable sort would turn the first row into C A B.
    const Case cases[] = {
        {{5, 5, 7}, "CBA"},  // three teams: the exchange network reorders the tied A and B
        {{7, 5, 5}, "ABC"},
        {{1, 2, 3}, "CBA"},
        {{100, 100}, "AB"},  // two teams tied: entry order
        {{3, 9}, "BA"},
        {{4, 8, 4, 8}, "BDAC"},  // four teams: insertion sort keeps tied teams in entry order
        {{0, 0, 0, 0}, "ABCD"},
    };
    for (const Case& c : cases) {
        auto game = NewGame(static_cast<int>(c.scores.size()));
        for (std::size_t i = 0; i < c.scores.size(); ++i)
            game->GetTeams()[i]->AddScore(c.scores[i]);
        SCOPED_TRACE(c.sorted);
        EXPECT_EQ(Names(game->GetSortedTeams()), c.sorted);
        // Sorting leaves the match's own list in entry order.
        EXPECT_EQ(Names(game->GetTeams()), std::string("ABCD").substr(0, c.scores.size()));
    }
}

TEST_F(GameTest, WinnerWhenTheBestScoreReachesTheStoredEndScore) {
    auto game = NewGame(2);
    EXPECT_EQ(game->GetGameEndScore(), Game::DEFAULT_END_SCORE);
    game->GetTeams()[0]->AddScore(100);
    game->GetTeams()[1]->AddScore(100);
    EXPECT_TRUE(game->IsThereAWinner());
    // Two teams tied at the top do not stop the match from having a winner; the first one entered
    // is listed first.
    EXPECT_EQ(Names(game->GetSortedTeams()), "AB");

    // The settings raise the end score during the match.
    store.SetInt(Game::SCORE_PREF, 125);
    // The match still uses the end score it read at the start; a new stored value counts only
    // after EndScoreChanged.
    EXPECT_TRUE(game->IsThereAWinner());
    game->EndScoreChanged();
    EXPECT_FALSE(game->IsThereAWinner());
    // Brings B to exactly 125, which is enough: the end score has to be reached, not passed.
    game->GetTeams()[1]->AddScore(25);
    EXPECT_TRUE(game->IsThereAWinner());
}

TEST_F(GameTest, CreatingAMatchReadsTheEndScoreAndReportsIt) {
    store.SetInt(Game::SCORE_PREF, 50);
    auto game = NewGame(2);
    EXPECT_EQ(game->GetGameEndScore(), 50);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"game_selected_score score=50"});

    ModelServices::Current().analytics = nullptr;  // no analytics: the match is still created
    EXPECT_EQ(NewGame(2)->GetGameEndScore(), 50);
}

TEST_F(GameTest, AStoredEndScoreOutsideItsRangeReadsAsTheDefault) {
    // The range is 1 to MAX_END_SCORE with both ends included, and the cases sit on each edge and
    // just outside it.
    const std::pair<int, int> cases[] = {
        {0, Game::DEFAULT_END_SCORE},    {-100, Game::DEFAULT_END_SCORE}, {INT_MIN, Game::DEFAULT_END_SCORE},
        {Game::MAX_END_SCORE + 1, Game::DEFAULT_END_SCORE}, {1, 1}, {25, 25}, {Game::MAX_END_SCORE, Game::MAX_END_SCORE},
    };
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored);
        store.SetInt(Game::SCORE_PREF, stored);
        LogCapture log;
        auto game = NewGame(2);
        EXPECT_EQ(game->GetGameEndScore(), read);
        // Both teams have 0 points, so an accepted end score of 0 or less would make them winners
        // before the first round.
        EXPECT_FALSE(game->IsThereAWinner());
        // The line is expected exactly when the stored value was replaced; values in range must
        // leave no such line.
        EXPECT_EQ(log.Mentions("is outside"), stored != read) << log.Text();
        // Reading the score again applies the same check, so a bad value cannot enter during a
        // match either.
        game->EndScoreChanged();
        EXPECT_EQ(game->GetGameEndScore(), read);
    }
}

TEST_F(GameTest, CreatingAMatchClearsTheFlagsOfAMatchLeftMidRound) {
    // This match is left with its round running and its cards corrected, so both flags are set
    // when the next one is created.
    auto old = NewGame(2);
    old->RoundStarted();
    old->ScoreChanged(3);
    Game::SetCurrentGame(old);
    ASSERT_TRUE(Game::WasRoundPlayed());
    ASSERT_TRUE(Game::CardsAreRefactored());

    Game::SetCurrentGame(NewGame(3));
    EXPECT_TRUE(Game::GameIsStarted());
    EXPECT_FALSE(Game::WasRoundPlayed());
    EXPECT_FALSE(Game::CardsAreRefactored());
    EXPECT_FALSE(Game::instance->IsRoundInProgress());
    EXPECT_EQ(Game::instance->GetTeams().size(), 3u);

    // Setting null leaves no current match, which is what GameIsStarted reports.
    Game::SetCurrentGame(nullptr);
    EXPECT_FALSE(Game::GameIsStarted());
}

TEST_F(GameTest, AMatchWithoutTeamsHasNoTeamInTurnAndNeverDividesByZero) {
    auto game = NewGame(0);
    game->RoundStarted();
    game->RoundIsOver();
    // The second start is where the turn would move on, and with it the place where a remainder by
    // the number of teams would divide by zero.
    game->RoundStarted();
    EXPECT_EQ(game->GetCurrTeam(), nullptr);
    EXPECT_EQ(game->GetNextTeam(), nullptr);
    EXPECT_FALSE(game->AllTeamsPlayed());

    FakeCardView card = Card(5, 2);
    game->AddCardToRound(card);
    game->ScoreChanged(1);
    // The round keeps its own score without a team to credit: the card gave 2 and the correction
    // made it 1.
    EXPECT_EQ(game->GetLastRoundScore(), 1);
    EXPECT_FALSE(game->IsThereAWinner());
    EXPECT_TRUE(game->GetSortedTeams().empty());
}

TEST_F(GameTest, RecordingsBelongToOneRound) {
    auto game = NewGame(2);
    game->RoundStarted();
    EXPECT_FALSE(game->IsThereARecording());
    // A null clip still counts as a recording, with its length kept beside it.
    game->AddRecord(nullptr, 12.5f);
    game->AddRecord(nullptr, 3.0f);
    EXPECT_TRUE(game->IsThereARecording());
    auto [clips, lengths] = game->GetRecords();
    EXPECT_EQ(clips.size(), 2u);
    // Lengths come back in the order they were added, one for each clip.
    EXPECT_EQ(lengths, (std::vector<float>{12.5f, 3.0f}));

    game->RoundIsOver();
    game->RoundStarted();
    EXPECT_FALSE(game->IsThereARecording());
    EXPECT_TRUE(game->GetRecords().second.empty());
}

}  // namespace
}  // namespace wp::test
