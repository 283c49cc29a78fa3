// A routine that ends itself: the outlined button's release routine fires the click, and the
// click's handler switches that very component off (and on again, and off), hides its node or
// starts a routine of the component, as team entry's add button does. Built with
// AddressSanitizer, so a frame or record touched after it was freed stops the test.

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "ui/OutlineBtnsAnim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace wp {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct OutlinedButton {
    OutlinedButton() {
        scene.SetWindowSize(540, 960);
        Node* canvas = scene.CreateCanvas("Canvas");
        node = canvas->CreateChild("Add");
        node->SetSizeDelta({600.0f, 200.0f});
        node->AddComponent<Image>();
        Node* fill = node->CreateChild("Fill");
        fill->AddComponent<Image>().SetRaycastTarget(false);
        fill->CreateChild("WhiteText")->AddComponent<Image>().SetRaycastTarget(false);
        button = &node->AddComponent<Button>();
        anim = &node->AddComponent<OutlineBtnsAnim>();
        scene.Step(FRAME);
    }
    // A tap, then frames until the click has come (or a second has passed).
    void TapAndWait() {
        const Vec2 centre = node->GetWindowQuad().At(0.5f, 0.5f);
        scene.Input().Post(InputEvent::Down(centre));
        scene.Step(FRAME);
        scene.Input().Post(InputEvent::Up(centre));
        for (int i = 0; i < 60; ++i) scene.Step(FRAME);
    }

    Scene scene;
    Node* node = nullptr;
    Button* button = nullptr;
    OutlineBtnsAnim* anim = nullptr;
};

// A routine the handler starts on the component whose routine is firing the click.
Routine Count(int* frames) {
    for (;;) {
        ++*frames;
        co_await NextFrame();
    }
}

TEST(RoutineSelfEndTest, TheClickHandlerMaySwitchOffOrHideTheAnimationThatFiresIt) {
    struct Case {
        const char* what;
        std::function<void(OutlinedButton&)> handler;
        bool clicksAgain;
    };
    const Case cases[] = {
        {"switched off", [](OutlinedButton& b) { b.anim->SetEnabled(false); }, false},
        {"off then on", [](OutlinedButton& b) { b.anim->SetEnabled(false); b.anim->SetEnabled(true); }, true},
        {"on, off, on, off",
         [](OutlinedButton& b) {
             b.anim->SetEnabled(false);
             b.anim->SetEnabled(true);
             b.anim->SetEnabled(false);
         },
         false},
        {"node hidden", [](OutlinedButton& b) { b.node->SetActive(false); }, false},
        {"node destroyed", [](OutlinedButton& b) { b.node->Destroy(); }, false},
    };
    for (const Case& c : cases) {
        OutlinedButton b;
        int clicks = 0;
        b.button->ClickEvent().Add([&b, &c, &clicks] {
            ++clicks;
            c.handler(b);
        });
        b.TapAndWait();
        EXPECT_EQ(clicks, 1) << c.what;
        if (std::string_view(c.what) == "node destroyed") continue;  // freed at the end of that frame
        EXPECT_EQ(b.anim->RunningRoutineCount(), 0) << c.what;
        b.TapAndWait();
        EXPECT_EQ(clicks, c.clicksAgain ? 2 : 1) << c.what;
    }
}

TEST(RoutineSelfEndTest, AHandlerThatSwitchesItOffAndStartsARoutineOnItAgainIsSafe) {
    OutlinedButton b;
    int frames = 0;
    b.button->ClickEvent().Add([&b, &frames] {
        b.anim->SetEnabled(false);
        b.anim->SetEnabled(true);
        b.anim->StartRoutine(Count(&frames), "count");
    });
    b.TapAndWait();
    EXPECT_GT(frames, 10);
    b.anim->SetEnabled(false);
    const int stopped = frames;
    b.scene.Step(FRAME);
    EXPECT_EQ(frames, stopped);
}

}  // namespace
}  // namespace wp
