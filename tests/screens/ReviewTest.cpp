// The round review: the cards the counting rule keeps, corrections that reach the score only
// when accepted, the look of the cells in and beside the centre, and the swipe sound.

#include "model/Game.h"
#include "model/Team.h"
#include "model/Word.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "screens/CardsRefactoringCarouselView.h"
#include "screens/MatchFixture.h"
#include "screens/RefactoredCard.h"
#include "screens/StartGameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wp {
namespace {

using test::MatchFixture;

// A match whose first team has played a round of cards with 5, 5 and 2 guessed words, with
// the review open.
class ReviewTest : public ::testing::Test {
protected:
    ReviewTest() {
        app.StartMatch({"A", "B"});
        app.PlayRound({5, 5, 2});
        app.Run(1.5f);  // the count
        OpenReview();
    }
    void OpenReview() {
        app.Tap(app.screens->turn.reviewButton->GetNode());
        app.Run(0.1f);
    }
    void Accept() {
        app.Tap(app.screens->review.acceptButton->GetNode());
        app.Run(0.1f);
    }
    std::size_t Items() const { return app.screens->review.carousel->Items().size(); }
    RefactoredCard& Cell(int index) const {
        return *dynamic_cast<RefactoredCard*>(app.screens->review.carousel->CellAt(index));
    }
    // Touches word slot `slot` of the centred card.
    void TapWord(int index, int slot) {
        app.Tap(Cell(index)._wordButtons[static_cast<std::size_t>(slot)]->GetNode());
        app.Run(0.05f);
    }
    int Score() const { return Game::instance->GetTeams()[0]->GetScore(); }
    int Swipes() const { return static_cast<int>(std::count(app.played.begin(), app.played.end(), "swipe")); }

    MatchFixture app;
};

TEST_F(ReviewTest, AcceptingWithoutChangeKeepsTheScoreAndRemovesTheReview) {
    ASSERT_EQ(Score(), 12);
    EXPECT_EQ(Items(), 3u);
    EXPECT_EQ(Cell(0)._words[0]->GetText().rfind("1. ", 0), 0u);
    Accept();
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 12);
    EXPECT_EQ(Score(), 12);
    EXPECT_TRUE(Game::CardsAreRefactored());
    const auto& turn = app.screens->turn;
    EXPECT_TRUE(turn.root->ActiveInHierarchy());
    EXPECT_FALSE(turn.reviewButton->GetNode().ActiveInHierarchy());
    EXPECT_EQ(turn.screen->MarkedRow(), 1);
}

TEST_F(ReviewTest, AnUnmarkedWordOfTheFirstCardDropsTheCardsAfterIt) {
    app.played.clear();
    TapWord(0, 1);
    EXPECT_EQ(Items(), 1u);
    EXPECT_EQ(Score(), 12);  // nothing counts before the review is accepted
    EXPECT_EQ(app.played, std::vector<std::string>{"unguessed"});
    TapWord(0, 1);
    EXPECT_EQ(Items(), 3u);
    TapWord(0, 1);
    Accept();
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 4);
    EXPECT_EQ(Score(), 4);
    EXPECT_EQ(app.screens->turn.scores[0]->GetText(), "4");  // at once, without a count
    EXPECT_EQ(std::count(app.played.begin(), app.played.end(), "scores"), 0);
}

TEST_F(ReviewTest, MarkingTheMissingWordsOfTheLastCardAddsThem) {
    app.screens->review.carousel->SetScrollPosition(2.0f);
    app.Run(0.05f);
    for (int slot : {2, 3, 4}) TapWord(2, slot);
    EXPECT_EQ(Items(), 3u);
    Accept();
    EXPECT_EQ(Score(), 15);
    // A second acceptance of the same round changes nothing more.
    Game::instance->ScoreChanged(CardsRefactoringCarouselView::CountedScore(*Game::instance));
    EXPECT_EQ(Score(), 15);
}

TEST_F(ReviewTest, TheCentredCardIsPlainItsNeighboursSmallShadedAndTilted) {
    app.screens->review.carousel->SetScrollPosition(1.0f);
    app.Run(0.05f);
    const RefactoredCard& centre = Cell(1);
    EXPECT_FLOAT_EQ(centre.GetNode().LocalScale().x, 1.0f);
    EXPECT_FALSE(centre._darkImage->ActiveSelf());
    EXPECT_FLOAT_EQ(centre.GetNode().LocalEulerAngles().z, 0.0f);
    for (int side : {0, 2}) {
        const RefactoredCard& cell = Cell(side);
        EXPECT_FLOAT_EQ(cell.GetNode().LocalScale().x, RefactoredCard::SIDE_SCALE) << side;
        EXPECT_TRUE(cell._darkImage->ActiveSelf()) << side;
        EXPECT_FLOAT_EQ(cell.GetNode().LocalEulerAngles().z, -RefactoredCard::TILT_DEGREES) << side;  // moved left
    }
    // The shading takes the touch: a word of a card at the side is not toggled by accident.
    const bool before = Cell(0)._currentWords[0]->IsGuessed();
    app.Tap(Cell(0)._wordButtons[0]->GetNode());
    EXPECT_EQ(Cell(0)._currentWords[0]->IsGuessed(), before);
}

TEST_F(ReviewTest, TheSwipeSoundPlaysOnceACardSettlesAfterADragNeverAfterAToggle) {
    const Node& carousel = app.screens->review.carousel->GetNode();
    const Vec2 from = carousel.GetWindowQuad().At(0.5f, 0.5f);
    app.played.clear();
    app.scene.Input().Post(InputEvent::Down(from));
    app.scene.Step(MatchFixture::FRAME);
    for (int i = 1; i <= 10; ++i) {
        app.scene.Input().Post(InputEvent::Move({from.x - 22.0f * static_cast<float>(i), from.y}));
        app.scene.Step(MatchFixture::FRAME);
    }
    EXPECT_EQ(Swipes(), 0);  // not while the finger is on it
    app.scene.Input().Post(InputEvent::Up({from.x - 220.0f, from.y}));
    app.Run(1.0f);
    EXPECT_EQ(app.screens->review.carousel->ActiveIndex(), 1);
    EXPECT_EQ(Swipes(), 1);
    app.Run(1.0f);
    TapWord(1, 0);
    app.Run(0.5f);
    EXPECT_EQ(Swipes(), 1);
}

TEST_F(ReviewTest, BackFromTheReviewAcceptsToo) {
    TapWord(0, 0);
    app.Press(Key::Escape);
    app.Run(0.1f);
    EXPECT_FALSE(app.screens->review.root->ActiveInHierarchy());
    EXPECT_EQ(Score(), 4);
    EXPECT_TRUE(Game::CardsAreRefactored());
}

TEST_F(ReviewTest, AGuessedWordIsWrittenInTheColourThatReadsOnItsMark) {
    const HistoryCard& card = Game::instance->GetRoundCards()[0];
    ASSERT_NE(card._selectedTextColor, card._textColor);
    EXPECT_EQ(Cell(0)._words[0]->GetColor(), card._selectedTextColor);
    TapWord(0, 0);  // the mark taken off
    EXPECT_EQ(Cell(0)._words[0]->GetColor(), card._textColor);
}

TEST_F(ReviewTest, ATouchOnAnEmptySlotDoesNothing) {
    RefactoredCard& cell = Cell(0);
    CardWords words = cell._currentWords;
    words[3] = nullptr;  // a blank line of the card file
    cell.UpdateContent(CardData(HistoryCard(words, "", Color::White(), Color::White(), Color::White(), Color::White())));
    EXPECT_EQ(cell._words[3]->GetText(), "");
    app.played.clear();
    cell.WordClicked(3);
    cell.WordClicked(9);
    app.Run(0.05f);
    EXPECT_TRUE(app.played.empty());
}

}  // namespace
}  // namespace wp
