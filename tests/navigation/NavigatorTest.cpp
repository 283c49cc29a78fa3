// The navigator: switches and the back action happen at the frame's fixed point, the back
// action goes to the top popup before the top screen, and on the round screen Escape opens and
// closes the leave dialog.

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "support/ScreensFixture.h"
#include "ui/Navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wp {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Asks the navigator to show a node from inside its Update, and notes what it saw.
class ShowsFromUpdate final : public Component {
public:
    ShowsFromUpdate(Navigator& nav, Node& target) : _nav(&nav), _target(&target) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ShowsFromUpdate>(*this); }
    bool shownDuringUpdate = true;

protected:
    void Update(float) override {
        if (asked) return;
        asked = true;
        _nav->Show(*_target);
        shownDuringUpdate = _target->ActiveSelf();
    }

private:
    Navigator* _nav;
    Node* _target;
    bool asked = false;
};

TEST(NavigatorTest, SwitchesWaitForTheFixedPointOfTheFrame) {
    Scene scene;
    Navigator nav(scene);
    Node* menu = scene.CreateCanvas("Menu");
    Node* themes = scene.CreateCanvas("Themes");
    themes->SetActive(false);
    nav.AddScreen(*menu);
    nav.AddScreen(*themes);
    auto& asker = menu->AddComponent<ShowsFromUpdate>(nav, *themes);
    EXPECT_EQ(nav.TopScreen(), menu);
    scene.Step(FRAME);
    EXPECT_FALSE(asker.shownDuringUpdate);  // not in the middle of the walk
    EXPECT_TRUE(themes->ActiveSelf());      // but by the end of the same frame
    EXPECT_EQ(nav.TopScreen(), themes);

    bool ran = false;
    nav.Hide(*themes, [&] { ran = !themes->ActiveSelf(); });
    EXPECT_TRUE(themes->ActiveSelf());
    scene.Step(FRAME);
    EXPECT_TRUE(ran);
    EXPECT_EQ(nav.TopScreen(), menu);
}

TEST(NavigatorTest, BackGoesToTheTopPopupThenToTheTopScreen) {
    Scene scene;
    Navigator nav(scene);
    std::vector<std::string> calls;
    Node* menu = scene.CreateCanvas("Menu");
    Node* round = scene.CreateCanvas("Round");
    Node* dialog = round->CreateChild("Dialog");
    Node* rules = scene.CreateCanvas("Rules");
    nav.AddScreen(*menu, [&] { calls.push_back("menu"); });
    nav.AddScreen(*round, [&] { calls.push_back("round"); });
    nav.AddPopup(*dialog, [&] { calls.push_back("dialog"); });
    nav.AddPopup(*rules);  // no action of its own: back closes it

    nav.Back();
    EXPECT_TRUE(calls.empty());  // carried out at the fixed point
    scene.Step(FRAME);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(rules->ActiveSelf());

    scene.Input().Post(InputEvent::KeyPress(Key::Escape));
    scene.Step(FRAME);
    dialog->SetActive(false);
    scene.Input().Post(InputEvent::KeyPress(Key::Escape));
    scene.Step(FRAME);
    round->SetActive(false);  // a popup inside a hidden screen is not open
    dialog->SetActive(true);
    scene.Input().Post(InputEvent::KeyPress(Key::Escape));
    scene.Step(FRAME);
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog", "round", "menu"}));
    EXPECT_EQ(nav.Describe(), "screens: Menu; popups:");
}

TEST(NavigatorTest, EscapeOnTheRoundOpensTheLeaveDialogAndEscapeAgainGoesOn) {
    test::ScreensFixture app;
    RoundScreen::Parts& round = app.screens->round;
    app.Run(1.0f);  // the menu's buttons drop into place
    app.Tap(app.screens->menu.playButton->GetNode());
    app.Run(3.0f);  // theme selection's first showing
    app.Tap(app.screens->themes.playButton->GetNode());
    app.Run(0.5f);  // its click comes once the button has risen
    app.Tap(app.screens->teams.playButton->GetNode());
    app.Tap(app.screens->turn.playButton->GetNode());
    app.Run(0.5f);
    ASSERT_TRUE(round.root->ActiveInHierarchy());
    ASSERT_TRUE(round.timer->IsRunning());

    app.Press(Key::Escape);
    app.Run(0.5f);  // the card turns closed before the countdown stops
    EXPECT_TRUE(round.warningDialog->ActiveInHierarchy());
    EXPECT_FALSE(round.timer->IsRunning());
    const float frozen = round.timer->GetRemainingTime();
    app.Run(1.0f);
    EXPECT_FLOAT_EQ(round.timer->GetRemainingTime(), frozen);

    app.Press(Key::Escape);
    app.Run(0.5f);
    EXPECT_FALSE(round.warningDialog->ActiveInHierarchy());
    EXPECT_TRUE(round.root->ActiveInHierarchy());
    EXPECT_TRUE(round.timer->IsRunning());
    EXPECT_LT(round.timer->GetRemainingTime(), frozen);
    EXPECT_TRUE(round.controller->IsRoundRunning());
}

}  // namespace
}  // namespace wp
