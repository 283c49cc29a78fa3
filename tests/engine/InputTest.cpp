// Fingers: hit testing from the topmost element, press and click, drags, leaving, and the
// CanvasGroup and clipping rules.

#include "EngineTestSupport.h"

#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"

#include <string>
#include <vector>

namespace wp::test {
namespace {

// Records every touch call it receives.
class Touches : public Component {
public:
    explicit Touches(unsigned interests = kPointerPress | kPointerDrag) : _interests(interests) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Touches>(*this); }
    unsigned PointerInterests() const override { return _interests; }
    std::vector<std::string> calls;
    std::vector<PointerEvent> drags;

protected:
    void OnPointerDown(const PointerEvent&) override { calls.push_back("Down"); }
    void OnPointerUp(const PointerEvent&) override { calls.push_back("Up"); }
    void OnPointerClick(const PointerEvent&) override { calls.push_back("Click"); }
    void OnPointerExit(const PointerEvent&) override { calls.push_back("Exit"); }
    void OnPointerEnter(const PointerEvent&) override { calls.push_back("Enter"); }
    void OnBeginDrag(const PointerEvent&) override { calls.push_back("BeginDrag"); }
    void OnDrag(const PointerEvent& e) override {
        calls.push_back("Drag");
        drags.push_back(e);
    }
    void OnEndDrag(const PointerEvent&) override { calls.push_back("EndDrag"); }

private:
    unsigned _interests;
};

using Calls = std::vector<std::string>;

class InputTest : public SceneFixture {
protected:
    // A horizontal list: a clipping viewport at `pos` and a content strip `width` units long,
    // its left edge on the viewport's.
    ScrollView& HorizontalList(Vec2 pos, Vec2 viewSize, float width, bool inertia) {
        Node* viewport = Box("Viewport", pos, viewSize);
        auto& scroll = viewport->AddComponent<ScrollView>();
        scroll.SetDirections(true, false);
        scroll.SetInertia(inertia);
        Node* content = viewport->CreateChild("Content");
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({width, 0});
        scroll.SetContent(content);
        return scroll;
    }
};

TEST_F(InputTest, HitTestPicksTheTopmostActiveRaycastTarget) {
    Node* back = Box("Back", {0, 0}, {400, 400});
    Node* front = Box("Front", {50, 0}, {200, 200});
    Node* child = Box("Child", {0, 0}, {50, 50}, back);  // drawn after Back, before Front
    EXPECT_EQ(scene.Input().HitTest(Px(0, 0)), front);
    EXPECT_EQ(scene.Input().HitTest(Px(-150, 0)), back);
    EXPECT_EQ(scene.Input().HitTest(Px(500, 0)), nullptr);

    front->SetActive(false);
    EXPECT_EQ(scene.Input().HitTest(Px(0, 0)), child);
    child->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(scene.Input().HitTest(Px(0, 0)), back);
    back->SetSiblingIndex(1);
    front->SetActive(true);
    EXPECT_EQ(scene.Input().HitTest(Px(0, 0)), back);  // now drawn last

    // Rotation is part of the test: a long thin bar turned upright.
    Node* bar = Box("Bar", {-300, 600}, {400, 20});
    EXPECT_EQ(scene.Input().HitTest(Px(-300, 750)), nullptr);
    bar->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(scene.Input().HitTest(Px(-300, 750)), bar);
}

TEST_F(InputTest, HitTestFollowsScaleAndANodeScaledToNothingCatchesNoFinger) {
    Node* popup = Box("Popup", {0, 0}, {200, 200});
    popup->SetLocalScale({2, 2, 1});
    EXPECT_EQ(scene.Input().HitTest(Px(150, 150)), popup);
    popup->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(scene.Input().HitTest(Px(80, 0)), nullptr);
    // Scaled to nothing (a popup before its entrance): not even window pixels that happen to
    // lie inside its unscaled rectangle hit it.
    popup->SetLocalScale({0, 0, 1});
    for (Vec2 p : {Vec2{50, 50}, Vec2{0, 0}, Px(0, 0)}) {
        EXPECT_EQ(scene.Input().HitTest(p), nullptr) << p.x << "," << p.y;
    }
}

TEST_F(InputTest, ButtonClicksOnceInHandlerOrderWhenReleasedOverIt) {
    Node* node = Box("Button", {0, 0}, {300, 120});
    Node* label = Box("Label", {0, 0}, {200, 60}, node);  // the label's hit goes to the button
    (void)label;
    auto& button = node->AddComponent<Button>();
    std::vector<int> order;
    button.ClickEvent().Add([&] { order.push_back(1); });
    button.ClickEvent().Add([&] { order.push_back(2); });

    Tap(Px(10, 10));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Down(Px(0, 0));
    Step();
    EXPECT_TRUE(button.GetPressState().pressed);
    Up(Px(0, 400));  // released away from it
    Step();
    EXPECT_EQ(order.size(), 2u);
    EXPECT_FALSE(button.GetPressState().pressed);

    button.SetInteractable(false);
    Tap(Px(0, 0));
    button.SetInteractable(true);
    button.SetEnabled(false);
    Tap(Px(0, 0));
    EXPECT_EQ(order.size(), 2u);
    button.SetEnabled(true);

    // Two fingers on it at once (one hand holding the phone, the other tapping): one click.
    Down(Px(0, 0), 1);
    Down(Px(20, 0), 2);
    Step();
    Up(Px(0, 0), 1);
    Step();
    Up(Px(20, 0), 2);
    Step();
    EXPECT_EQ(order.size(), 4u);
    Down(Px(0, 0), 2);
    Down(Px(20, 0), 1);
    Up(Px(20, 0), 1);
    Up(Px(0, 0), 2);
    Step();
    EXPECT_EQ(order.size(), 6u);
    EXPECT_FALSE(button.GetPressState().pressed);
}

TEST_F(InputTest, PressStateIsClearedWhenTheButtonIsHidden) {
    Node* node = Box("Button", {0, 0}, {300, 120});
    auto& button = node->AddComponent<Button>();
    int clicks = 0;
    button.ClickEvent().Add([&] { ++clicks; });
    Down(Px(0, 0));
    Step();
    node->SetActive(false);
    EXPECT_FALSE(button.GetPressState().pressed);
    node->SetActive(true);
    Up(Px(0, 0));
    Step();
    EXPECT_EQ(clicks, 0);  // the finger that went down before the hide does not click it
}

TEST_F(InputTest, FingerLeavingAndComingBackIsReported) {
    Node* node = Box("Pad", {0, 0}, {200, 200});
    auto& t = node->AddComponent<Touches>(kPointerPress);
    Down(Px(0, 0));
    Move(Px(5, 0));
    Move(Px(0, 300));
    Move(Px(0, 310));
    Move(Px(0, 20));
    Up(Px(0, 20));
    Step();
    EXPECT_EQ(t.calls, (Calls{"Down", "Exit", "Enter", "Up", "Click"}));
}

TEST_F(InputTest, DragStartsPastTheThresholdAndReportsMovement) {
    Node* node = Box("Pad", {0, 0}, {800, 800});
    auto& t = node->AddComponent<Touches>();
    const float threshold = scene.Input().DragThresholdPixels();
    EXPECT_FLOAT_EQ(threshold, InputSystem::kDragThresholdUnits);  // one pixel per unit here

    Down(Px(0, 0));
    Move(Px(threshold * 0.5f, 0));  // a shaky tap stays a tap
    Up(Px(threshold * 0.5f, 0));
    Step();
    EXPECT_EQ(t.calls, (Calls{"Down", "Up", "Click"}));

    t.calls.clear();
    Drag(Px(0, 0), Px(100, 0), 4);
    // The node takes both presses and drags, so the drag does not cancel its click.
    EXPECT_EQ(t.calls, (Calls{"Down", "BeginDrag", "Drag", "Drag", "Drag", "Drag", "Up", "Click", "EndDrag"}));
    ASSERT_EQ(t.drags.size(), 4u);
    EXPECT_EQ(t.drags[0].pressPosition, Px(0, 0));
    EXPECT_EQ(t.drags[1].delta, (Vec2{25, 0}));
    EXPECT_EQ(t.drags[3].position, Px(100, 0));
    EXPECT_TRUE(t.drags[3].dragging);
}

TEST_F(InputTest, DragOfAnOuterListTakesTheFingerFromAButtonInside) {
    Node* list = Box("List", {0, 0}, {800, 800});
    auto& drags = list->AddComponent<Touches>(kPointerDrag);
    Node* row = Box("Row", {0, 0}, {300, 100}, list);
    auto& button = row->AddComponent<Button>();
    int clicks = 0;
    button.ClickEvent().Add([&] { ++clicks; });
    auto& press = row->AddComponent<Touches>(kPointerPress);

    Drag(Px(0, 0), Px(60, 0), 3);
    EXPECT_EQ(press.calls, (Calls{"Down", "Up"}));  // up as the drag begins, and no click
    EXPECT_EQ(drags.calls, (Calls{"BeginDrag", "Drag", "Drag", "Drag", "EndDrag"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, CanvasGroupRules) {
    Node* behind = Box("Behind", {0, 0}, {600, 600});
    auto& behindButton = behind->AddComponent<Button>();
    Node* panel = canvas->CreateChild("Panel");
    panel->SetSizeDelta({600, 600});
    auto& group = panel->AddComponent<CanvasGroup>();
    Node* inner = Box("Inner", {0, 0}, {300, 300}, panel);
    auto& innerButton = inner->AddComponent<Button>();
    int behindClicks = 0;
    int innerClicks = 0;
    behindButton.ClickEvent().Add([&] { ++behindClicks; });
    innerButton.ClickEvent().Add([&] { ++innerClicks; });

    Tap(Px(0, 0));
    EXPECT_EQ(innerClicks, 1);

    group.SetInteractable(false);  // locked: the touch is swallowed, nothing behind gets it
    group.SetAlpha(0.3f);
    Tap(Px(0, 0));
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(behindClicks, 0);

    group.SetBlocksRaycasts(false);  // see-through: the touch reaches what lies behind
    Tap(Px(0, 0));
    EXPECT_EQ(behindClicks, 1);

    group.SetEnabled(false);  // a switched-off group has no effect
    Tap(Px(0, 0));
    EXPECT_EQ(innerClicks, 2);
}

TEST_F(InputTest, ClippingViewportHidesChildrenOutsideIt) {
    Node* viewport = Box("Viewport", {0, 0}, {400, 400});
    viewport->SetClipsChildren(true);
    Node* row = Box("Row", {300, 0}, {300, 100}, viewport);  // sticks out on the right
    EXPECT_EQ(scene.Input().HitTest(Px(190, 0)), row);
    EXPECT_EQ(scene.Input().HitTest(Px(300, 0)), nullptr);
}

TEST_F(InputTest, ScrollViewFollowsTheFingerWithinItsBounds) {
    auto& scroll = HorizontalList({0, 0}, {400, 400}, 1000, false);
    Node* content = scroll.Content();
    Step();
    EXPECT_TRUE(scroll.GetNode().ClipsChildren());

    Drag(Px(100, 0), Px(-150, 0), 5);
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{-250, 0}));
    Drag(Px(100, 0), Px(-700, 50), 5);  // past the end: stops with the content's right edge on the viewport's
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{-600, 0}));
    Drag(Px(-100, 0), Px(900, 0), 5);
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{0, 0}));

    scroll.SetEnabled(false);  // scrolling off
    Drag(Px(100, 0), Px(-150, 0), 5);
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(InputTest, ASecondFingerDoesNotTakeOverADrag) {
    Node* content = HorizontalList({0, 400}, {1000, 400}, 4000, false).Content();
    Node* bar = Box("Slider", {0, -400}, {1000, 60});
    auto& slider = bar->AddComponent<Slider>();
    int ups = 0;
    int endDrags = 0;
    slider.PointerUpEvent().Add([&] { ++ups; });
    slider.EndDragEvent().Add([&] { ++endDrags; });

    for (float y : {400.0f, -400.0f}) {
        Down(Px(0, y), 0);
        Move(Px(-100, y), 0);
        Step();
        Down(Px(300, y), 1);  // a second finger joins and moves the other way
        Move(Px(450, y), 1);
        Move(Px(-200, y), 0);
        Step();
        Up(Px(450, y), 1);
        Move(Px(-300, y), 0);
        Step();
        Up(Px(-300, y), 0);
        Step();
    }
    EXPECT_EQ(content->AnchoredPosition().x, -300.0f);  // where the first finger took it
    EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(endDrags, 1);
}

TEST_F(InputTest, ScrollViewGlidesAfterAFlingAndStops) {
    auto& scroll = HorizontalList({0, 0}, {400, 400}, 4000, true);
    Node* content = scroll.Content();
    Drag(Px(150, 0), Px(-150, 0), 3);
    const float released = content->AnchoredPosition().x;
    Step(10);
    EXPECT_LT(content->AnchoredPosition().x, released - 100.0f);
    EXPECT_TRUE(scene.WantsNextFrame());
    Step(600);
    EXPECT_EQ(scroll.Velocity(), (Vec2{}));
    EXPECT_GE(content->AnchoredPosition().x, -3600.0f);
}

}  // namespace
}  // namespace wp::test
