// The round controller frame by frame: turns, dealing from the batches, the end of a round by
// time out or by leaving, its analytics, and cards whose files are broken.

#include "round/RoundFixture.h"

#include "model/Team.h"
#include "model/Word.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "round/Card.h"
#include "round/CardsAnimations.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "round/WordGraphic.h"
#include "model/AnalyticsEvents.h"

#include <gmock/gmock.h>

namespace wp::roundtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Adds what these tests repeat: playing a round to its close, naming the files a batch should
// load, and cutting the analytics record after a given event.
class GameplayControllerTest : public RoundFixture {
protected:
    // Lets the countdown run out and the round screen close.
    void RunOut() {
        RunUntilRemaining(0.0f);
        Step(1);  // the frame after reaching zero ends the round
        // The screen stays up while the time-up sound lasts, so its length is stepped in frames.
        // The cast drops a fraction of a frame; the two extra frames cover that and the closing
        // itself.
        Step(static_cast<int>(GameplayController::TIME_IS_UP_SOUND_SECONDS / kDt) + 2);
    }
    // The card paths of a batch, in batch order.
    static std::vector<std::string> Paths(const Game::LevelsBatch& batch, std::size_t from, std::size_t to) {
        // The range is half open, and the batch's two lists run in parallel: card number in
        // `first`, theme at the same index in `second`. Number 7 of LAW becomes "Cards/law/7", the
        // form in which FakeCards records its loads.
        std::vector<std::string> paths;
        for (std::size_t i = from; i < to; ++i) {
            std::string name(CardPackageTypeName(batch.second[i]->GetPackageType()));
            // The cast to unsigned char is needed because tolower is undefined for negative char
            // values.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            paths.push_back("Cards/" + name + "/" + std::to_string(batch.first[i]));
        }
        return paths;
    }
    std::vector<Event> EventsAfter(std::string_view name) const {
        // Searches from the front, so with several rounds in one test the cut falls after the
        // first event of that name. A name that was not logged gives an empty list, as does one
        // logged last.
        for (std::size_t i = 0; i < analytics.events.size(); ++i)
            if (analytics.events[i].name == name) return {analytics.events.begin() + static_cast<long>(i) + 1, analytics.events.end()};
        return {};
    }
};

TEST_F(GameplayControllerTest, FirstRoundKeepsTheFirstTeamAndTheNextRoundPassesTheTurn) {
    NewMatch();
    StartRound();
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetName(), "A");
    EXPECT_FALSE(turnScreen->ActiveSelf());
    RunOut();
    EXPECT_FALSE(roundScreen->ActiveSelf());
    EXPECT_TRUE(turnScreen->ActiveSelf());
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetName(), "A");  // the turn passes when a round begins

    StartRound();
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetName(), "B");
}

TEST_F(GameplayControllerTest, FiveFinishedCardsAreDealtFromTwoBatchesInOrder) {
    NewMatch({CardPackageType::BASE, CardPackageType::LAW});
    StartRound();
    // A copy, because the controller puts the next batch in the same field once this one is used
    // up.
    const Game::LevelsBatch first = controller->_arrayOfShuffledLevels;
    EXPECT_TRUE(log.Contains("Index__ = 6"));
    // Three cards are dealt at the start and one after each finished card, so five finishes load 3
    // + 5 = 8 files: six from the first batch and two from the next.
    for (int card = 0; card < 5; ++card) {
        FinishTopCard();
        FinishAnimation();
    }
    const Game::LevelsBatch secondBatch = controller->_arrayOfShuffledLevels;
    std::vector<std::string> expected = Paths(first, 0, 6);
    for (const auto& path : Paths(secondBatch, 0, 2)) expected.push_back(path);
    EXPECT_THAT(cards.loaded, ElementsAreArray(expected));

    MarkTopCard(1);
    const std::vector<std::string> lastTop = Shown(*top);
    RunOut();
    const auto& roundCards = Game::instance->GetRoundCards();
    // The unfinished card on top is recorded at time out beside the five finished ones.
    ASSERT_EQ(roundCards.size(), 6u);
    EXPECT_EQ(roundCards[5]._words[0]->GetWord(), lastTop[0]);
    // Five cards of five words make 25, and the single word marked on the sixth makes 26.
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 26);
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetScore(), 26);
}

TEST_F(GameplayControllerTest, TimeOutRecordsTheTopCardWithItsMarkedWords) {
    NewMatch();
    StartRound();
    const std::vector<std::string> topWords = Shown(*top);
    MarkTopCard(2);
    RunOut();
    const auto& roundCards = Game::instance->GetRoundCards();
    ASSERT_EQ(roundCards.size(), 1u);
    EXPECT_EQ(roundCards[0]._words[0]->GetWord(), topWords[0]);
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 2);
    EXPECT_EQ(timeIsUp->plays, 1);
    EXPECT_TRUE(log.Contains("Time has run out!"));
}

TEST_F(GameplayControllerTest, TouchesEndWithTheTimeAndTheCloseWaitsForTheTimeUpSound) {
    NewMatch();
    StartRound();
    RunUntilRemaining(0.0f);
    Step(1);
    top->_words[0]->OnSelect();
    EXPECT_FALSE(top->_words[0]->IsGuessed());
    // The two steps bracket the wait: after 1.8 s the screen must still be up, and 0.2 s more must
    // close it. A change to TIME_IS_UP_SOUND_SECONDS has to keep to that window or change these
    // numbers.
    Step(static_cast<int>(1.8f / kDt));
    EXPECT_TRUE(roundScreen->ActiveSelf());
    Step(static_cast<int>(0.2f / kDt));
    EXPECT_FALSE(roundScreen->ActiveSelf());
}

TEST_F(GameplayControllerTest, LeavingThroughTheDialogRecordsTheTopCardAndStopsTheSounds) {
    NewMatch();
    StartRound();
    MarkTopCard(1);
    RunUntilRemaining(3.0f);
    // Without this check, the later one that the sound has stopped would also pass if it had never
    // started.
    ASSERT_TRUE(lowTimer->IsPlaying());
    timeIsUp->playing = true;  // still sounding from an earlier round's end

    // The dialog's yes, reached without the leave button's pause.
    controller->YesButtonClickedFromDialog();
    // The sounds stop inside the call, while the screen and the recording of the card wait for the
    // next frame.
    EXPECT_FALSE(lowTimer->IsPlaying());
    EXPECT_FALSE(timeIsUp->IsPlaying());
    EXPECT_TRUE(roundScreen->ActiveSelf());
    Step(1);
    EXPECT_FALSE(roundScreen->ActiveSelf());
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_TRUE(turnScreen->ActiveSelf());
    ASSERT_EQ(Game::instance->GetRoundCards().size(), 1u);
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 1);
}

TEST_F(GameplayControllerTest, TheLeaveButtonPausesAndNoResumes) {
    NewMatch();
    StartRound();
    Step(60);
    controller->LeaveButtonClicked();
    EXPECT_TRUE(dialog->ActiveSelf());
    EXPECT_FALSE(timer->IsRunning());
    const float left = timer->GetRemainingTime();
    Step(60);
    // Exact equality on purpose: a paused clock may not lose even a fraction of a frame.
    EXPECT_EQ(timer->GetRemainingTime(), left);
    controller->NoButtonClickedFromDialog();
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_TRUE(timer->IsRunning());
    Step(30);
    EXPECT_LT(timer->GetRemainingTime(), left);
    EXPECT_TRUE(cardNodes[0]->ActiveSelf());
}

TEST_F(GameplayControllerTest, NoWhileTheCardIsStillClosingResumesOnceItHasClosed) {
    NewMatch();
    StartRound();
    Step(60);
    controller->LeaveButtonClicked();
    const float left = timer->GetRemainingTime();
    // The fixture's closing animation takes 0.3 s, about 18 frames, so after 5 the card is still
    // turning. The no is remembered and the clock starts again only after the turn.
    Step(5);
    controller->NoButtonClickedFromDialog();
    EXPECT_FALSE(timer->IsRunning());
    Step(30);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_LT(timer->GetRemainingTime(), left);
    // Time for the card to open again, after which the playable card has replaced the closed one.
    Step(30);
    EXPECT_TRUE(cardNodes[0]->ActiveSelf());
    EXPECT_FALSE(closedCard->ActiveSelf());
}

TEST_F(GameplayControllerTest, TheDialogKeepsAPauseThePlayerMadeAndPausesOnceTheCardHasTurned) {
    NewMatch();
    StartRound();
    Step(10);
    timer->PauseTimer(true);
    Step(30);
    controller->LeaveButtonClicked();
    controller->NoButtonClickedFromDialog();
    // The dialog undoes only a pause of its own. This one was made before it opened, so answering
    // no leaves the clock stopped.
    EXPECT_FALSE(timer->IsRunning());

    // Resumed by the player, and the dialog opened while the card is still opening.
    timer->PauseTimer(false);
    Step(2);
    controller->LeaveButtonClicked();
    EXPECT_TRUE(timer->IsRunning());  // refused while the card turns...
    Step(30);
    EXPECT_FALSE(timer->IsRunning());  // ...and carried out after
    EXPECT_TRUE(dialog->ActiveSelf());
}

TEST_F(GameplayControllerTest, TheLeaveDialogDoesNotOpenOnceTheRoundIsOver) {
    NewMatch();
    StartRound();
    RunUntilRemaining(0.0f);
    Step(1);
    controller->LeaveButtonClicked();
    EXPECT_FALSE(dialog->ActiveSelf());
    controller->YesButtonClickedFromDialog();  // reached anyway: the card is not recorded again
    // One frame is enough here: a yes closes the round without waiting for the rest of the time-up
    // sound.
    Step(1);
    EXPECT_FALSE(roundScreen->ActiveSelf());
    EXPECT_EQ(Game::instance->GetRoundCards().size(), 1u);
    // Long enough for the time-up sound to have ended, so a close still pending from the time out
    // would have run by now and logged the round a second time.
    Step(200);
    int completed = 0;
    for (const auto& e : analytics.events) completed += e.name == AnalyticsEvents::ROUND_COMPLETED;
    EXPECT_EQ(completed, 1);
}

TEST_F(GameplayControllerTest, ARoundLeftWhileTheCountRanOutHasNoTimeUp) {
    NewMatch();
    StartRound();
    RunUntilRemaining(10.0f);
    timer->PauseTimer(true);
    Step(30);
    // Resumed with less than the card's turn left, then leave: the dialog's pause waits for the
    // turn, and the count reaches 0 with the dialog open.
    timer->_timeRemaining = 0.2f;
    timer->PauseTimer(false);
    Step(2);
    controller->LeaveButtonClicked();
    while (timer->GetRemainingTime() > 0.0f) Step(1);
    ASSERT_TRUE(dialog->ActiveSelf());
    // The count is at 0, but a round ends by time only on the following frame. The yes falls
    // between the two and has to win, so that the round counts as left and not as timed out.
    controller->YesButtonClickedFromDialog();
    // Only lines written after the yes matter to the check below.
    log.lines.clear();
    Step(40);
    EXPECT_FALSE(roundScreen->ActiveSelf());
    EXPECT_EQ(timeIsUp->plays, 0);
    EXPECT_FALSE(log.Contains("Time has run out!"));
    EXPECT_FALSE(timer->RanOut());
    EXPECT_EQ(Game::instance->GetRoundCards().size(), 1u);
}

TEST_F(GameplayControllerTest, TimeRunningOutUnderTheLeaveDialogEndsTheRoundAndClosesTheDialog) {
    NewMatch();
    StartRound();
    // Less than the card's turn takes, so after the resume the count reaches 0 before the dialog's
    // delayed pause can take hold.
    timer->_timeRemaining = 0.2f;
    timer->PauseTimer(true);
    Step(30);
    timer->PauseTimer(false);
    Step(2);
    controller->LeaveButtonClicked();
    while (timer->IsRunning()) Step(1);
    // The loop above would also stop at a pause; this tells the two apart.
    EXPECT_TRUE(timer->RanOut());
    EXPECT_EQ(timeIsUp->plays, 1);
    EXPECT_FALSE(dialog->ActiveSelf()) << "the time-up moment is not hidden behind a dead question";
    Step(static_cast<int>(GameplayController::TIME_IS_UP_SOUND_SECONDS / kDt) + 2);
    EXPECT_FALSE(roundScreen->ActiveSelf());
}

TEST_F(GameplayControllerTest, TheEndOfARoundIsLoggedCardByCardAndWordByWord) {
    NewMatch();
    StartRound();
    // The start is the last event so far, so what EventsAfter returns is everything the round logs
    // later. Guesses made during play must therefore add nothing until the end.
    ASSERT_EQ(analytics.events.back().name, AnalyticsEvents::ROUND_STARTED);
    const std::vector<std::string> a = Shown(*top);
    FinishTopCard();
    FinishAnimation();
    const std::vector<std::string> b = Shown(*top);
    top->_words[1]->OnSelect();
    top->_words[3]->OnSelect();
    RunOut();

    // Five words of the finished card and two of the card on top make 7. The total comes first,
    // then the cards in the order played, with each guess directly after its word.
    std::vector<Event> expected{{"round_completed", "", ""}, {"words_guessed_count", "words_count", "7"}};
    for (const auto& w : a) {
        expected.push_back({"word_shown", "word", w});
        expected.push_back({"word_guessed", "word", w});
    }
    for (std::size_t i = 0; i < b.size(); ++i) {
        expected.push_back({"word_shown", "word", b[i]});
        if (i == 1 || i == 3) expected.push_back({"word_guessed", "word", b[i]});
    }
    EXPECT_THAT(EventsAfter(AnalyticsEvents::ROUND_STARTED), ElementsAreArray(expected));
}

TEST_F(GameplayControllerTest, ARoundWithoutGuessesLogsZeroAndEveryWordShown) {
    NewMatch();
    StartRound();
    const std::vector<std::string> words = Shown(*top);
    RunOut();
    std::vector<Event> expected{{"round_completed", "", ""}, {"words_guessed_count", "words_count", "0"}};
    // Only the top card's words count as shown, although the two cards below it are loaded as
    // well.
    for (const auto& w : words) expected.push_back({"word_shown", "word", w});
    EXPECT_THAT(EventsAfter(AnalyticsEvents::ROUND_STARTED), ElementsAreArray(expected));
}

TEST_F(GameplayControllerTest, TimeRunningOutDuringTheNextCardAnimationCountsTheFinishedCardOnce) {
    NewMatch();
    StartRound();
    // Leaves about 12 frames, fewer than the stack needs to advance, so the count ends in the
    // middle of the animation.
    RunUntilRemaining(0.2f);
    const std::vector<std::string> finished = Shown(*top);
    FinishTopCard();
    ASSERT_TRUE(animations->IsAnimating());
    RunOut();
    const auto& roundCards = Game::instance->GetRoundCards();
    ASSERT_EQ(roundCards.size(), 1u);  // the finished card, not again, and not the unseen one
    // Places without a word are skipped, as Shown does, so that the two lists can be compared
    // directly.
    std::vector<std::string> recorded;
    for (const auto& word : roundCards[0]._words)
        if (word) recorded.push_back(word->GetWord());
    EXPECT_EQ(recorded, finished);
    // Counting the finished card again at time out would give 10.
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 5);
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetScore(), 5);
}

TEST_F(GameplayControllerTest, ARoundLeftDuringTheNextCardAnimationLeavesTheNextRoundWhole) {
    NewMatch();
    StartRound();
    // The resting places are taken before anything moves; the next round must start from exactly
    // these.
    Vec3 at[4], scale[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = cardNodes[i]->Position();
        scale[i] = cardNodes[i]->LocalScale();
    }
    FinishTopCard();
    Step(12);  // the cards are moving
    ASSERT_TRUE(animations->IsAnimating());
    // Proves that the animation really displaced the cards, as otherwise the comparison after the
    // restart would show nothing.
    ASSERT_NE(cardNodes[0]->Position(), at[0]);
    controller->LeaveButtonClicked();
    controller->YesButtonClickedFromDialog();
    Step(1);
    ASSERT_FALSE(roundScreen->ActiveSelf());
    EXPECT_EQ(Game::instance->GetRoundCards().size(), 1u);

    // Drops the first round's loads, so that the list holds just the three cards dealt to the
    // second.
    cards.loaded.clear();
    StartRound();
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetName(), "B");
    EXPECT_THAT(cards.loaded, ElementsAreArray(Paths(controller->_arrayOfShuffledLevels, 0, 3)));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cardNodes[i]->Position(), at[i]) << i;
        EXPECT_EQ(cardNodes[i]->LocalScale(), scale[i]) << i;
    }
    EXPECT_EQ(cardNodes[0]->LocalEulerAngles().z, 0.0f);
    // The stack is shaded by depth: clear on top, then 0.15 and 0.3. An animation cut short must
    // not leave its half-blended values behind.
    EXPECT_EQ(top->_topDarkBg->GetColor().a, 0.0f);
    EXPECT_EQ(second->_topDarkBg->GetColor().a, 0.15f);
    EXPECT_EQ(third->_topDarkBg->GetColor().a, 0.3f);
    const std::vector<std::string> dealt = Shown(*top);
    Step(60);  // nothing of the last round is left to advance the stack
    EXPECT_EQ(Shown(*top), dealt);
    // Only the top card takes touches, and that must hold again after the interrupted advance.
    second->_words[0]->OnSelect();
    EXPECT_FALSE(second->_words[0]->IsGuessed());

    FinishTopCard();
    FinishAnimation();
    // The list of cards starts afresh with each round, so this is team B's one finished card, and
    // the 5 points are B's own.
    EXPECT_EQ(Game::instance->GetRoundCards().size(), 1u);
    EXPECT_EQ(Game::instance->GetCurrTeam()->GetScore(), 5);
    EXPECT_NE(Shown(*top), dealt);
}

TEST_F(GameplayControllerTest, TheStackAdvancedAfterTheEndStaysUntouchable) {
    NewMatch();
    StartRound();
    RunUntilRemaining(0.1f);
    FinishTopCard();
    RunUntilRemaining(0.0f);
    Step(1);
    FinishAnimation();
    // The screen is still waiting for the time-up sound here; on a closed screen the touch below
    // would prove nothing.
    ASSERT_TRUE(roundScreen->ActiveSelf());
    // The card that moved up after the end would normally become touchable once the animation
    // finishes.
    top->_words[0]->OnSelect();
    EXPECT_FALSE(top->_words[0]->IsGuessed());
}

TEST_F(GameplayControllerTest, BrokenCardFilesArePassedOverForTheNextCard) {
    // Odd cards are missing, empty or blank; only even cards can be dealt.
    for (int n = 1; n <= 20; n += 2) {
        const std::string path = "Cards/base/" + std::to_string(n);
        // The remainder spreads the three kinds of damage over the odd numbers: 3 is missing, 1 is
        // empty and 5 holds only line breaks.
        if (n % 3 == 0)
            cards.overrides[path] = std::nullopt;
        else if (n % 3 == 1)
            cards.overrides[path] = "";
        else
            cards.overrides[path] = "\n\n";
    }
    NewMatch();
    StartRound();
    // The three first cards and eight more make 11, while the theme has ten good ones, so dealing
    // must also keep skipping broken files when cards come round again.
    for (int card = 0; card < 8; ++card) {
        for (const Card* c : {top, second, third}) {
            ASSERT_EQ(Shown(*c).size(), 5u);
            EXPECT_EQ(Shown(*c)[0].find("base"), 0u);
            // Words are built from the path, such as "base14a": dropping four characters leaves
            // "14a", and stoi stops at the letter, giving 14.
            const int n = std::stoi(Shown(*c)[0].substr(4));
            EXPECT_EQ(n % 2, 0) << Shown(*c)[0];
        }
        FinishTopCard();
        FinishAnimation();
    }
    EXPECT_TRUE(log.Contains("has no words; the next card of the batch is dealt"));
}

TEST_F(GameplayControllerTest, AThemeWithNoReadableCardDoesNotHangTheRound) {
    for (int n = 1; n <= 20; ++n) cards.overrides["Cards/base/" + std::to_string(n)] = std::nullopt;
    NewMatch();
    StartRound();
    // The search for a usable card has to give up with a message rather than go through the theme
    // for ever. The round then runs on with an empty stack until its time is up.
    EXPECT_TRUE(log.Contains("no readable card to deal"));
    EXPECT_TRUE(Shown(*top).empty());
    RunOut();
    EXPECT_FALSE(roundScreen->ActiveSelf());
}

TEST_F(GameplayControllerTest, ACardWithBlankLinesShowsItsWordsAndIsFinishedByThem) {
    // The same text goes to every card, so the shuffle cannot change the outcome.
    for (int n = 1; n <= 20; ++n) cards.overrides["Cards/base/" + std::to_string(n)] = "one\n\nthree\n";
    NewMatch();
    StartRound();
    EXPECT_THAT(Shown(*top), ElementsAre("one", "three"));
    // Numbers follow the words kept, not the lines of the file: "three" is on the third line but
    // is the second word.
    EXPECT_EQ(top->_words[1]->_word, "2. three");
    for (std::size_t i = 2; i < 5; ++i) EXPECT_FALSE(top->_words[i]->GetNode().ActiveSelf());
    top->_words[0]->OnSelect();
    top->_words[1]->OnSelect();
    // The card is complete once its two words are guessed; the three hidden places are not waited
    // for.
    EXPECT_TRUE(animations->IsAnimating());
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 2);
}

TEST_F(GameplayControllerTest, ACardWithMoreWordsThanPlacesShowsTheFirstFive) {
    for (int n = 1; n <= 20; ++n) cards.overrides["Cards/base/" + std::to_string(n)] = "1\n2\n3\n4\n5\n6\n7";
    NewMatch();
    StartRound();
    EXPECT_THAT(Shown(*top), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_TRUE(log.Contains("7 words for 5 word places"));
    // Five guesses finish the card, so the two surplus words neither block it nor score.
    FinishTopCard();
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 5);
}

}  // namespace
}  // namespace wp::roundtest
