// World space, canvas layout units and window pixels, and the layout rectangle.

#include "EngineTestSupport.h"

namespace wp::test {
namespace {

class CoordinatesTest : public SceneFixture {};

TEST_F(CoordinatesTest, CanvasKeepsTheReferenceVisibleAndGrowsAlongTheLongerSide) {
    struct Case {
        int w, h;
        Vec2 canvas;
    };
    const Case cases[] = {
        {1080, 1920, {1080, 1920}},
        {540, 960, {1080, 1920}},
        {1080, 2340, {1080, 2340}},  // a tall phone: more height
        {1920, 1920, {1920, 1920}},  // square: more width
        {1200, 1920, {1200, 1920}},
    };
    for (const Case& c : cases) {
        scene.SetWindowSize(c.w, c.h);
        EXPECT_NEAR(scene.CanvasSize().x, c.canvas.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(scene.CanvasSize().y, c.canvas.y, 1e-3f) << c.w << "x" << c.h;
        EXPECT_EQ(canvas->Size(), scene.CanvasSize());
        // The canvas covers the camera's view exactly: its top edge is at y = 5 world units.
        const Vec2 topRight = canvas->WorldMatrix().Apply({c.canvas.x / 2, c.canvas.y / 2});
        EXPECT_NEAR(topRight.y, 5.0f, 1e-4f);
        EXPECT_NEAR(topRight.x, 5.0f * scene.GetCamera().Aspect(), 1e-4f);
        const WindowQuad q = canvas->GetWindowQuad();
        EXPECT_NEAR(q.origin.x, 0.0f, 1e-2f);
        EXPECT_NEAR(q.origin.y, 0.0f, 1e-2f);
        EXPECT_NEAR(q.across.x, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(q.down.y, static_cast<float>(c.h), 1e-2f);
    }
}

TEST_F(CoordinatesTest, CameraMapsWorldToWindowPixels) {
    scene.SetWindowSize(540, 960);
    const Camera& cam = scene.GetCamera();
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(cam.Aspect(), 0.5625f);
    EXPECT_EQ(cam.WorldToWindow({0, 0}), (Vec2{270, 480}));
    EXPECT_EQ(cam.WorldToWindow({0, 5}), (Vec2{270, 0}));
    const Vec2 w = cam.WindowToWorld({540, 960});
    EXPECT_NEAR(w.x, 5.0f * 0.5625f, 1e-5f);
    EXPECT_NEAR(w.y, -5.0f, 1e-5f);
}

TEST_F(CoordinatesTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    Node* panel = canvas->CreateChild("Panel");
    panel->SetSizeDelta({600, 400});
    Node* child = panel->CreateChild("Child");

    // Stretched across the panel with 20 units of margin on each side.
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({-40, -40});
    EXPECT_EQ(child->Size(), (Vec2{560, 360}));
    EXPECT_EQ(child->LocalPosition(), (Vec3{0, 0, 0}));

    // Pinned to the panel's top-left corner, pivot at its own top-left.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetPivot({0, 1});
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({10, -10});
    EXPECT_EQ(child->LocalPosition(), (Vec3{-290, 190, 0}));

    // The parent's size changes: anchored children follow its edges.
    panel->SetSize({800, 400});
    EXPECT_EQ(child->LocalPosition(), (Vec3{-390, 190, 0}));
    child->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{400, -200}));
    EXPECT_FLOAT_EQ(child->Position().z, 2.0f);
}

TEST_F(CoordinatesTest, WorldPositionsThroughScaledAndRotatedParents) {
    Node* parent = canvas->CreateChild("Parent");
    parent->SetAnchoredPosition({192, 0});  // 192 units = 1 world unit at 1920 units per 10
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    Node* child = parent->CreateChild("Child");
    child->SetAnchoredPosition({96, 0});
    const Vec3 p = child->Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);  // 96 units, doubled, turned to point up

    child->SetPosition({-1.0f, 2.0f, 0.5f});
    EXPECT_NEAR(child->Position().x, -1.0f, 1e-5f);
    EXPECT_NEAR(child->Position().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child->Position().z, 0.5f);

    // A window pixel in the child's own units.
    const Vec2 local = child->WindowToLocal(scene.GetCamera().WorldToWindow({-1.0f, 2.0f}));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

TEST_F(CoordinatesTest, NearestCanvasRoot) {
    Node* deep = canvas->CreateChild("A")->CreateChild("B");
    EXPECT_EQ(deep->CanvasRoot(), canvas);
    EXPECT_TRUE(canvas->IsCanvas());
    EXPECT_EQ(scene.Root().CanvasRoot(), nullptr);
}

}  // namespace
}  // namespace wp::test
