// The countdown frame by frame: the number, the ring and its warning colour, the warning sound's
// window, pause and resume with the closed card, and the dialogs that pause it.

#include "round/RoundFixture.h"

#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "round/Card.h"
#include "round/GameplayController.h"
#include "round/Timer.h"

namespace wp::roundtest {
namespace {

// Drives the round's countdown frame by frame against recording doubles and checks what the player
// would see and hear. SetUp starts a LAW round before each test, so a test begins with a full
// 60-second clock and a purple closed card. A test then lets frames of kDt run or uses StepFrom to
// put the clock at a chosen value, and reads the number, the ring, the nodes and the sound
// counters. The closed card's turn lasts many frames and a pause or resume press during it is
// refused, so the tests step past the turn before they press again.
class TimerTest : public RoundFixture {
protected:
    void SetUp() override {
        NewMatch({CardPackageType::LAW});
        StartRound();
    }
    // Puts `seconds` on the clock and steps one frame of `dt` (powers of two keep it exact).
    void StepFrom(float seconds, float dt) {
        // The frame takes dt off this value before the test looks, so the state checked belongs to
        // `seconds` minus dt: StepFrom(5.25f, 0.25f) leaves exactly 5.
        timer->_timeRemaining = seconds;
        scene.Step(dt);
    }
    const std::string& ClosedState() const { return closedCard->GetComponent<AnimationPlayer>()->CurrentState(); }
    const std::string& ClosedPicture() const { return closedCard->GetComponent<Image>()->Sprite(); }
};

TEST_F(TimerTest, TheNumberShowsTheWholeSecondsLeftPlusOne) {
    Step(1);
    EXPECT_EQ(Number(), "60");
    EXPECT_NEAR(circle->FillAmount(), (60.0f - kDt) / 60.0f, 1e-5f);
    struct Case { float left; const char* shown; };
    // The number is the whole part plus one, so 30.5 gives 30 + 1 = 31 and 0.4 gives 1. Zero and
    // below are the exception: they show 0, not 1.
    for (Case c : {Case{59.98f, "60"}, Case{30.5f, "31"}, Case{0.4f, "1"}, Case{0.0f, "0"}, Case{-0.01f, "0"}}) {
        timer->_timeRemaining = c.left;
        timer->DisplayTime();
        EXPECT_EQ(Number(), c.shown) << c.left;
    }
}

// Reaching zero and ending the round are two separate frames, so the player gets to see the 0
// before the round closes.
TEST_F(TimerTest, AFrameThatReachesOrPassesZeroShowsZeroAndTheNextFrameEndsTheRound) {
    struct Case { float left, dt; };
    int ends = 0;
    // The three steps land on zero exactly, pass it by 0.25 s and pass it by 29.75 s. The time
    // left is held at 0 in each case, so a very long frame cannot show a negative number or ring.
    for (Case c : {Case{0.25f, 0.25f}, Case{0.25f, 0.5f}, Case{0.25f, 30.0f}}) {
        controller->StartLevel();
        StepFrom(c.left, c.dt);
        EXPECT_EQ(timer->GetRemainingTime(), 0.0f) << c.dt;
        EXPECT_EQ(Number(), "0");
        EXPECT_EQ(circle->FillAmount(), 0.0f);
        EXPECT_TRUE(timer->IsRunning()) << "the end comes on the frame after";
        timer->PauseTimer(true);
        EXPECT_FALSE(closedCard->ActiveSelf()) << "no pause with no time left";
        scene.Step(c.dt);
        EXPECT_FALSE(timer->IsRunning());
        // The effect's counter runs on through the three rounds, so the expected count grows by
        // one each time. One more play would mean that a round ended twice.
        EXPECT_EQ(timeIsUp->plays, ++ends);
        // The size stays 1 in the second and third rounds too, because StartLevel begins a new
        // list of round cards.
        EXPECT_EQ(Game::instance->GetRoundCards().size(), 1u);
    }
}

TEST_F(TimerTest, PausingAt30AndAHalfKeeps31AndClosesTheCardInTheThemesColour) {
    // 30.75 - 0.25 is exact in binary, which lets the test compare the paused time with 30.5 by
    // plain equality further down.
    StepFrom(30.5f + 0.25f, 0.25f);
    ASSERT_EQ(Number(), "31");
    timer->PauseTimer(true);
    EXPECT_EQ(ClosedState(), "1_animation_purple");
    EXPECT_EQ(ClosedPicture(), "pictures/closed_card/purple.svg");
    EXPECT_TRUE(closedCard->ActiveSelf());
    EXPECT_FALSE(cardNodes[0]->ActiveSelf());
    EXPECT_FALSE(pauseButton->ActiveSelf());
    EXPECT_TRUE(playButton->ActiveSelf());
    // Two seconds of frames, well past the card's turn, show that the clock stands still for the
    // whole pause and not just while the card moves.
    Step(120);
    EXPECT_EQ(timer->GetRemainingTime(), 30.5f);
    EXPECT_EQ(Number(), "31");
    EXPECT_TRUE(closedCard->ActiveSelf());  // the card stays closed while paused

    timer->PauseTimer(false);
    EXPECT_EQ(ClosedState(), "4_animation_purple");
    EXPECT_TRUE(pauseButton->ActiveSelf());
    EXPECT_FALSE(playButton->ActiveSelf());
    // The cast drops a part frame, so one frame is added to be sure that the turn has ended.
    Step(static_cast<int>(Timer::CLOSED_CARD_SECONDS / kDt) + 1);
    EXPECT_TRUE(cardNodes[0]->ActiveSelf());
    EXPECT_FALSE(closedCard->ActiveSelf());
    EXPECT_LT(timer->GetRemainingTime(), 30.5f);
    // One swipe belongs to the pause and one to the resume.
    EXPECT_EQ(swipe->plays, 2);
}

// The card's own animation must stay on until the closed card has finished turning. The two steps
// bracket that moment: still on two frames before the end, off one frame after it.
TEST_F(TimerTest, OnceTheCardHasTurnedItsOwnAnimationIsOffAndItIsSetUpright) {
    auto& own = cardNodes[0]->AddComponent<AnimationPlayer>();
    cardNodes[0]->SetLocalEulerAngles({-30.0f, 20.0f, -15.0f});
    timer->PauseTimer(true);
    Step(static_cast<int>(Timer::CLOSED_CARD_SECONDS / kDt) - 2);
    EXPECT_TRUE(own.IsEnabled());
    Step(3);
    EXPECT_FALSE(own.IsEnabled());
    const Vec3 euler = cardNodes[0]->LocalEulerAngles();
    // Only the turn about y is cleared. The x and z tilts are kept and read back in 0..360, so -30
    // becomes 330 and -15 becomes 345.
    EXPECT_NEAR(euler.x, 330.0f, 1e-3f);
    EXPECT_EQ(euler.y, 0.0f);
    EXPECT_NEAR(euler.z, 345.0f, 1e-3f);
    EXPECT_FALSE(cardNodes[0]->ActiveSelf()) << "paused: the card stays behind the closed one";
}

TEST_F(TimerTest, EveryThemeHasItsClosingAndOpeningState) {
    struct Case { CardPackageType type; const char* closing; const char* opening; const char* picture; };
    const Case cases[] = {
        {CardPackageType::BASE, "1_animation", "4_animation", "pictures/closed_card/default.svg"},
        {CardPackageType::DIFFICULT, "1_animation", "4_animation", "pictures/closed_card/default.svg"},
        {CardPackageType::LAW, "1_animation_purple", "4_animation_purple", "pictures/closed_card/purple.svg"},
        {CardPackageType::MED, "1_animation_blue", "4_animation_blue", "pictures/closed_card/blue.svg"},
        {CardPackageType::FINANCE, "1_animation_green", "4_animation_green", "pictures/closed_card/green.svg"},
        {CardPackageType::SPORT, "1_animation_blue_dark", "4_animation_blue_dark", "pictures/closed_card/blue_dark.svg"},
    };
    for (const Case& c : cases) {
        // The words stay the same and only the theme changes, since the pause takes the closed
        // card's look from the top card's theme. BASE and DIFFICULT share the default picture and
        // the states without a suffix.
        top->SetWords(top->GetWords(), Theme(c.type));
        timer->PauseTimer(true);
        EXPECT_EQ(ClosedState(), c.closing);
        EXPECT_EQ(ClosedPicture(), c.picture);
        // These frames let the turn finish. Without them the next call would be refused and the
        // old state would still be showing.
        Step(20);
        timer->PauseTimer(false);
        EXPECT_EQ(ClosedState(), c.opening);
        EXPECT_EQ(ClosedPicture(), c.picture);
        Step(20);
    }
}

TEST_F(TimerTest, TwoPausePressesWithinTheCardsTurnActOnce) {
    Step(10);
    timer->PauseTimer(true);
    Step(static_cast<int>(0.25f / kDt));
    timer->PauseTimer(true);
    timer->PauseTimer(false);  // a play press while the card turns is refused too
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(swipe->plays, 1);
    // Together with the earlier frames this passes the end of the turn, so the same resume press
    // that was refused above is now accepted.
    Step(10);
    timer->PauseTimer(false);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(swipe->plays, 2);
}

TEST_F(TimerTest, PauseAndResumeAreIgnoredWithNoTimeLeft) {
    // This stops on the frame that shows 0, before the frame that ends the round, so the presses
    // meet a round that is still running but has no time left.
    RunUntilRemaining(0.0f);
    timer->PauseTimer(true);
    EXPECT_FALSE(closedCard->ActiveSelf());
    EXPECT_TRUE(pauseButton->ActiveSelf());
    timer->PauseTimer(false);
    EXPECT_EQ(swipe->plays, 0);
}

// The limit includes 5 itself: 5.25 left keeps the normal colours and 5 left changes them. Steps
// of 0.25 hit both values without rounding.
TEST_F(TimerTest, TheWarningColourStartsExactlyAtFiveSecondsLeft) {
    StepFrom(5.5f, 0.25f);  // 5.25 left
    EXPECT_EQ(number->GetColor(), Color::White());
    EXPECT_EQ(secondsLabel->GetColor(), Color::White());
    EXPECT_EQ(circle->GetColor(), kNormal);
    StepFrom(5.25f, 0.25f);  // 5 left
    EXPECT_EQ(number->GetColor(), kLow);
    EXPECT_EQ(secondsLabel->GetColor(), kLow);
    EXPECT_EQ(circle->GetColor(), kLow);
    StepFrom(30.0f, 0.25f);  // the colour stays until the next round
    EXPECT_EQ(circle->GetColor(), kLow);
    controller->StartLevel();
    EXPECT_EQ(circle->GetColor(), kNormal);
    EXPECT_EQ(number->GetColor(), Color::White());
}

TEST_F(TimerTest, TheWarningSoundStartsOnlyAboveTwoAndAtMostFiveSecondsLeft) {
    struct Case { float leftAfterStep; bool sounds; };
    for (Case c : {Case{5.25f, false}, Case{5.0f, true}, Case{3.5f, true}, Case{2.25f, true}, Case{2.0f, false},
                   Case{0.5f, false}}) {
        // The fake effect goes on playing until it is paused or stopped, and a playing warning is
        // not started again. Both fields are cleared so that a start in one case cannot hide or
        // imitate a start in the next.
        lowTimer->playing = false;
        lowTimer->plays = 0;
        StepFrom(c.leftAfterStep + 0.25f, 0.25f);
        EXPECT_EQ(lowTimer->plays > 0, c.sounds) << c.leftAfterStep;
    }
    // Started once, it plays through rather than restarting every frame.
    lowTimer->playing = false;
    lowTimer->plays = 0;
    StepFrom(4.0f, kDt);
    Step(10);
    EXPECT_EQ(lowTimer->plays, 1);
}

TEST_F(TimerTest, PausingInTheLastSecondsPausesTheWarningAndResumingRestartsIt) {
    StepFrom(4.2f + 0.25f, 0.25f);
    ASSERT_TRUE(lowTimer->IsPlaying());
    timer->PauseTimer(true);
    EXPECT_EQ(lowTimer->pauses, 1);
    EXPECT_FALSE(lowTimer->IsPlaying());
    Step(30);
    // The count is taken after the paused frames, so any increase from here on comes from the
    // resume and not from the countdown.
    const int plays = lowTimer->plays;
    timer->PauseTimer(false);
    EXPECT_EQ(lowTimer->plays, plays + 1);

    // Also with 2 s or less left, where the frame step no longer starts it.
    Step(30);
    // This leaves 1.25 s, below the range in which a frame starts the warning, so the second extra
    // play can only come from the resume.
    StepFrom(1.5f, 0.25f);
    timer->PauseTimer(true);
    Step(30);
    timer->PauseTimer(false);
    EXPECT_EQ(lowTimer->plays, plays + 2);
}

TEST_F(TimerTest, SoundsOffStartsNoWarning) {
    soundsOn = false;
    // Just under 4 s left is inside the warning's range, so the silence comes from the sound
    // setting and not from the time.
    StepFrom(4.0f, kDt);
    timer->PauseTimer(true);
    Step(30);
    timer->PauseTimer(false);
    EXPECT_EQ(lowTimer->plays, 0);
    EXPECT_EQ(swipe->plays, 0);
}

TEST_F(TimerTest, TheSettingsAndTheRulesPauseAndResumeAfterTheirDialogCloses) {
    for (bool rules : {false, true}) {
        Step(10);
        if (rules)
            controller->RulesButtonClicked();
        else
            controller->SettingsButtonClicked();
        EXPECT_FALSE(timer->IsRunning());
        Step(60);
        // The two dialogs resume by different calls, but both must wait for the closing dialog:
        // still paused after about 0.15 s, running again by about 0.25 s.
        if (rules)
            timer->PauseTimerWithDelay(false);
        else
            timer->StartRoutine(timer->WaitForDialogsAnim(false));
        Step(static_cast<int>(0.15f / kDt));
        EXPECT_FALSE(timer->IsRunning());
        Step(static_cast<int>(0.1f / kDt));
        EXPECT_TRUE(timer->IsRunning());
        Step(30);
        EXPECT_TRUE(cardNodes[0]->ActiveSelf());
    }
}

TEST_F(TimerTest, ARoundClosedWhileTheCardTurnsLeavesTheNextRoundPausable) {
    Step(10);
    timer->PauseTimer(true);
    // Two frames are far fewer than the turn needs, so the screen closes while presses are still
    // being refused. If the new round kept that state, its pause button would never work, as the
    // routine that would clear it is gone.
    Step(2);
    roundScreen->SetActive(false);  // the routine of the closed card ends half way
    StartRound();
    EXPECT_TRUE(cardNodes[0]->ActiveSelf());
    EXPECT_FALSE(closedCard->ActiveSelf());
    Step(10);
    timer->PauseTimer(true);
    EXPECT_FALSE(timer->IsRunning());
}

}  // namespace
}  // namespace wp::roundtest
