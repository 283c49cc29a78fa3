// The stand-in for the match screens: it plays rounds of the match, and says why when it cannot.

#include "app/QuickRound.h"
#include "model/Game.h"
#include "model/Team.h"
#include "platform/engine/Text.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "roundscreen/RoundFixture.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

using test::RoundFixture;

// The component under test sits on the turn screen of a real round screen, so a click shows and
// hides the same nodes the tests look at. Both raw pointers lead into the scene inside `f` and are
// valid only while the fixture lives.
struct QuickRoundFixture {
    explicit QuickRoundFixture(bool withThemes) {
        scoreLine = &f.turnScreen->CreateChild("Scores")->AddComponent<Text>();
        // Only the list handed to QuickRound is emptied; the pack behind `f` keeps its themes.
        ThemeRecords::Records themes = withThemes ? f.themes : ThemeRecords::Records{};
        quickRound = &f.turnScreen->AddComponent<QuickRound>(f.parts, themes, std::vector<std::string>{"A", "B"},
                                                             scoreLine, "No cards");
        f.scene.Step(RoundFixture::FRAME);
    }
    RoundFixture f{"en", {540, 960}};
    Text* scoreLine = nullptr;
    QuickRound* quickRound = nullptr;
};

TEST(QuickRoundTest, WithoutAThemeThePlayButtonSaysSoAndStartsNothing) {
    QuickRoundFixture q(false);
    EXPECT_EQ(q.scoreLine->GetText(), "No cards");
    // Clearing the line first proves that the click itself writes the message again, since the
    // text was already there after construction.
    q.scoreLine->SetText("");
    q.quickRound->PlayButtonClicked();
    q.f.scene.Step(RoundFixture::FRAME);
    EXPECT_EQ(q.scoreLine->GetText(), "No cards");
    EXPECT_FALSE(q.f.parts.root->ActiveSelf());
    EXPECT_TRUE(q.f.log.Has(LogLevel::Error, "QUICK_ROUND__ no theme to play"));
}

TEST(QuickRoundTest, ThePlayButtonPlaysARoundAndTheTitleShowsTheScoresAfterIt) {
    QuickRoundFixture q(true);
    q.quickRound->PlayButtonClicked();
    q.f.scene.Step(RoundFixture::FRAME);
    EXPECT_TRUE(q.f.parts.root->ActiveInHierarchy());
    EXPECT_FALSE(q.f.turnScreen->ActiveSelf());
    // The three extra seconds cover the time-up moment, after which the round screen closes
    // itself.
    q.f.Run(Timer::TOTAL_SECONDS + 3.0f);
    EXPECT_FALSE(q.f.parts.root->ActiveSelf());
    EXPECT_TRUE(q.f.turnScreen->ActiveSelf());
    // No word was marked, so the finished round adds nothing to either team.
    EXPECT_EQ(q.scoreLine->GetText(), "A: 0   ·   B: 0");
}

}  // namespace
}  // namespace wp
