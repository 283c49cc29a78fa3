// Slider, grid layout, animation player, and what the renderer is handed: the draw list and
// the visible-change flag.

#include "EngineTestSupport.h"

#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/FrameTimer.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"

#include <string>
#include <vector>

namespace wp::test {
namespace {

// Builds small widget trees under the fixture's canvas, drives them with taps, drags and timed
// steps, and compares the results with numbers worked out from the sizes given. The slider, grid
// and animation tests look at values, positions and events. The draw list and visible-change tests
// look at what the scene tells a renderer: which graphics to draw, with what opacity and clip, and
// whether drawing is needed. The last test turns a clock by hand to check frame times. Order
// matters inside a test, since later checks start from the state that earlier ones left.
class WidgetsTest : public SceneFixture {};

TEST_F(WidgetsTest, SliderFollowsTheFingerAndReportsItsEvents) {
    Node* node = Box("Slider", {0, 0}, {1000, 60});
    auto& slider = node->AddComponent<Slider>();
    Node* fill = node->CreateChild("Fill");
    // Both anchors start at x = 0, so the fill has no width until the slider moves its right
    // anchor to the value.
    fill->SetAnchors({0, 0}, {0, 1});
    Node* handle = node->CreateChild("Handle");
    slider.SetFillRect(fill);
    slider.SetHandleRect(handle);
    std::vector<std::string> events;
    slider.PointerDownEvent().Add([&] { events.push_back("down"); });
    // std::to_string writes six decimals; the first four characters, such as "0.20", are enough to
    // compare.
    slider.ValueChangedEvent().Add([&](float v) { events.push_back("value " + std::to_string(v).substr(0, 4)); });
    slider.PointerUpEvent().Add([&] { events.push_back("up"); });
    slider.EndDragEvent().Add([&] { events.push_back("end drag"); });

    // The slider runs from -500 to 500, so x = -300 is (-300 + 500) / 1000 = 0.2. The press alone
    // sets that value, then the two moves, to 0 and to 300, give 0.5 and 0.8.
    Drag(Px(-300, 0), Px(300, 0), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 0.20", "value 0.50", "value 0.80", "up", "end drag"}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.8f);

    events.clear();
    Tap(Px(500, 0));  // on its right edge; no drag, so no end of drag
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 1.00", "up"}));

    events.clear();
    slider.SetValue(1.0f);  // unchanged: no event
    // Moves the value away from 1.0 silently, so the single event below can only come from the
    // SetValue that follows.
    slider.SetValueWithoutNotify(0.25f);
    slider.SetValue(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"value 0.50"}));
}

TEST_F(WidgetsTest, GridPlacesActiveChildrenAndSizesItsNode) {
    Node* content = canvas->CreateChild("Content");
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    auto& grid = content->AddComponent<GridLayout>();
    grid.SetCellSize({300, 400});
    grid.SetSpacing({50, 20});
    // Left, right, top, bottom. The negative top lifts the cells: the first centre is at y = 70 -
    // 400 / 2 = -130.
    grid.SetPadding({10, 30, -70, 0});
    grid.SetConstraint(GridLayout::Constraint::FixedRowCount, 1);
    grid.SetFitSize(true, false);
    std::vector<Node*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(content->CreateChild("Row" + std::to_string(i)));
    }
    rows[2]->SetActive(false);  // hidden rows take no cell
    Step();
    // x is the left padding and half a cell, 10 + 150 = 160; each further cell adds 300 + 50. Row3
    // stands in the third cell, at 860, because Row2 is hidden.
    EXPECT_EQ(rows[0]->AnchoredPosition(), (Vec2{160, -130}));  // pivot at the cell's centre
    EXPECT_EQ(rows[1]->AnchoredPosition(), (Vec2{510, -130}));
    EXPECT_EQ(rows[3]->AnchoredPosition(), (Vec2{860, -130}));
    EXPECT_EQ(rows[3]->Size(), (Vec2{300, 400}));
    // Three cells and two gaps with the side padding: 1040 units.
    EXPECT_EQ(content->Size().x, 10 + 3 * 300 + 2 * 50 + 30);

    grid.SetSpacing({550, 20});  // animated spacing takes effect in the same frame
    Step();
    // 160 + 300 + 550 = 1010.
    EXPECT_EQ(rows[1]->AnchoredPosition().x, 1010.0f);

    rows[0]->Destroy();  // gone at once for the grid, though listed until the end of the frame
    EXPECT_EQ(grid.PreferredSize().x, 10 + 2 * 300 + 550 + 30);
    // Lays the children out without a Step, while the destroyed row is still in the child list;
    // Row1 moves into the first cell.
    grid.Apply();
    EXPECT_EQ(rows[1]->AnchoredPosition(), (Vec2{160, -130}));

    Node* panel = canvas->CreateChild("Panel");
    panel->SetSizeDelta({700, 1000});
    auto& flexible = panel->AddComponent<GridLayout>();
    flexible.SetCellSize({200, 100});
    flexible.SetSpacing({10, 10});
    for (int i = 0; i < 5; ++i) {
        panel->CreateChild("Cell");
    }
    Step();
    // Three cells need 3 * 200 + 2 * 10 = 620 units and a fourth would need 830. Five cells so
    // make two rows, 2 * 100 + 10 = 210 high.
    EXPECT_EQ(flexible.PreferredSize(), (Vec2{620, 210}));  // three to a row in 700 units
    // The fourth cell opens the second row: x = 200 / 2, y = -(100 + 10 + 50).
    EXPECT_EQ(panel->Child(3)->AnchoredPosition(), (Vec2{100, -160}));
}

TEST_F(WidgetsTest, AnimationPlayerPlaysNamedStatesFromTheStart) {
    Node* node = Box("Picture", {0, 0}, {100, 100});
    Node* child = Box("Star", {0, 0}, {10, 10}, node);
    auto& player = node->AddComponent<AnimationPlayer>();
    int ended = 0;
    // The scale track drives the player's own node and the two others the child called Star. The
    // event sits at 0.5 s, exactly where the longest tracks end.
    AnimationState pop{"pop",
                       {{"", AnimatedProperty::ScaleXY, {{0.0f, 0.0f}, {0.5f, 1.0f}}},
                        {"Star", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.25f, 1.0f}}},
                        {"Star", AnimatedProperty::AnchoredY, {{0.0f, 0.0f}, {0.5f, 30.0f}}}},
                       {{0.5f, [&] { ++ended; }}},
                       false,
                       ""};
    player.AddState(pop);
    player.Play("pop");
    EXPECT_EQ(node->LocalScale().x, 0.0f);  // the first frame applies at once
    scene.Step(0.25f);
    // Values run straight between keys: 0.25 s of 0.5 s is half the scale, while the shorter alpha
    // track has already reached its last key.
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(child->GetComponent<Image>()->GetColor().a, 1.0f);
    scene.Step(0.25f);
    // A step past the end: the last key values stay and the event does not fire a second time.
    scene.Step(0.25f);
    EXPECT_EQ(node->LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(child->AnchoredPosition().y, 30.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.IsPlaying());

    // Off freezes it where it is; on again plays the default state from its start.
    player.SetDefaultState("pop");
    player.SetEnabled(false);
    player.SetEnabled(true);
    EXPECT_EQ(node->LocalScale().x, 0.0f);
    scene.Step(0.1f);
    player.SetEnabled(false);
    scene.Step(0.3f);
    // 0.1 s of 0.5 s gives 0.2; the 0.3 s that passed while the player was off did not count.
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.2f);

    // An event at the end that plays its own state again starts it over; the frame that
    // ended the old play does not mark the new one finished.
    int replays = 0;
    AnimationState again{"again", {{"", AnimatedProperty::ScaleXY, {{0.0f, 0.0f}, {0.2f, 1.0f}}}}, {}, false, ""};
    // Added after the state exists, and before AddState hands it to the player.
    again.events.push_back({0.2f, [&] {
                                ++replays;
                                player.Play("again");
                            }});
    player.AddState(again);
    player.SetEnabled(true);
    // Switching the player on has just started its default state "pop"; this call puts "again" in
    // its place.
    player.Play("again");
    for (int i = 0; i < 10; ++i) {
        scene.Step(0.1f);
    }
    // Ten steps of 0.1 s against a play of 0.2 s: the event comes on every second step, 5 times.
    EXPECT_EQ(replays, 5);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(WidgetsTest, DrawListFollowsTreeOrderWithGroupOpacityAndClipping) {
    Node* a = Box("A", {0, 0}, {100, 100});
    Node* group = canvas->CreateChild("Group");
    group->SetSizeDelta({400, 400});
    group->SetClipsChildren(true);
    group->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Node* b = Box("B", {0, 0}, {50, 50}, group);
    b->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Node* hidden = Box("Hidden", {0, 0}, {50, 50}, group);
    hidden->SetActive(false);
    Node* off = Box("Off", {0, 0}, {50, 50}, group);
    off->GetComponent<Image>()->SetEnabled(false);
    Node* label = canvas->CreateChild("Label");
    label->AddComponent<Text>().SetText("Բարև");

    std::vector<DrawItem> items;
    scene.CollectDrawList(items);
    // The group has no graphic, Hidden is inactive and the image of Off is disabled, which leaves
    // A, B and the label. ASSERT stops here on a wrong size, before the items are indexed.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].node, a);
    EXPECT_FALSE(items[0].clipped);
    EXPECT_EQ(items[1].node, b);
    // The group's 0.5 times B's own 0.5.
    EXPECT_FLOAT_EQ(items[1].opacity, 0.25f);
    EXPECT_TRUE(items[1].clipped);
    // The rectangle of the clipping group, not of B: 400 units about (540, 960), so 540 - 200 and
    // 960 - 200.
    EXPECT_EQ(items[1].clip, (Rect{340, 760, 400, 400}));
    EXPECT_EQ(items[2].graphic->GetKind(), Graphic::Kind::Text);

    group->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    scene.CollectDrawList(items);
    // A group at opacity 0 drops its children from the list. The same vector is passed again, so 2
    // also shows that the old items were replaced.
    EXPECT_EQ(items.size(), 2u);
}

TEST_F(WidgetsTest, VisibleChangeFlagRisesOnlyForRealChanges) {
    Node* node = Box("Box", {0, 0}, {100, 100});
    auto& text = node->AddComponent<Text>();
    // A list as the screens build it: a scroll view whose content is a grid sized to its rows.
    Node* viewport = Box("Viewport", {0, -500}, {800, 600});
    auto& scroll = viewport->AddComponent<ScrollView>();
    scroll.SetDirections(false, true);
    Node* content = viewport->CreateChild("Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto& grid = content->AddComponent<GridLayout>();
    grid.SetCellSize({350, 120});
    grid.SetSpacing({20, 20});
    grid.SetPadding({30, 30, 30, 30});
    // Two cells of 350 fit across the 800 units, so nine rows make five lines: 5 * 120 + 4 * 20 +
    // 2 * 30 = 740 high, more than the viewport's 600.
    grid.SetFitSize(false, true);
    scroll.SetContent(content);
    for (int i = 0; i < 9; ++i) {
        Box("Row", {0, 0}, {10, 10}, content)->AddComponent<Text>().SetText("Թեմա " + std::to_string(i));
    }
    // Lets the grid and the scroll view settle first, so that the three frames after the clearing
    // measure a scene at rest.
    Step(2);
    scene.ClearVisibleChanged();
    Step(3);
    EXPECT_FALSE(scene.VisibleChanged());  // a still scene asks for no drawing

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up on one node. Hiding it comes last, because a hidden node's changes would
    // no longer raise the flag.
    const Change changes[] = {
        {"position", [&] { node->SetAnchoredPosition({5, 0}); }},
        {"scale", [&] { node->SetLocalScale({2, 2, 1}); }},
        {"colour", [&] { node->GetComponent<Image>()->SetColor({1, 0, 0, 1}); }},
        {"fill", [&] { node->GetComponent<Image>()->SetFillAmount(0.5f); }},
        {"text", [&] { text.SetText("60"); }},
        {"activity", [&] { node->SetActive(false); }},
    };
    for (const Change& c : changes) {
        scene.ClearVisibleChanged();
        c.apply();
        EXPECT_TRUE(scene.VisibleChanged()) << c.what;
        scene.ClearVisibleChanged();
        c.apply();  // the same value again changes nothing
        EXPECT_FALSE(scene.VisibleChanged()) << c.what;
    }
    // The node was hidden by the last change above, yet the text's revision still moves on: it
    // does not depend on being visible.
    const auto revision = text.Revision();
    text.SetColor({0, 0, 0, 1});
    EXPECT_GT(text.Revision(), revision);

    // Switching a behaviour off or on draws nothing different; switching a graphic does.
    node->SetActive(true);
    auto& button = node->AddComponent<Button>();
    // Cleared after the button is added, so only the switching is measured.
    scene.ClearVisibleChanged();
    button.SetEnabled(false);
    button.SetEnabled(true);
    EXPECT_FALSE(scene.VisibleChanged());
    text.SetEnabled(false);
    EXPECT_TRUE(scene.VisibleChanged());
    scene.ClearVisibleChanged();
    text.SetEnabled(true);
    EXPECT_TRUE(scene.VisibleChanged());

    // Changes on a hidden screen are not seen (the loop may sleep); showing it is.
    Node* screen = canvas->CreateChild("Screen");
    screen->SetActive(false);
    Node* inner = Box("Inner", {0, 0}, {10, 10}, screen);
    auto& label = inner->AddComponent<Text>();
    // From here until the check, each call changes something under the inactive screen: place,
    // order, look, activity, and nodes added or destroyed. One check covers them all.
    scene.ClearVisibleChanged();
    inner->SetAnchoredPosition({7, 7});
    inner->SetLocalScale({3, 3, 1});
    inner->SetSiblingIndex(0);
    inner->GetComponent<Image>()->SetColor({0, 1, 0, 1});
    label.SetText("59");
    inner->SetActive(false);
    inner->SetActive(true);
    inner->Instantiate(screen);
    screen->CreateChild("Row")->Destroy();
    EXPECT_FALSE(scene.VisibleChanged());
    screen->SetActive(true);
    EXPECT_TRUE(scene.VisibleChanged());
}

TEST_F(WidgetsTest, FrameTimerReadsTheClockOncePerFrameAndCapsStalls) {
    ManualClock clock;
    FrameTimer timer(clock);
    clock.Advance(0.016);
    // The time before the first call counts, so the first frame is not zero.
    EXPECT_FLOAT_EQ(timer.NextFrame(), 0.016f);
    // The clock has not moved since the last call, so no time has passed.
    EXPECT_FLOAT_EQ(timer.NextFrame(), 0.0f);
    clock.Advance(30.0);  // the app slept in the background
    EXPECT_FLOAT_EQ(timer.NextFrame(), FrameTimer::kMaxFrameSeconds);
}

}  // namespace
}  // namespace wp::test
