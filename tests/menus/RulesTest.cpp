// The rules: the page strip follows the finger and settles on a page or springs back, the panel
// slides up and down over its veil, and closing it during a round lets the countdown run on.

#include "menus/HelpScreen.h"
#include "menus/PageSwiper.h"
#include "model/Game.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "support/ScreensFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wp {
namespace {

using test::ScreensFixture;
constexpr float FRAME = ScreensFixture::FRAME;

// The whole game on a 540 x 960 window (half a pixel per layout unit), rules open from the menu.
struct RulesFixture {
    RulesFixture() {
        app.Run(1.0f);
        app.Tap(app.screens->menu.rulesButton->GetNode());
        app.Run(1.0f);  // the click once the button has risen, then the slide up
    }
    PageSwiper& Swiper() { return *app.screens->rules.swiper; }
    float StripX() { return Swiper().GetNode().LocalPosition().x; }
    // A finger drags across the middle of the pages by `fraction` of the window's width to the
    // left (negative: to the right), in `steps` moves, then lifts.
    void Swipe(float fraction, int steps = 8) {
        const Vec2 window = app.scene.WindowSize();
        const Vec2 from{window.x * (fraction > 0.0f ? 0.8f : 0.2f), window.y * 0.5f};
        const Vec2 to{from.x - fraction * window.x, from.y};
        app.scene.Input().Post(InputEvent::Down(from));
        app.scene.Step(FRAME);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            app.scene.Input().Post(InputEvent::Move({from.x + (to.x - from.x) * t, from.y}));
            app.scene.Step(FRAME);
        }
        app.scene.Input().Post(InputEvent::Up(to));
        app.scene.Step(FRAME);
    }
    ScreensFixture app;
};

struct SwipeCase {
    const char* name;
    std::vector<float> swipes;  // fractions of the width, leftwards positive
    int page;
};

class SwipeTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTest, SettlesOnThePageAtMinusPageWidthTimesItsIndex) {
    RulesFixture f;
    PageSwiper& swiper = f.Swiper();
    ASSERT_EQ(swiper.totalPages, 5);
    const float width = swiper.PageWidth();
    ASSERT_GT(width, 0.0f);
    for (float swipe : GetParam().swipes) {
        f.Swipe(swipe);
        f.app.Run(0.6f);
    }
    EXPECT_EQ(swiper.currentPage, GetParam().page);
    EXPECT_FLOAT_EQ(f.StripX(), -width * static_cast<float>(GetParam().page - 1));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(swiper._selectedPageItems[i]->Sprite(),
                  i == GetParam().page - 1 ? swiper._selectedSprite : swiper._notSelectedSprite)
            << "indicator " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeTest,
    ::testing::Values(SwipeCase{"ShortSwipeStays", {0.15f}, 1}, SwipeCase{"LongSwipeTurns", {0.3f}, 2},
                      SwipeCase{"BackOnThePreviousPage", {0.3f, 0.3f, -0.3f}, 2},
                      SwipeCase{"RightOnTheFirstPageStays", {-0.4f}, 1},
                      SwipeCase{"LeftOnTheLastPageStays", {0.3f, 0.3f, 0.3f, 0.3f, 0.5f}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RulesTest, TheStripFollowsTheFingerInLayoutUnitsAndASpringBackTakesHalfASecond) {
    RulesFixture f;
    const Vec2 window = f.app.scene.WindowSize();
    const Vec2 from{window.x * 0.7f, window.y * 0.5f};
    f.app.scene.Input().Post(InputEvent::Down(from));
    f.app.scene.Step(FRAME);
    f.app.scene.Input().Post(InputEvent::Move({from.x - 30.0f, from.y}));
    f.app.scene.Step(FRAME);
    const float started = f.StripX();
    f.app.scene.Input().Post(InputEvent::Move({from.x - 80.0f, from.y}));
    f.app.scene.Step(FRAME);
    // 50 more pixels on a half-pixel-per-unit window: 100 layout units.
    EXPECT_NEAR(f.StripX() - started, -100.0f, 0.5f);
    f.app.scene.Input().Post(InputEvent::Up({from.x - 80.0f, from.y}));
    f.app.scene.Step(FRAME);
    const float released = f.StripX();
    f.app.Run(0.25f);
    EXPECT_LT(released, f.StripX());
    EXPECT_LT(f.StripX(), 0.0f);  // on its way back, not yet there
    f.app.Run(0.27f);
    EXPECT_FLOAT_EQ(f.StripX(), 0.0f);
    EXPECT_EQ(f.Swiper().currentPage, 1);
}

TEST(RulesTest, ANewFingerCatchesTheStripInTheMiddleOfASettle) {
    RulesFixture f;
    f.Swipe(0.3f);
    f.app.Run(0.2f);  // settling towards page 2
    const float caught = f.StripX();
    ASSERT_LT(caught, 0.0f);
    ASSERT_GT(caught, -f.Swiper().PageWidth());
    const Vec2 at{f.app.scene.WindowSize().x * 0.5f, f.app.scene.WindowSize().y * 0.5f};
    f.app.scene.Input().Post(InputEvent::Down(at));
    f.app.scene.Step(FRAME);
    f.app.scene.Input().Post(InputEvent::Move({at.x + 15.0f, at.y}));
    f.app.scene.Step(FRAME);
    const float held = f.StripX();  // caught where the settle had brought it, without a jump
    EXPECT_LT(held, caught);
    f.app.Run(0.3f);  // the finger holds still: so does the strip
    EXPECT_FLOAT_EQ(f.StripX(), held);
    f.app.scene.Input().Post(InputEvent::Move({at.x + 40.0f, at.y}));
    f.app.scene.Step(FRAME);
    EXPECT_NEAR(f.StripX(), held + 50.0f, 0.5f);
    f.app.scene.Input().Post(InputEvent::Up({at.x + 40.0f, at.y}));
    f.app.Run(0.6f);
    EXPECT_FLOAT_EQ(f.StripX(), -f.Swiper().PageWidth());
}

// The round on the screen, running: the road from the menu through theme selection, team
// entry and the turn screen.
void StartRound(ScreensFixture& app) {
    app.Run(1.0f);
    app.Tap(app.screens->menu.playButton->GetNode());
    app.Run(3.0f);
    app.Tap(app.screens->themes.playButton->GetNode());
    app.Run(0.5f);  // its click comes once the button has risen
    app.Tap(app.screens->teams.playButton->GetNode());
    app.Run(0.2f);
    app.Tap(app.screens->turn.playButton->GetNode());
    app.Run(0.5f);
    ASSERT_TRUE(app.screens->round.timer->IsRunning());
}

TEST(RulesTest, RulesOpenedInARoundPauseItAndClosingThemResumesItAfterTheDialogDelay) {
    ScreensFixture app;
    StartRound(app);
    Timer& timer = *app.screens->round.timer;
    app.Tap(app.screens->round.rulesButton->GetNode());
    app.Run(1.0f);
    ASSERT_TRUE(app.screens->rules.help->IsShown());
    ASSERT_FALSE(timer.IsRunning());
    const float left = timer.GetRemainingTime();

    app.Tap(app.screens->rules.closeButton->GetNode());
    HelpScreen& help = *app.screens->rules.help;
    for (int frames = 0; !help._animStarted && frames < 60; ++frames) app.scene.Step(FRAME);
    ASSERT_TRUE(help._animStarted) << "the close button never closed the rules";
    app.Run(0.15f);
    EXPECT_FALSE(timer.IsRunning());
    app.Run(0.1f);
    EXPECT_TRUE(timer.IsRunning());
    app.Run(0.5f);
    EXPECT_FALSE(app.screens->rules.root->ActiveSelf());
    EXPECT_LT(timer.GetRemainingTime(), left);
}

TEST(RulesTest, AClosePressedWhileTheRulesSlideUpClosesThemOnceUpAndOnlyThenResumes) {
    ScreensFixture app;
    StartRound(app);
    Timer& timer = *app.screens->round.timer;
    HelpScreen& help = *app.screens->rules.help;
    app.Tap(app.screens->round.rulesButton->GetNode());
    app.Run(0.05f);
    ASSERT_TRUE(help._animStarted);
    app.Press(Key::Escape);  // the back action is the main close
    app.Run(0.1f);
    EXPECT_TRUE(app.screens->rules.root->ActiveSelf());
    EXPECT_FALSE(timer.IsRunning());
    app.Run(0.6f);  // up, then down again
    EXPECT_FALSE(app.screens->rules.root->ActiveSelf());
    EXPECT_TRUE(timer.IsRunning());
}

TEST(RulesTest, ClosingTheRulesFromTheMenuTouchesNoCountdown) {
    ScreensFixture app;
    StartRound(app);
    app.Run(Timer::TOTAL_SECONDS + 3.0f);  // the round runs out and the turn screen is back
    ASSERT_FALSE(app.screens->round.root->ActiveSelf());
    ASSERT_TRUE(Game::instance && Game::instance->IsRoundInProgress());
    app.Run(3.0f);  // the score count
    app.Press(Key::Escape);  // the leave-the-match dialog
    app.Run(0.5f);
    app.Tap(app.screens->turn.yesButton->GetNode());
    app.Run(0.5f);
    app.Press(Key::Escape);  // team entry, theme selection, the menu
    app.Press(Key::Escape);
    app.Run(0.5f);
    ASSERT_EQ(app.navigator.TopScreen(), app.screens->menu.root);
    app.Tap(app.screens->menu.rulesButton->GetNode());
    app.Run(1.0f);
    app.Tap(app.screens->rules.closeButton->GetNode());
    app.Run(1.0f);
    EXPECT_FALSE(app.screens->rules.root->ActiveSelf());
    EXPECT_FALSE(app.screens->round.timer->IsRunning());
    EXPECT_FALSE(app.log.Has(LogLevel::Error, "Timer"));
}

TEST(RulesTest, TheVeilAndTheCrossCloseTheRulesAndTheyOpenAgainFromBelow) {
    RulesFixture f;
    HelpScreen& help = *f.app.screens->rules.help;
    Node& panel = f.app.screens->rules.panel[0];
    const float resting = panel.Position().y;
    for (const Node* closer : {&f.app.screens->rules.veil[0], &f.app.screens->rules.cornerClose->GetNode()}) {
        if (closer == f.app.screens->rules.veil) {
            // A tap above the panel lands on the veil.
            const Vec2 top{f.app.scene.WindowSize().x * 0.5f, 10.0f};
            f.app.scene.Input().Post(InputEvent::Down(top));
            f.app.scene.Step(FRAME);
            f.app.scene.Input().Post(InputEvent::Up(top));
            f.app.scene.Step(FRAME);
        } else {
            f.app.Tap(*closer);
        }
        f.app.Run(1.0f);
        EXPECT_FALSE(f.app.screens->rules.root->ActiveSelf());
        f.app.Tap(f.app.screens->menu.rulesButton->GetNode());
        for (int frames = 0; !help._animStarted && frames < 60; ++frames) f.app.scene.Step(FRAME);
        f.app.Run(0.05f);
        EXPECT_LT(panel.Position().y, resting);  // on its way up
        f.app.Run(0.4f);
        EXPECT_FLOAT_EQ(panel.Position().y, resting);
        EXPECT_TRUE(help.IsShown());
        EXPECT_NEAR(help._bgColorImage->GetColor().a, HelpScreen::VEIL_ALPHA, 1e-5f);
    }
}

}  // namespace
}  // namespace wp
