// A steady frame allocates nothing: the frame step of a busy screen (routines waiting frames,
// seconds and conditions, a looping animation with an event, a grid, a scroll view and a
// carousel, a panel blinking, a finger dragging) reuses its memory from one frame to the next.

#include "EngineTestSupport.h"

#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/CarouselView.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
// The global allocation operators are replaced by versions over malloc and free that count calls
// while this switch is on. The test builds a busy screen, steps it until its lists have grown,
// then counts over sixty frames and expects zero; it does the same again with a finger dragging.
// Warming up has to come before each measurement, since first-time growth would be counted as
// well.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

namespace {
// Both atomics are constant-initialised, so this works even for allocations made before main.
// Relaxed order is enough because they guard no other data.
void* Allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
}  // namespace

// Counts the ordinary allocations of this test binary while a test asks for it.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Memory from Allocate must go back through free, so the delete forms are replaced together with
// the new forms.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace wp::test {
namespace {

// Four endless routines that each wait in a different way. They share the frame counter, which
// Update advances and which supplies the angle and the condition.
class Busy : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Busy>(*this); }
    int frames = 0;

protected:
    // The routines are created once, during the warm-up; in the measured frames only their waits
    // repeat.
    void Start() override {
        StartRoutine(EveryFrame(), "every frame");
        StartRoutine(Ticking(), "ticking");
        StartRoutine(Waiting(), "waiting");
        StartRoutine(AtTheEnd(), "end of frame");
    }
    void Update(float) override { ++frames; }

private:
    Routine EveryFrame() {
        for (;;) {
            GetNode().SetLocalEulerAngles({0, 0, static_cast<float>(frames % 360)});
            co_await NextFrame();
        }
    }
    Routine Ticking() {
        for (;;) {
            // About six frames, so each measurement sees this wait end and begin again several
            // times.
            co_await WaitSeconds(0.1f);
        }
    }
    Routine Waiting() {
        for (;;) {
            // The condition is built anew on each pass, so a wait that stored it on the heap would
            // be counted.
            co_await Until([this] { return frames % 2 == 0; });
        }
    }
    Routine AtTheEnd() {
        for (;;) {
            co_await EndOfFrame();
        }
    }
};

// Shows or hides the children of its node every frame.
class Blink : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Blink>(*this); }
    int toggles = 0;

protected:
    void Update(float) override {
        for (int i = 0; i < GetNode().ChildCount(); ++i) {
            Node* child = GetNode().Child(i);
            // Only the children are switched; the node holding this component stays active, so its
            // Update keeps running.
            child->SetActive(!child->ActiveSelf());
        }
        ++toggles;
    }
};

class Cell : public CarouselCellOf<int> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Cell>(*this); }
    void UpdateContent(const int&) override {}
};

class Cells : public CarouselViewOf<int> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Cells>(*this); }
};

class FrameAllocationTest : public SceneFixture {
protected:
    // Returns the allocations made in the given number of frames. With dragging on, a finger must
    // already be down, because only moves are posted.
    long AllocationsIn(int frames, bool dragging) {
        gAllocations = 0;
        gCounting = true;
        for (int i = 0; i < frames; ++i) {
            if (dragging) {
                // Sweeps from -300 to -110 and jumps back every twenty frames, staying inside the
                // viewport. Posting is within the counted span, so the input queue is measured
                // too.
                Move(Px(-300.0f + 10.0f * static_cast<float>(i % 20), -600.0f));
            }
            Step();
        }
        // Switched off before returning, so allocations made by the test's own checks are left
        // out.
        gCounting = false;
        return gAllocations;
    }
};

TEST_F(FrameAllocationTest, SteadyFramesAllocateNothing) {
    // Of the 300 rows 100 carry text and 30 are busy, which makes 120 running routines.
    for (int i = 0; i < 300; ++i) {
        Node* row = Box("Row", {0, 0}, {100, 40});
        if (i % 3 == 0) {
            row->AddComponent<Text>().SetText("Բառ " + std::to_string(i));
        }
        if (i % 10 == 0) {
            row->AddComponent<Busy>();
            row->AddComponent<Button>();
        }
    }
    Node* grid = Box("Grid", {0, 600}, {1000, 300});
    grid->AddComponent<GridLayout>().SetCellSize({90, 90});
    for (int i = 0; i < 20; ++i) {
        Box("Cell", {0, 0}, {10, 10}, grid);
    }

    Node* pulsing = Box("Pulse", {300, 0}, {100, 100});
    pulsing->AddComponent<CanvasGroup>();
    auto& player = pulsing->AddComponent<AnimationPlayer>();
    int beats = 0;
    // The long name is deliberate: a copy of it made in any measured frame would need the heap and
    // be counted.
    player.AddState({"a pulse with a long name that does not fit a short string",
                     {{"", AnimatedProperty::ScaleXY, {{0.0f, 1.0f}, {0.25f, 1.2f}, {0.5f, 1.0f}}},
                      {"", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.5f, 0.5f}}}},
                     {{0.25f, [&beats] { ++beats; }}},
                     true,
                     ""});
    player.Play("a pulse with a long name that does not fit a short string");

    Node* viewport = Box("Viewport", {0, -600}, {1000, 300});
    auto& scroll = viewport->AddComponent<ScrollView>();
    Node* content = viewport->CreateChild("Content");
    // Three times the viewport's width, so the drag has room to move it.
    content->SetSizeDelta({3000, 300});
    scroll.SetContent(content);

    Node* carousel = Box("Carousel", {0, -200}, {1000, 300});
    Node* cell = Box("Cell", {0, 0}, {200, 200}, carousel);
    cell->AddComponent<Cell>();
    cell->SetActive(false);
    auto& cells = carousel->AddComponent<Cells>();
    cells.SetCellTemplate(cell);
    cells.UpdateContents({1, 2, 3, 4, 5});
    // The whole test steps 162 frames, about 2.7 seconds, so this snap is still running in the
    // last one.
    cells.ScrollTo(3, 100.0f);  // snapping for the whole test

    // A blinking panel of twenty rows, shown and hidden every frame.
    Node* blinking = Box("Blinking", {0, 300}, {1000, 200});
    for (int i = 0; i < 20; ++i) {
        Box("Row", {0, 0}, {10, 10}, Box("Cell", {0, 0}, {50, 50}, blinking))->AddComponent<Text>();
    }
    auto& blink = blinking->AddComponent<Blink>();

    Step(30);  // warm up: lists grow to their working size
    EXPECT_EQ(AllocationsIn(60, false), 0);
    // Zero allocations would also come from a screen that stood still. The warm-up gives only 30
    // toggles, so more than 60 shows that the measured frames did their work.
    EXPECT_GT(beats, 0);
    EXPECT_GT(blink.toggles, 60);

    Down(Px(-300, -600));  // a finger drags the scroll view
    Step(2);
    // The result is dropped on purpose: these frames let the drag begin and its lists grow before
    // the measurement.
    AllocationsIn(10, true);
    EXPECT_EQ(AllocationsIn(60, true), 0);
    // Shows that the frames just measured really belonged to a drag.
    EXPECT_TRUE(scroll.IsDragging());
}

}  // namespace
}  // namespace wp::test
