// The main menu: its start-up steps, once per run, and its appearing motion at every showing.

#include "app/content/ScreenTexts.h"
#include "app/menus/MainMenuScreen.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuAnimation.h"
#include "menus/ThemeItem.h"
#include "menus/ThemeItemsGenerator.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/system/FakeDisplay.h"
#include "support/ScreensFixture.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

// Steps the main menu through time in sixtieths of a second and checks where its parts stand after
// each stretch. The first three tests build the menu alone, beside a probe on a second canvas that
// plays the settings screen, and show or hide it by switching its root node. The last test uses
// the shared fixture of the app's screens and follows taps and the Escape key through the
// navigator.
constexpr float FRAME = 1.0f / 60.0f;

// Counts the creations and showings of the node it sits on (a stand-in settings screen).
class Probe final : public Component {
public:
    // The copy carries the counters with it, so a clone goes on from the counts reached so far,
    // not from zero.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Probe>(*this); }
    int awakes = 0;
    int enables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

struct MenuFixture {
    MenuFixture()
        : pack({std::filesystem::path(WP_RESOURCES_DIR) / "en", std::filesystem::path(WP_RESOURCES_DIR)}),
          texts(ScreenTexts::Load(pack)),
          display({540, 960}) {
        scene.SetWindowSize(540, 960);
        parts = MainMenuScreen::Build(*scene.CreateCanvas("Menu"), display, texts);
        settings = scene.CreateCanvas("Settings");
        // Switched off before the probe joins it, so that the counts start with what the menu does
        // to this canvas, not with the set-up.
        settings->SetActive(false);
        probe = &settings->AddComponent<Probe>();
        parts.menu->_settingsScreen = settings;
        parts.menu->_display = &display;
    }
    void Run(float seconds) {
        // The small margin keeps rounding in the summed t from adding a frame: 0.1 s gives six
        // steps, not seven. Zero seconds gives none.
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME) scene.Step(FRAME);
    }
    float PlayY() const { return parts.playButton->GetNode().AnchoredPosition().y; }
    float OtherY() const { return parts.otherGamesButton->GetNode().AnchoredPosition().y; }

    // Must stay above texts: members are initialised in the order they are declared, and the texts
    // are loaded from this pack.
    FileResourceLoader pack;
    ScreenTexts texts;
    // Declared before the scene, so it is destroyed after it; the menu in the scene holds a
    // pointer to it.
    FakeDisplay display;
    Scene scene;
    MainMenuScreen::Parts parts;
    Node* settings = nullptr;
    Probe* probe = nullptr;
};

TEST(MainMenuTest, FirstStartKeepsTheDisplayAwakeAndCreatesTheSettingsOnceHidden) {
    MenuFixture f;
    EXPECT_FALSE(f.display.IsKeptAwake());
    f.parts.root->SetActive(true);
    f.Run(0.1f);
    EXPECT_TRUE(f.display.IsKeptAwake());
    EXPECT_EQ(f.probe->awakes, 1);
    EXPECT_FALSE(f.settings->ActiveSelf());
    // A second showing of the same menu. One more switching-on of the settings here would raise
    // the probe's enables to two.
    f.parts.root->SetActive(false);
    f.parts.root->SetActive(true);
    f.Run(0.1f);
    EXPECT_EQ(f.probe->enables, 1);  // not again at later showings
}

TEST(MainMenuTest, LogoGrowsInHalfASecondThenTheButtonsDropByHalfTheCanvasAtEveryShowing) {
    MenuFixture f;
    const float half = f.parts.root->Size().y * 0.5f;
    // The reference values are read once, before the first showing, so an offset left over from
    // one round would show up in the next.
    const float playSetUp = f.PlayY();
    const float otherSetUp = f.OtherY();
    const Vec3 full = f.parts.logo->LocalScale();
    for (float leaveAt : {0.3f, 0.7f, 2.0f}) {  // hidden mid-growth, just after the drop, at rest
        SCOPED_TRACE(leaveAt);
        f.parts.root->SetActive(true);
        // Checked before a single step, so the showing itself has to shrink the logo.
        EXPECT_LT(f.parts.logo->LocalScale().x, 0.05f * full.x);  // from nothing
        f.Run(0.25f);
        // Half of the half-second growth. One frame is a thirtieth of it, about 3.3 percent, which
        // the 5 percent margin covers.
        EXPECT_NEAR(f.parts.logo->LocalScale().x, full.x * 0.5f, 0.05f * full.x);
        EXPECT_EQ(f.PlayY(), playSetUp);
        f.Run(0.3f);
        EXPECT_EQ(f.parts.logo->LocalScale().x, full.x);
        EXPECT_FLOAT_EQ(f.PlayY(), playSetUp - half);
        EXPECT_FLOAT_EQ(f.OtherY(), otherSetUp - half);
        f.Run(leaveAt - 0.55f > 0.0f ? leaveAt - 0.55f : 0.0f);
        f.parts.root->SetActive(false);
    }
}

TEST(MainMenuTest, TheMenusOwnAnimationPlaysAtEachShowingAndSwitchesItselfOff) {
    MenuFixture f;
    AnimationPlayer& player = *f.parts.menu->_animationPlayer;
    f.parts.root->SetActive(true);
    f.Run(0.1f);
    EXPECT_TRUE(player.IsEnabled());
    EXPECT_TRUE(player.IsPlaying());
    f.Run(1.0f);
    EXPECT_FALSE(player.IsEnabled());
    f.parts.root->SetActive(false);
    // The player has switched itself off by now, so this showing has to enable it again before it
    // can play.
    f.parts.root->SetActive(true);
    f.Run(0.1f);
    EXPECT_TRUE(player.IsPlaying());
}

TEST(MainMenuTest, TheRoadGoesMenuThemesAndBackOneStepAtATime) {
    test::ScreensFixture app;
    Screens& s = *app.screens;
    EXPECT_EQ(app.navigator.TopScreen(), s.menu.root);
    // The buttons drop into place half a second after the menu shows, so the tap waits until they
    // have arrived.
    app.Run(1.0f);
    app.Tap(s.menu.playButton->GetNode());
    app.Run(0.7f);  // the click comes once the button has risen
    EXPECT_EQ(app.navigator.TopScreen(), s.themes.root);
    app.Run(3.0f);
    app.Tap(s.themes.generator->Rows().front()->GetNode());
    app.Run(0.7f);  // the click comes once the button has risen
    EXPECT_EQ(app.navigator.TopPopup(), s.description.root);
    // With the popup open, the first Escape closes only that and leaves theme selection on top;
    // the second one goes back to the menu.
    app.Press(Key::Escape);
    app.Run(0.7f);  // the click comes once the button has risen
    EXPECT_EQ(app.navigator.TopPopup(), nullptr);
    EXPECT_EQ(app.navigator.TopScreen(), s.themes.root);
    app.Press(Key::Escape);
    app.Run(0.7f);  // the click comes once the button has risen
    EXPECT_EQ(app.navigator.TopScreen(), s.menu.root);
    app.Tap(s.menu.rulesButton->GetNode());
    app.Run(1.0f);
    EXPECT_EQ(app.navigator.TopPopup(), s.rules.root);
    app.Press(Key::Escape);
    app.Run(1.0f);
    EXPECT_EQ(app.navigator.TopPopup(), nullptr);
    EXPECT_EQ(app.navigator.TopScreen(), s.menu.root);
}

}  // namespace
}  // namespace wp
