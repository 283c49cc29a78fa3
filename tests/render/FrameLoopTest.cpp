// The real frame loop on the offscreen video driver: frames stepped and drawn, hooks, posted work.

#include "render/TestResources.h"

#include "core/MainThread.h"
#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace wp {
namespace {

// Changes its image's colour every frame, as an animation would.
class Blinker final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Blinker>(*this); }

protected:
    // Starts with white, as `on` is false before the first call, then alternates with black. The
    // node must also hold an Image.
    void Update(float) override {
        on = !on;
        GetNode().GetComponent<Image>()->SetColor(on ? Color::White() : Color{0, 0, 0, 1});
    }

private:
    bool on = false;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint must be set before SDL_Init, which chooses the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        // Clears work left in the queue by earlier code, so it does not run inside this test's
        // loop.
        MainThread::RunPending();
        window = std::make_unique<SdlWindow>("test", 90, 160);
        ASSERT_TRUE(window->IsOpen()) << window->Error();
        ASSERT_TRUE(window->IsHeadless());
        fonts = std::make_unique<FontLibrary>(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        renderer = std::make_unique<Renderer>(window->Renderer(), *fonts, pictures);
        Node* canvas = scene.CreateCanvas("Canvas");
        square = canvas->CreateChild("Square");
        square->AddComponent<Image>();
    }
    // Goes from user to used: the renderer was built on the window's renderer and the fonts, the
    // fonts need SDL_ttf, and the window needs SDL.
    void TearDown() override {
        renderer.reset();
        fonts.reset();
        window.reset();
        TTF_Quit();
        SDL_Quit();
    }

    test::FolderResources pictures{WP_TEST_DATA_DIR};
    Scene scene;
    Node* square = nullptr;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(FrameLoopTest, AStillSceneIsDrawnOnceAndAMovingOneEveryFrame) {
    FrameLoop still(*window, scene, *renderer);
    // The first limit counts frames and the second seconds, with 0 for no limit: 30 frames of 1/60
    // s end at scene time 0.5.
    still.SetLimits(30, 0.0);
    EXPECT_EQ(still.Run(), 0);
    EXPECT_EQ(still.FramesStepped(), 30u);
    EXPECT_EQ(still.FramesDrawn(), 1u);
    EXPECT_NEAR(scene.Time(), 30.0 / 60.0, 1e-6) << "headless frames are a fixed 1/60 s";

    square->AddComponent<Blinker>();
    // A new loop starts its counts at zero, while the scene and its time carry on from the first
    // run.
    FrameLoop moving(*window, scene, *renderer);
    moving.SetLimits(20, 0.0);
    moving.Run();
    EXPECT_EQ(moving.FramesDrawn(), 20u);
}

TEST_F(FrameLoopTest, OnTheRealClockAStillSceneSleepsBetweenFewFrames) {
    FrameLoop still(*window, scene, *renderer);
    // A headless window gives fixed steps by default, which would pass 0.6 s of scene time without
    // any real waiting.
    still.SetFixedStep(false);
    still.SetLimits(0, 0.6);
    still.Run();
    // Idle, the loop waits up to a quarter second at a time instead of stepping 36 frames.
    EXPECT_LE(still.FramesStepped(), 8u);
    EXPECT_EQ(still.FramesDrawn(), 1u);
    EXPECT_GE(scene.Time(), 0.6 - 1e-6) << "frame time keeps up with the real clock across the waits";
    // The second run continues from this scene time, so its own length is the difference from
    // here.
    const double stillEnd = scene.Time();

    square->AddComponent<Blinker>();
    FrameLoop moving(*window, scene, *renderer);
    moving.SetFixedStep(false);
    moving.SetLimits(0, 0.6);
    moving.Run();
    EXPECT_GT(moving.FramesStepped(), 2 * still.FramesStepped()) << "a moving scene runs at the display's rate";
    EXPECT_EQ(moving.FramesDrawn(), moving.FramesStepped());
    EXPECT_GE(scene.Time() - stillEnd, 0.6 - 1e-6) << "the limit counts from the start of the run";
}

TEST_F(FrameLoopTest, HooksSeeTheSceneTimeAndCanAskForADrawOrTheEnd) {
    FrameLoop loop(*window, scene, *renderer);
    std::vector<double> starts;
    int drawnHooks = 0;
    // No limits are set in this test, so the quit request in this hook is what ends Run.
    loop.SetFrameStartHook([&](double now) {
        starts.push_back(now);
        // Without this request the still scene would be drawn for its first frame alone; the tenth
        // start brings the second draw.
        if (starts.size() == 10) loop.RequestDraw();
        if (now >= 0.25) loop.RequestQuit();
        return 1e9;
    });
    loop.SetDrawnHook([&](SDL_Renderer*) { ++drawnHooks; });
    loop.Run();
    ASSERT_GE(starts.size(), 2u);
    EXPECT_DOUBLE_EQ(starts[0], 0.0);
    EXPECT_NEAR(starts[1], 1.0 / 60.0, 1e-6);
    // 15 steps of 1/60 s make 0.25, but rounding may leave the sum just below it and let one more
    // frame start, hence the tolerance of one step.
    EXPECT_NEAR(starts.back(), 0.25, 1.0 / 60.0);
    EXPECT_EQ(drawnHooks, 2) << "the first frame and the one asked for";
    EXPECT_EQ(loop.FramesDrawn(), 2u);
}

TEST_F(FrameLoopTest, WorkPostedFromAWorkerRunsOnTheLoopsThread) {
    const std::thread::id loopThread = std::this_thread::get_id();
    // A default id equals no running thread's id, so the final check also fails if the posted work
    // never runs.
    std::thread::id ranOn;
    std::thread worker([&] { MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joined before the loop starts, so the work is already queued when Run begins and a short run
    // is enough to reach it.
    worker.join();
    FrameLoop loop(*window, scene, *renderer);
    loop.SetLimits(0, 0.1);
    loop.Run();
    EXPECT_EQ(ranOn, loopThread);
}

TEST_F(FrameLoopTest, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, where it waits until the loop polls for events.
    SDL_PushEvent(&quit);
    FrameLoop loop(*window, scene, *renderer);
    // The frame limit makes a loop that ignores the quit event fail the check below instead of
    // running on for ever.
    loop.SetLimits(1000, 0.0);
    loop.Run();
    EXPECT_LT(loop.FramesStepped(), 2u);
}

}  // namespace
}  // namespace wp
