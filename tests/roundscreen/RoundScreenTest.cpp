// The round screen's elements as built and wired: sizes a player can read and touch, the safe
// area, the ten closed-card states and the controls acting on the round.

#include "app/round/ClosedCardStates.h"
#include "ui/FitInParent.h"
#include "ui/TextFitter.h"
#include "ui/TextGroupFitter.h"
#include "app/round/TimeUpBanner.h"
#include "app/round/TimerRing.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/render/FrameLoop.h"
#include "round/Card.h"
#include "round/ClosedCardSkin.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "round/WordGraphic.h"
#include "support/Contrast.h"
#include "support/LogCapture.h"
#include "roundscreen/RoundFixture.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

using test::RoundFixture;

// The window rectangle of a node, in pixels (top-left origin).
Rect Bounds(const Node& node) { return node.GetWindowQuad().Bounds(); }

// Taps the centre of `node` with the finger.
void Tap(RoundFixture& f, const Node& node) {
    // The press and the release are queued together and handled by one step, so a tap costs a
    // single frame. The centre comes from the node's current window rectangle, so a node that is
    // still moving has to settle before it is tapped.
    const Vec2 at = Bounds(node).Center();
    f.scene.Input().Post(InputEvent::Down(at));
    f.scene.Input().Post(InputEvent::Up(at));
    f.scene.Step(RoundFixture::FRAME);
}

// Sizes are compared in layout units and positions in window pixels, because the insets are given
// in pixels while the smallest touch size must not depend on the display's resolution.
TEST(RoundScreenTest, ControlsAreLargeEnoughToTouchAndStayInTheSafeArea) {
    // A tall phone with a notch at the top and a gesture bar at the bottom.
    const PixelSize size{1080, 2340};
    // With these insets a control must start at y 120 or lower on the display and end at 2280
    // (2340 - 60) at the latest.
    const Insets insets{0, 120, 0, 60};
    RoundFixture f("hy", size, insets);
    f.StartRound();
    const float pxPerUnit = f.scene.PixelsPerLayoutUnit();
    for (Button* button : {f.parts.leaveButton, f.parts.pauseButton, f.parts.settingsButton, f.parts.rulesButton}) {
        const Rect r = Bounds(button->GetNode());
        EXPECT_GE(r.height / pxPerUnit, 140.0f) << button->GetNode().Name();
        EXPECT_GE(r.y, static_cast<float>(insets.top)) << button->GetNode().Name();
        EXPECT_LE(r.y + r.height, static_cast<float>(size.height - insets.bottom)) << button->GetNode().Name();
    }
    const Rect ring = Bounds(f.parts.timer->GetNode());
    EXPECT_GE(ring.y, static_cast<float>(insets.top));
    // `cards[0]` is the top card and `cards[2]` the deepest of the three. Window y grows
    // downwards, so a smaller y means higher on the display.
    const Rect top = Bounds(f.parts.cards[0]->GetNode());
    const Rect third = Bounds(f.parts.cards[2]->GetNode());
    EXPECT_GT(top.y, ring.y + ring.height) << "the stack starts below the countdown";
    EXPECT_LT(third.y, top.y) << "the cards under the top one peek out above it";
    EXPECT_LT(top.y + top.height, Bounds(f.parts.pauseButton->GetNode()).y);
}

// The sinking is only a visual effect: the round goes on while the finger is down, and the pause
// comes on the frame of the release, before the button is back at rest.
TEST(RoundScreenTest, AHeldControlSinksAtOnceAndItsClickIsNotDelayed) {
    test::RoundFixture f("en", {540, 960});
    f.StartRound();
    Node& pause = f.parts.pauseButton->GetNode();
    const Vec2 rest = pause.AnchoredPosition();
    // The point is taken before the press because the button then moves away by 12 units; the
    // release is posted at this same point and must still count as a click.
    const Vec2 at = pause.GetWindowQuad().At(0.5f, 0.5f);
    f.scene.Input().Post(InputEvent::Down(at));
    f.Run(0.1f);
    EXPECT_FLOAT_EQ(pause.AnchoredPosition().y, rest.y - 12.0f) << "held down";
    EXPECT_TRUE(f.parts.timer->IsRunning());
    f.scene.Input().Post(InputEvent::Up(at));
    f.scene.Step(test::RoundFixture::FRAME);
    EXPECT_TRUE(f.parts.playButton->GetNode().ActiveSelf()) << "paused on the finger's release";
    f.Run(0.2f);
    EXPECT_FLOAT_EQ(pause.AnchoredPosition().y, rest.y) << "back at rest";
}

// Both displays have the same pixels, but the insets leave the second one only 1920 - 300 - 200 =
// 1420 of height, so a difference in scale comes from the safe area alone.
TEST(RoundScreenTest, WordsAreLargeAndTheStackShrinksOnShortDisplays) {
    RoundFixture tall("en", {1080, 1920});
    RoundFixture shortOne("en", {1080, 1920}, {0, 300, 0, 200});
    for (RoundFixture* f : {&tall, &shortOne}) {
        f->StartRound();
        const Card& top = *f->parts.cards[0];
        ASSERT_EQ(top._words.size(), 5u);
        for (const WordGraphic* place : top._words) {
            // The group fitter may shrink the words to fit, so the limit is the full size times
            // its smallest scale, not the full size itself.
            EXPECT_GE(place->_cardWord->FontSize(), RoundScreen::WORD_FONT_SIZE * TextGroupFitter::MIN_SCALE);
            EXPECT_TRUE(place->GetNode().ActiveInHierarchy());
            EXPECT_GE(Bounds(place->GetNode()).height / f->scene.PixelsPerLayoutUnit(), 140.0f * 0.8f);
        }
        // `rfind` with position 0 can only match at the very beginning, which makes this a test
        // that the text starts with "1. ".
        EXPECT_EQ(top._words[0]->_cardWord->GetText().rfind("1. ", 0), 0u);
    }
    // The stack's scale sits on the node two levels above the card; the card's own scale is not
    // it, as that one changes when the card turns.
    const float tallScale = tall.parts.cards[0]->GetNode().Parent()->Parent()->LocalScale().x;
    const float shortScale = shortOne.parts.cards[0]->GetNode().Parent()->Parent()->LocalScale().x;
    EXPECT_GE(tallScale, 1.0f);
    EXPECT_LT(shortScale, 0.9f);
    // The card must end at pixel 1560 or above: 1920 less the bottom inset of 200 and another 160,
    // which keeps it clear of the buttons below.
    EXPECT_LE(Bounds(shortOne.parts.cards[0]->GetNode()).y + Bounds(shortOne.parts.cards[0]->GetNode()).height,
              1920.0f - 200.0f - 160.0f);
}

TEST(RoundScreenTest, TheCardsShowTheThemeColoursAndIcon) {
    // With a single theme selected, all three cards must carry it, so each can be compared with
    // the same record.
    RoundFixture f("en", {1080, 1920}, {}, {2});  // LAW only
    f.StartRound();
    const ThemesTypeInfo& law = *f.themes[2];
    for (int i = 0; i < 3; ++i) {
        const Card& card = *f.parts.cards[i];
        EXPECT_EQ(card._typeBgColor->GetColor(), law.GetCardBgColor());
        EXPECT_EQ(card._typeIcon->Sprite(), law.GetTypeIcon());
        EXPECT_EQ(card._words[0]->_cardWord->GetColor(), law.GetWordTextColor());
    }
    // Depth is shown by a dark layer whose opacity follows the card's place in the stack: 0 on
    // top, 0.15 on the second and 0.3 on the third.
    EXPECT_FLOAT_EQ(f.parts.cards[1]->_topDarkBg->GetColor().a, 0.15f);
    EXPECT_FLOAT_EQ(f.parts.cards[2]->_topDarkBg->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(f.parts.cards[0]->_topDarkBg->GetColor().a, 0.0f);
}

// The state names are a contract between the player and the timer, which asks for them by text.
// They are checked from both sides: the names listed for the card, and the names the timer builds
// for each package type and direction.
TEST(RoundScreenTest, TheClosedCardHoldsExactlyTheTenStatesAndTurnsInAboutAThirdOfASecond) {
    RoundFixture f("en", {1080, 1920});
    AnimationPlayer& player = *f.parts.closedCardPlayer;
    for (const std::string& name : ClosedCardStates::Names()) {
        EXPECT_TRUE(player.HasState(name)) << name;
    }
    for (CardPackageType type : ALL_CARD_PACKAGE_TYPES) {
        for (bool closing : {true, false}) {
            EXPECT_TRUE(player.HasState(std::string(Timer::ClosedCardAnimationName(type, closing))));
        }
    }
    EXPECT_FALSE(player.HasState("2_animation"));
    f.StartRound();
    f.parts.root->SetActive(true);
    // The state is played directly here instead of through a pause, so the test has to show the
    // closed card itself.
    f.parts.closedCard->SetActive(true);
    player.Play("1_animation_purple");
    f.scene.Step(0.15f);
    // At 0.15 s the turn is halfway: the face has narrowed to nothing, and from here the back
    // widens.
    EXPECT_NEAR(f.parts.closedCard->FindChild("Face")->LocalScale().x, 0.0f, 1e-4f);
    f.scene.Step(0.16f);
    // 0.15 + 0.16 = 0.31 s have passed, so the turn is over and the back stands at full width.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(f.parts.closedCard->FindChild("Back")->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(f.parts.closedCard->LocalScale().y, 1.0f);
}

TEST(RoundScreenTest, PauseClosesTheCardInTheThemeColourAndPlayOpensIt) {
    RoundFixture f("en", {1080, 1920}, {}, {4});  // FINANCE: the green closed card
    f.StartRound();
    f.Run(1.0f);
    Tap(f, f.parts.pauseButton->GetNode());
    EXPECT_FALSE(f.parts.timer->IsRunning());
    // The prefix 1 is the closing turn and 4 the opening one; the ending is the colour of the
    // theme's closed card.
    EXPECT_EQ(f.parts.closedCardPlayer->CurrentState(), "1_animation_green");
    // Half a second is longer than the turn of about 0.3 s, so what follows is checked on a card
    // at rest.
    f.Run(0.5f);
    const Image* back = f.parts.closedCard->FindChild("Back")->GetComponent<Image>();
    EXPECT_EQ(back->Sprite(), "pictures/closed_card/green.svg");
    EXPECT_TRUE(f.parts.closedCard->ActiveInHierarchy());
    // The open cards are switched off, not just covered, so the words cannot be read during a
    // pause.
    EXPECT_FALSE(f.parts.cards[0]->GetNode().ActiveInHierarchy());
    // The face wears the theme's card colour, so the turn appears to begin with the card that was
    // on top.
    EXPECT_EQ(f.parts.closedCard->FindChild("Face")->GetComponent<Image>()->GetColor(),
              f.themes[4]->GetCardBgColor());
    // Play and pause replace each other, which lets other tests tell from either button whether a
    // pause took place.
    EXPECT_TRUE(f.parts.playButton->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(f.parts.pauseButton->GetNode().ActiveInHierarchy());

    Tap(f, f.parts.playButton->GetNode());
    EXPECT_EQ(f.parts.closedCardPlayer->CurrentState(), "4_animation_green");
    f.Run(0.5f);
    EXPECT_TRUE(f.parts.timer->IsRunning());
    EXPECT_TRUE(f.parts.cards[0]->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(f.parts.closedCard->ActiveInHierarchy());
}

// Leaving goes through the same pause as the pause button, so each answer has to undo or end it:
// No opens the card and resumes the count, Yes closes the round screen and brings back the turn
// screen.
TEST(RoundScreenTest, TheLeaveDialogPausesAndNoResumesYesEndsTheRound) {
    RoundFixture f("hy", {1080, 1920});
    f.StartRound();
    EXPECT_FALSE(f.parts.warningDialog->ActiveInHierarchy());
    EXPECT_FALSE(f.turnScreen->ActiveSelf());
    Tap(f, f.parts.leaveButton->GetNode());
    EXPECT_TRUE(f.parts.warningDialog->ActiveInHierarchy());
    EXPECT_FALSE(f.parts.timer->IsRunning());
    f.Run(0.5f);
    // A finger on the dimmed round does nothing: the word under it stays unmarked.
    Tap(f, f.parts.cards[0]->_words[2]->GetNode());
    EXPECT_FALSE(f.parts.cards[0]->_words[2]->IsGuessed());
    Tap(f, f.parts.noButton->GetNode());
    EXPECT_FALSE(f.parts.warningDialog->ActiveInHierarchy());
    // The words can be tapped again only after the card has turned back open, hence the wait
    // before the next tap.
    f.Run(0.5f);
    EXPECT_TRUE(f.parts.timer->IsRunning());

    Tap(f, f.parts.cards[0]->_words[0]->GetNode());
    EXPECT_TRUE(f.parts.cards[0]->_words[0]->IsGuessed());
    Tap(f, f.parts.leaveButton->GetNode());
    f.Run(0.5f);
    Tap(f, f.parts.yesButton->GetNode());
    f.Run(0.1f);
    EXPECT_FALSE(f.parts.root->ActiveSelf());
    EXPECT_TRUE(f.turnScreen->ActiveSelf());
    // A round that is left still counts what was marked in it: one word was guessed, so its score
    // is 1.
    EXPECT_EQ(Game::instance->GetLastRoundScore(), 1);
}

TEST(RoundScreenTest, AtTimeOutTheStackDimsTheControlsGoOffAndTheBannerShowsUntilTheScreenCloses) {
    RoundFixture f("hy", {1080, 1920});
    f.StartRound();
    const TimeUpBanner& moment = *f.parts.timeUpMoment;
    ASSERT_EQ(moment._controls.size(), 2u);
    EXPECT_FALSE(f.parts.timeUpBanner->ActiveInHierarchy());
    // Moving the count to 0.05 s, about three frames, avoids stepping through a whole round; the
    // 0.1 s run then passes zero and enters the time-up moment.
    f.parts.timer->_timeRemaining = 0.05f;
    f.Run(0.1f);
    EXPECT_TRUE(f.parts.timeUpBanner->ActiveInHierarchy());
    EXPECT_EQ(f.parts.timerText->GetText(), "0");
    f.Run(0.3f);  // the banner has popped into place, the stack has dimmed
    EXPECT_FLOAT_EQ(f.parts.timeUpBanner->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(moment._dim->GetColor().a, TimeUpBanner::STACK_DIM);
    // The controls stay visible but faded, and turning interaction off on the group stops its
    // buttons without touching each one.
    for (const CanvasGroup* group : moment._controls) {
        EXPECT_FLOAT_EQ(group->Alpha(), TimeUpBanner::CONTROLS_ALPHA);
        EXPECT_FALSE(group->IsInteractable());
    }
    // Large bold text that reads on its face, on one or two lines.
    const Text& text = *f.parts.timeUpBanner->FindChild("Label")->GetComponent<Text>();
    EXPECT_TRUE(text.IsBold());
    EXPECT_GE(text.FontSize(), 112.0f * TextGroupFitter::MIN_SCALE);
    EXPECT_GE(test::Contrast(text.GetColor(), f.parts.timeUpBanner->GetComponent<Image>()->GetColor()), 4.5);

    Tap(f, f.parts.cards[0]->_words[4]->GetNode());
    EXPECT_FALSE(f.parts.cards[0]->_words[4]->IsGuessed()) << "no marking once the time is up";
    // A working pause would have swapped this button for the play button, so its still being
    // active shows that the tap was ignored.
    Tap(f, f.parts.pauseButton->GetNode());
    EXPECT_TRUE(f.parts.pauseButton->GetNode().ActiveInHierarchy()) << "the pause button is off";
    f.Run(2.0f);
    EXPECT_FALSE(f.parts.root->ActiveSelf());
    EXPECT_TRUE(f.turnScreen->ActiveSelf());

    // The same screen is used for the next round, so everything the time-up moment changed must be
    // back: banner and dim layer off, controls opaque and usable.
    f.StartRound();
    EXPECT_FALSE(f.parts.timeUpBanner->ActiveInHierarchy());
    EXPECT_FALSE(moment._dim->GetNode().ActiveSelf());
    for (const CanvasGroup* group : moment._controls) {
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        EXPECT_TRUE(group->IsInteractable());
    }
}

TEST(RoundScreenTest, ARoundLeftAsItsTimeRunsOutShowsNoTimeUp) {
    RoundFixture f("en", {1080, 1920});
    f.StartRound();
    // Left on the frame the count reaches 0: the next frame would have ended it by time.
    f.parts.timer->_timeRemaining = 0.01f;
    // The remaining 0.01 s is shorter than a frame (about 0.0167 s), so one more step of a running
    // timer would end the round by time. Leaving must stop the timer first, and the steps after it
    // must not raise the banner late.
    f.parts.controller->YesButtonClickedFromDialog();
    f.Run(0.2f);
    EXPECT_FALSE(f.parts.root->ActiveSelf());
    EXPECT_FALSE(f.parts.timer->RanOut());
    EXPECT_FALSE(f.parts.timeUpBanner->ActiveSelf());
}

TEST(RoundScreenTest, TheFourthCardWearsTheThirdCardsThemeInTheThirdPlacesShade) {
    RoundFixture f("en", {1080, 1920}, {}, {0, 2, 3});
    f.StartRound();
    const Image& fourth = *f.parts.fourthCard->GetComponent<Image>();
    // Each pass clears the top card and lets the stack move up, so the fourth card is checked
    // against a newly arrived third card every time.
    for (int card = 0; card < 3; ++card) {
        const Color theme = f.parts.cards[2]->GetThemeType()->GetCardBgColor();
        // A black layer of opacity a leaves 1 - a of the colour below it: at 0.3, a channel of 0.5
        // becomes 0.35. The fourth card has that shade in its own opaque colour instead of a
        // layer. The values are read before the move, since `cards[2]` takes on another theme
        // during it.
        const float keep = 1.0f - f.parts.cards[2]->alphaForCard[2];
        EXPECT_EQ(fourth.GetColor(), (Color{theme.r * keep, theme.g * keep, theme.b * keep, 1.0f}));
        for (WordGraphic* place : f.parts.cards[0]->_words) {
            // Only words not guessed yet are selected; once all of the top card's words are
            // marked, the stack moves.
            if (!place->IsGuessed()) place->OnSelect();
        }
        f.Run(0.25f);  // mid-move: the fourth card shows where the third stood
        EXPECT_EQ(fourth.GetColor(), (Color{theme.r * keep, theme.g * keep, theme.b * keep, 1.0f}));
        // Together with the 0.25 s above this outlasts the move, so the next pass starts from a
        // settled stack.
        f.Run(0.4f);
    }
}

// The opening turn has two halves of about 0.15 s. At 0.1 s the closed card is still narrowing and
// the words are hidden, at 0.2 s the top card is widening, and at 0.4 s it stands at full width
// with the closed card gone.
TEST(RoundScreenTest, ResumingShowsTheWordsHalfwayThroughTheTurn) {
    RoundFixture f("en", {1080, 1920});
    f.StartRound();
    // The timer is paused directly, without the buttons, because the turn of the card is driven by
    // the timer.
    f.parts.timer->PauseTimer(true);
    f.Run(0.5f);
    f.parts.timer->PauseTimer(false);
    f.Run(0.1f);
    EXPECT_FALSE(f.parts.cards[0]->GetNode().ActiveInHierarchy());
    f.Run(0.1f);
    Node& top = f.parts.cards[0]->GetNode();
    EXPECT_TRUE(top.ActiveInHierarchy()) << "the top card, words and all, turns in";
    EXPECT_GT(top.LocalScale().x, 0.0f);
    // A width strictly between 0 and 1 shows that the card is caught mid-turn, neither missing nor
    // simply switched on at full size.
    EXPECT_LT(top.LocalScale().x, 1.0f);
    EXPECT_TRUE(f.parts.closedCard->ActiveInHierarchy());
    f.Run(0.2f);
    EXPECT_FLOAT_EQ(top.LocalScale().x, 1.0f);
    EXPECT_FALSE(f.parts.closedCard->ActiveInHierarchy());
}

TEST(RoundScreenTest, OnATallDisplayTheStackGrowsIntoTheRoomBetweenTheBars) {
    RoundFixture tall("en", {1080, 2400});
    tall.StartRound();
    const Rect card = Bounds(tall.parts.cards[0]->GetNode());
    const Rect pause = Bounds(tall.parts.pauseButton->GetNode());
    const Rect timer = Bounds(tall.parts.timer->GetNode());
    // The top card reaches to within a peek of the timer above and of the pause button below.
    EXPECT_LT(card.y - (timer.y + timer.height), 150.0f);
    EXPECT_LT(pause.y - (card.y + card.height), 150.0f);
    // The card's own proportions are 1260 / 900 = 1.4; on this display the height must exceed 1.4
    // * 1.1 = 1.54 times the width, so the card is really stretched and not just scaled up.
    EXPECT_GT(card.height / card.width, 1260.0f / 900.0f * 1.1f) << "taller than the card's own proportions";
}

// The test acts as the main loop and checks two things at once: sleeping must not make the number,
// the warning colour or the time-out late by more than a frame, and the round must not keep the
// loop awake or redraw without need.
TEST(RoundScreenTest, ASleepingLoopWakesForEachSecondTheWarningAndTheTimeOutWithoutDrawingEveryFrame) {
    RoundFixture f("en", {540, 960});
    f.StartRound();
    f.Run(0.5f);  // the first frames of a round draw its cards
    // The game's loop while nothing moves: it sleeps until the scene's next wake, a quarter
    // second at most, and steps the time that passed (a millisecond when it did not sleep).
    const float start = f.parts.timer->GetRemainingTime();
    const double startTime = f.scene.Time();
    std::string shown = f.parts.timerText->GetText();
    int frames = 0, drawn = 0;
    double lowAt = -1.0, timeUpAt = -1.0;
    f.scene.ClearVisibleChanged();
    // The frame limit ends the loop if the round never finishes; the checks after it then fail
    // instead of the test hanging.
    while (f.parts.root->ActiveSelf() && frames < 10000) {
        // Until the time-up moment, nothing moves on the round screen by itself.
        if (f.parts.timer->IsRunning()) {
            // An assertion is used because one element asking for every frame would make all the
            // later counts meaningless.
            ASSERT_FALSE(f.scene.WantsNextFrame());
        }
        const float wait = f.scene.WantsNextFrame()
                               ? RoundFixture::FRAME
                               : std::min(f.scene.SecondsUntilNextWake(), static_cast<float>(FrameLoop::kIdleWaitSeconds));
        // The least step of a millisecond keeps time moving when the next wake is already due; a
        // step of zero could repeat without end.
        f.scene.Step(std::max(wait, 0.001f));
        ++frames;
        // The flag gathers changes until it is cleared, so it is read after each step and then
        // reset, which counts a frame at most once.
        if (f.scene.VisibleChanged()) ++drawn;
        f.scene.ClearVisibleChanged();
        const double elapsed = f.scene.Time() - startTime;
        const std::string now = f.parts.timerText->GetText();
        if (now != shown) {
            // Shown n: the time left passed below n; it did so within one frame of that moment.
            const int n = std::stoi(now);
            // With 59.5 s left at the start, for example, "42" must appear 17.5 s later, give or
            // take one frame.
            EXPECT_NEAR(elapsed, start - static_cast<float>(n), RoundFixture::FRAME) << now;
            shown = now;
        }
        // Only the first frame that shows the low colour is kept. The starting -1 means not seen
        // yet and would fail the comparison below if the colour never came.
        if (lowAt < 0.0 && f.parts.timerText->GetColor() == f.parts.timer->_lowTimerColor) lowAt = elapsed;
        if (timeUpAt < 0.0 && f.parts.timer->RanOut()) timeUpAt = elapsed;
    }
    EXPECT_EQ(shown, "0");
    EXPECT_NEAR(lowAt, start - Timer::LOW_TIMER_SECONDS, RoundFixture::FRAME);
    EXPECT_NEAR(timeUpAt, start, RoundFixture::FRAME);
    // About five frames a second (the number and the quarter-second wakes), drawn about once;
    // then the frames of the time-up moment.
    EXPECT_LT(frames, 6 * 62);
    EXPECT_LT(drawn, 90);
}

TEST(RoundScreenTest, SettingsAndRulesPauseTheRound) {
    RoundFixture f("en", {1080, 1920});
    f.StartRound();
    // The same round serves both buttons, so it must be running again before the second one is
    // tried. It is the play button that resumes it, after the card has had time to turn.
    for (Button* button : {f.parts.settingsButton, f.parts.rulesButton}) {
        Tap(f, button->GetNode());
        EXPECT_FALSE(f.parts.timer->IsRunning()) << button->GetNode().Name();
        f.Run(0.5f);
        Tap(f, f.parts.playButton->GetNode());
        f.Run(0.5f);
        EXPECT_TRUE(f.parts.timer->IsRunning());
    }
}

TEST(RoundScreenTest, TheRingFollowsTheTimeLeftAndItsColour) {
    RoundFixture f("en", {1080, 1920});
    f.StartRound();
    const TimerRing& ring = *f.parts.timer->GetNode().GetComponent<TimerRing>();
    // The checks below use the arc directly, so the test stops here if it is missing; the null
    // test comes first and guards the other two.
    ASSERT_TRUE(ring._arc && ring._arc->IsRadialFill() && ring._arc->IsEnabled());
    EXPECT_FALSE(ring._arc->Sprite().empty()) << "a ring picture, not a square";
    f.parts.timer->_timeRemaining = 30.5f;
    f.scene.Step(RoundFixture::FRAME);
    // Seconds are rounded up: one frame after 30.5 about 30.48 s are left, which shows as 31. The
    // ring is filled from that whole number, 31 / 60, so ring and text agree and the ring moves
    // only once a second.
    EXPECT_EQ(f.parts.timerText->GetText(), "31");
    EXPECT_FLOAT_EQ(ring._arc->FillAmount(), 31.0f / 60.0f);
    EXPECT_EQ(ring._arc->GetColor(), Color::White());
    // In the last seconds the arc takes the timer's low colour, while the track behind it keeps
    // the colour of spent time.
    f.parts.timer->_timeRemaining = 4.5f;
    f.scene.Step(RoundFixture::FRAME);
    EXPECT_FLOAT_EQ(ring._arc->FillAmount(), 5.0f / 60.0f);
    EXPECT_EQ(ring._arc->GetColor(), f.parts.timer->_lowTimerColor);
    EXPECT_EQ(ring._track->GetColor(), ring._spentColor);
    // The argument is the fraction of the round that is left. Rounding up means that 0.4 s still
    // shows as 1, so 0 appears only when the time is really gone.
    EXPECT_EQ(TimerRing::ShownSeconds(0.0f), 0);
    EXPECT_EQ(TimerRing::ShownSeconds(1.0f), 60);
    EXPECT_EQ(TimerRing::ShownSeconds(0.4f / 60.0f), 1);
}

// Fitting has an order: keep the full size, then shrink all five words together, then wrap a text
// between its words. A text with just one word has no useful place to wrap, so it shrinks on, even
// below the readable limit.
TEST(TextGroupFitterTest, TheFiveWordsOfACardShareOneSizeAndALongWordWrapsBeforeGettingSmall) {
    RoundFixture f("hy", {1080, 1920});
    f.StartRound();
    Card& top = *f.parts.cards[0];
    struct Case {
        const char* name;
        const char* longest;  // in place 2, among short words
        // `readable` says whether the shared size stays at or above the group fitter's smallest
        // scale; only the single long word is allowed to go below it.
        bool shrinks, wraps, readable;
    };
    const Case cases[] = {
        {"short words keep the full size", "տուն", false, false, true},
        {"a longer one shrinks them all, on one line", "լվացքի մեքենա", true, false, true},
        {"a very long one wraps between its words, readable", "դատական քարտուղար հանձնաժողով", true, true, true},
        {"a single long word is not wrapped to leave its number alone", "պատասխանատվությունների", true, false, false},
    };
    // The cases run one after another on the same card, so the size and wrapping left by one must
    // not carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i)
            top._words[static_cast<size_t>(i)]->_cardWord->SetText(std::to_string(i + 1) + ". " + (i == 1 ? c.longest : "տուն"));
        // The new texts are fitted during a step, so sizes are read only after one frame.
        f.scene.Step(RoundFixture::FRAME);
        const Text& longest = *top._words[1]->_cardWord;
        for (const WordGraphic* place : top._words) EXPECT_FLOAT_EQ(place->_cardWord->FontSize(), longest.FontSize());
        EXPECT_EQ(longest.FontSize() < RoundScreen::WORD_FONT_SIZE, c.shrinks);
        // The 0.01 allows for rounding when the size lands exactly on the limit.
        EXPECT_EQ(longest.FontSize() >= RoundScreen::WORD_FONT_SIZE * TextGroupFitter::MIN_SCALE - 0.01f, c.readable);
        EXPECT_EQ(longest.Wraps(), c.wraps);
        EXPECT_FALSE(top._words[0]->_cardWord->Wraps());
        // A text on one line must fit the width of its place; a wrapped one is left out, as its
        // lines share that width.
        if (!c.wraps) {
            EXPECT_LE(longest.PreferredWidth(), longest.GetNode().Size().x);
        }
    }
}

TEST(FitInParentTest, ScaleIsTheTighterSideUpToTheLargest) {
    // The sides give 100 / 100 = 1 and 100 / 200 = 0.5, and the smaller one wins so that nothing
    // sticks out. In the next case the width is the tighter side, with 40 / 100 = 0.4.
    EXPECT_FLOAT_EQ(FitInParent::FitScale({100, 200}, {100, 100}), 0.5f);
    EXPECT_FLOAT_EQ(FitInParent::FitScale({100, 200}, {40, 400}), 0.4f);
    // There is room for five times the size, but growth stops at the largest scale: 1 unless
    // another is passed, as with 1.1 below.
    EXPECT_FLOAT_EQ(FitInParent::FitScale({100, 200}, {1000, 1000}), 1.0f);
    EXPECT_FLOAT_EQ(FitInParent::FitScale({100, 200}, {1000, 1000}, 1.1f), 1.1f);
    // A content side of zero gives a scale of 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(FitInParent::FitScale({0, 200}, {10, 10}), 1.0f);
}

}  // namespace
}  // namespace wp
