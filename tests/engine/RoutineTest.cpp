// Timed routines: their waits, their place in the frame, and their end when their owner goes.

#include "EngineTestSupport.h"

#include "core/Log.h"
#include "core/MainThread.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Tween.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace wp::test {
namespace {

// A component whose routines are written by the tests.
class Host : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Host>(*this); }
    // Null by default, so tests that only need an owner for their routines get no notes. A test
    // that sets it must keep the vector alive while it steps the scene.
    std::vector<std::string>* order = nullptr;

protected:
    void Update(float) override { Note("Update"); }
    void LateUpdate(float) override { Note("LateUpdate"); }
    void OnLayout() override { Note("Layout"); }

private:
    void Note(const char* what) {
        if (order) {
            order->push_back(what);
        }
    }
};

class RoutineTest : public SceneFixture {
protected:
    // The base fixture is complete before this body runs, so the canvas is ready to use. The node
    // owns the component; the fixture only keeps its address.
    RoutineTest() { host = &canvas->CreateChild("Host")->AddComponent<Host>(); }
    Host* host;
};

// Never returns by itself, so it runs until it is stopped or its owner goes. It writes through the
// pointer each frame, so the counter must live as long as the routine is stepped.
Routine CountFrames(int* steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOnePerFrame) {
    int steps = 0;
    RoutineHandle h = host->StartRoutine(CountFrames(&steps), "count");
    // StartRoutine itself runs the body up to its first wait, before it returns the handle.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(h.Name(), "count");
    Step(3);
    // One step at the start plus one for each of the three frames.
    EXPECT_EQ(steps, 4);
}

Routine WaitThenMark(float seconds, int* resumedAtFrame, const Scene* scene) {
    co_await WaitSeconds(seconds);
    *resumedAtFrame = static_cast<int>(scene->FrameCount());
}

TEST_F(RoutineTest, WaitSecondsResumesInTheFrameThatReachesTheTime) {
    // For example, with dt 0.016 and a wait of 0.1 s, six frames reach only 0.096 s, so the
    // routine resumes in frame 7. A wait of zero still takes one frame, and so does a wait shorter
    // than a single frame.
    struct Case {
        float dt;
        float seconds;
        int frame;  // the frame in which the routine resumes, counted from its start
    };
    // Float frame times summed over many frames neither drift a frame late nor resume early.
    const Case cases[] = {{0.02f, 0.1f, 5},   {0.1f, 0.3f, 3},        {1.0f / 60.0f, 0.3f, 18}, {1.0f / 60.0f, 0.45f, 27},
                          {0.05f, 0.0f, 1},   {0.3f, 0.1f, 1},        {0.016f, 0.1f, 7},        {1.0f / 60.0f, 1.9f, 114},
                          {0.1f, 60.0f, 600}, {1.0f / 60.0f, 60.0f, 3600}};
    for (const Case& c : cases) {
        int resumed = -1;
        // All cases share one scene whose frame count keeps growing, so each result is measured
        // from its own start.
        const int start = static_cast<int>(scene.FrameCount());
        host->StartRoutine(WaitThenMark(c.seconds, &resumed, &scene));
        // The limit lies above the longest case, 3600 frames, so a routine that never resumes
        // fails the check below instead of hanging the test.
        for (int i = 0; i < 5000 && resumed < 0; ++i) {
            scene.Step(c.dt);
        }
        EXPECT_EQ(resumed - start, c.frame) << "dt " << c.dt << ", wait " << c.seconds;
    }
}

// Leaves one mark at each place where it runs, between the notes that Host makes from its own
// callbacks.
Routine Ordered(std::vector<std::string>* order) {
    order->push_back("started");
    co_await NextFrame();
    order->push_back("after NextFrame");
    co_await EndOfFrame();
    order->push_back("after EndOfFrame");
}

TEST_F(RoutineTest, PassesRunInTheDocumentedOrderWithinAFrame) {
    std::vector<std::string> order;
    host->order = &order;
    Step();  // Start, so Update and LateUpdate run
    order.clear();
    // "started" is written here, before the frame begins; the other entries come from the Step
    // below.
    host->StartRoutine(Ordered(&order));
    Step();
    // The end of the frame comes after the layout pass, so it sees where the grids put things.
    EXPECT_EQ(order, (std::vector<std::string>{"started", "Update", "after NextFrame", "LateUpdate", "Layout",
                                               "after EndOfFrame", "Layout"}));
}

Routine WaitForFlag(const bool* flag, int* resumedAtFrame, const Scene* scene) {
    // The lambda holds the pointer, not the value, so each test of the condition sees what the
    // caller has set since.
    co_await Until([flag] { return *flag; });
    *resumedAtFrame = static_cast<int>(scene->FrameCount());
}

TEST_F(RoutineTest, UntilIsTestedFromTheNextFrameOn) {
    bool flag = true;
    int resumed = -1;
    host->StartRoutine(WaitForFlag(&flag, &resumed, &scene));
    EXPECT_EQ(resumed, -1);  // already true, but it still waits for the next frame
    Step();
    // The scene has made no frame before this test, so the first Step is frame 1.
    EXPECT_EQ(resumed, 1);

    flag = false;
    resumed = -1;
    host->StartRoutine(WaitForFlag(&flag, &resumed, &scene));
    Step(3);
    EXPECT_EQ(resumed, -1);
    flag = true;
    Step();
    // Frames 2, 3 and 4 found the flag false; it is set before frame 5, and that frame resumes the
    // routine.
    EXPECT_EQ(resumed, 5);
}

Routine Guarded(int* undone, int* steps) {
    // The loop below has no exit, so this count can rise only when the routine is ended from
    // outside.
    ScopeGuard undo([undone] { ++*undone; });
    for (;;) {
        ++*steps;
        co_await WaitSeconds(0.05f);
    }
}

TEST_F(RoutineTest, EndsWhenItsComponentIsHiddenOrSwitchedOffOrStopped) {
    // Five ways to lose an owner or a routine; each must run the guard at once and leave nothing
    // that could resume later.
    enum class End { HideNode, HideParent, DisableComponent, StopHandle, DestroyNode };
    for (End end : {End::HideNode, End::HideParent, End::DisableComponent, End::StopHandle, End::DestroyNode}) {
        int undone = 0;
        int steps = 0;
        Node* node = canvas->CreateChild("Owner");
        auto& owner = node->AddComponent<Host>();
        RoutineHandle h = owner.StartRoutine(Guarded(&undone, &steps), "guarded");
        // Four frames of 1/60 s: the first step runs at the start and the second in frame 3, when
        // 0.05 s is reached. Frame 4 falls inside the next wait, so the routine is suspended when
        // it is ended.
        Step(4);
        ASSERT_EQ(steps, 2);
        switch (end) {
            case End::HideNode: node->SetActive(false); break;
            case End::HideParent: canvas->SetActive(false); break;
            case End::DisableComponent: owner.SetEnabled(false); break;
            case End::StopHandle: h.Stop(); break;
            case End::DestroyNode: node->Destroy(); break;
        }
        // Checked before any further frame: the routine is freed inside the call that ends it, not
        // at the next pass.
        EXPECT_EQ(undone, 1) << static_cast<int>(end);  // the guard ran as the routine ended
        EXPECT_FALSE(h.IsRunning());
        // Undoes the HideParent case; without it the owner would stay hidden and the later checks
        // would prove nothing. In the other cases the canvas is already active.
        canvas->SetActive(true);
        if (end != End::DestroyNode) {
            node->SetActive(true);
            owner.SetEnabled(true);
            EXPECT_EQ(owner.RunningRoutineCount(), 0);
        }
        // Ten frames are about 0.17 s, three times the routine's wait, so a revived routine would
        // have raised the count.
        Step(10);
        EXPECT_EQ(steps, 2) << static_cast<int>(end);  // showing it again does not revive it
        EXPECT_EQ(undone, 1);
    }
}

// Waits far longer than the test runs, so the guard can fire only because the routine is ended
// from outside.
Routine Inner(int* undone) {
    ScopeGuard undo([undone] { ++*undone; });
    co_await WaitSeconds(10.0f);
}

Routine Outer(int* undone, bool* innerDone) {
    co_await Inner(undone);
    *innerDone = true;
}

TEST_F(RoutineTest, StoppingAnOuterRoutineEndsTheRoutineItAwaits) {
    int undone = 0;
    bool innerDone = false;
    RoutineHandle h = host->StartRoutine(Outer(&undone, &innerDone));
    Step(3);
    // The handle belongs to the outer routine, which is suspended on the inner one. Stopping it
    // has to free both, and the inner guard shows that it did.
    h.Stop();
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(innerDone);
}

Routine HideSelf(Node* node, int* undone, int* after) {
    ScopeGuard undo([undone] { ++*undone; });
    co_await NextFrame();
    node->SetActive(false);  // ends this very routine at its next wait
    ++*after;
    co_await NextFrame();
    ++*after;
}

TEST_F(RoutineTest, ARoutineThatHidesItsOwnNodeEndsAtItsNextWait) {
    int undone = 0;
    int after = 0;
    RoutineHandle h = host->StartRoutine(HideSelf(&host->GetNode(), &undone, &after));
    // Frame 1 hides the node and finishes that step, which makes "after" 1; the two further frames
    // show that nothing resumes.
    Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(h.IsRunning());
}

Routine SwitchOffNextFrame(Component* target) {
    co_await NextFrame();
    target->SetEnabled(false);
}

// Waits before it counts, so the step run by StartRoutine adds nothing and the counter shows real
// resumptions only.
Routine CountResumes(int* resumes) {
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

// Covers both ways a routine can vanish ahead of the walk: by another component's routine, and by
// an earlier routine of the same component. The order of the StartRoutine calls below is what sets
// this up.
TEST_F(RoutineTest, ARoutineEndedEarlierInTheSamePassIsNotResumed) {
    auto& later = canvas->CreateChild("Later")->AddComponent<Host>();  // walked after the host
    int own = 0;
    int others = 0;
    later.StartRoutine(CountResumes(&others));
    // The host is walked first, so this disables the later component while its counter is still
    // waiting for its turn in the same pass.
    host->StartRoutine(SwitchOffNextFrame(&later));
    // Switches off its own owner, so it ends itself and also the counter listed behind it, while
    // the host's list is being walked.
    host->StartRoutine(SwitchOffNextFrame(host));
    host->StartRoutine(CountResumes(&own));  // listed after the routine that switches it off
    Step(3);
    EXPECT_EQ(own, 0);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(host->RunningRoutineCount(), 0);
    EXPECT_EQ(later.RunningRoutineCount(), 0);
}

// A routine that fires an event, as a button animation fires its click, at its first step
// (run inside StartRoutine) or a frame later (in the routine pass); the handlers end it.
Routine FireThenCount(Signal<>* fired, bool waitFirst, int* destroyed, int* after, int* afterWait) {
    // Counts how often this frame is destroyed; a routine ended during its own step must reach
    // exactly 1, neither leaked nor freed twice.
    ScopeGuard counted([destroyed] { ++*destroyed; });
    if (waitFirst) {
        co_await NextFrame();
    }
    // The handlers run inside this call, so the routine's owner may be disabled, hidden or
    // destroyed by the time it returns.
    fired->Invoke();
    ++*after;  // the rest of the step still runs...
    co_await NextFrame();
    ++*afterWait;  // ...but nothing after its next wait
}

TEST_F(RoutineTest, ARoutineEndedByItsOwnStepIsFreedOnceAndItsOwnerStaysUsable) {
    enum class End { DisableOwner, StopOwnHandle, HideOwnNode, DestroyOwnNode, DisableAndEnableAgain, StopAll };
    const End ends[] = {End::DisableOwner,   End::StopOwnHandle,          End::HideOwnNode,
                        End::DestroyOwnNode, End::DisableAndEnableAgain, End::StopAll};
    for (bool waitFirst : {false, true}) {
        for (End end : ends) {
            if (end == End::StopOwnHandle && !waitFirst) {
                continue;  // the handle is returned only after the first step
            }
            SCOPED_TRACE(testing::Message() << "end " << static_cast<int>(end) << " waitFirst " << waitFirst);
            Node* node = canvas->CreateChild("Owner");
            auto& owner = node->AddComponent<Host>();
            Signal<> fired;
            // Declared ahead of the handlers, which capture it by reference; it gets its value
            // only when StartRoutine returns.
            RoutineHandle own;
            int destroyed = 0, after = 0, afterWait = 0, restarted = 0;
            fired.Add([&] {
                switch (end) {
                    case End::DisableOwner: owner.SetEnabled(false); break;
                    case End::StopOwnHandle: own.Stop(); break;
                    case End::HideOwnNode: node->SetActive(false); break;
                    case End::DestroyOwnNode: node->Destroy(); break;
                    case End::StopAll: owner.StopAllRoutines(); break;
                    case End::DisableAndEnableAgain:
                        owner.SetEnabled(false);
                        owner.SetEnabled(true);
                        // Starts a new routine on the owner while the old one is still in the
                        // middle of its step. Clearing up the old one must not take this one with
                        // it.
                        owner.StartRoutine(CountFrames(&restarted));  // a fresh press, started mid-step
                        break;
                }
            });
            // A second handler, called after the first has ended the routine.
            int second = 0;
            // The owner is live here after StopOwnHandle, StopAll and DisableAndEnableAgain. In
            // the other cases it is not, and the test avoids a start that would be refused.
            fired.Add([&] {
                if (owner.IsLive()) {
                    owner.StartRoutine(CountFrames(&second));
                }
            });
            own = owner.StartRoutine(FireThenCount(&fired, waitFirst, &destroyed, &after, &afterWait), "fires");
            Step(4);
            EXPECT_EQ(after, 1);
            EXPECT_EQ(afterWait, 0);
            EXPECT_EQ(destroyed, 1);
            EXPECT_FALSE(own.IsRunning());
            // The frame that follows the destruction removes the node, so neither it nor its
            // component may be touched below.
            if (end == End::DestroyOwnNode) {
                continue;
            }
            // Brings back an owner that was hidden or disabled; where it is already live, both
            // calls change nothing.
            node->SetActive(true);
            owner.SetEnabled(true);
            int steps = 0;
            owner.StartRoutine(CountFrames(&steps));
            // How far this counter has come depends on waitFirst, so only its growth over the next
            // two frames is compared.
            const int restartedBefore = restarted;
            Step(2);
            // One step at once and two from the frames: the owner still accepts and runs new
            // routines.
            EXPECT_EQ(steps, 3);
            EXPECT_EQ(destroyed, 1);
            if (end == End::DisableAndEnableAgain) {
                EXPECT_EQ(restarted - restartedBefore, 2);  // started inside the ending step, it runs on
                EXPECT_GT(second, 0);
            }
            // The counting routines write to this pass's local variables, so they must end before
            // those go out of scope.
            node->Destroy();
        }
    }
}

// Calling a routine function only creates the routine; its body waits for StartRoutine. Here the
// object is dropped at the closing brace, so not even the first step runs.
TEST_F(RoutineTest, DroppingAnUnstartedRoutineRunsNothing) {
    int steps = 0;
    { Routine r = CountFrames(&steps); }
    EXPECT_EQ(steps, 0);
}

// Keeps error lines only. Each is copied into a string, because a string_view does not own its
// text.
class CaptureLog : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    }
    std::vector<std::string> errors;
};

Routine Throws(int* steps) {
    ++*steps;
    co_await NextFrame();
    throw std::runtime_error("bad data");
}

TEST_F(RoutineTest, RefusalsAndFailuresAreLoggedNotFatal) {
    CaptureLog sink;
    Log::SetSink(&sink);
    int steps = 0;
    host->GetNode().SetActive(false);
    // The owner is hidden, so the call logs an error and returns a handle that is not running; the
    // body never begins.
    RoutineHandle refused = host->StartRoutine(CountFrames(&steps), "late");
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_EQ(steps, 0);

    host->GetNode().SetActive(true);
    // The first step passes here without trouble. The exception comes in the next frame, inside
    // Step, which must catch and log it and carry on.
    RoutineHandle failing = host->StartRoutine(Throws(&steps), "thrower");
    Step(2);
    // The sink is a local variable, so it is taken out before the checks: a failed ASSERT returns
    // from the test at once and would leave the log pointing at a dead object.
    Log::SetSink(nullptr);
    EXPECT_FALSE(failing.IsRunning());
    ASSERT_EQ(sink.errors.size(), 2u);
    EXPECT_NE(sink.errors[0].find("\"late\" not started"), std::string::npos) << sink.errors[0];
    EXPECT_NE(sink.errors[1].find("\"thrower\" ended by an exception: bad data"), std::string::npos) << sink.errors[1];
}

// The animation loop of the game's hand-written routines.
Routine Animate(Component* owner, float from, float to, float duration, float* value, int* steps) {
    float elapsed = 0.0f;
    // Tests the time before adding to it, so the last pass overshoots and the clamp brings it to
    // exactly 1. With a duration of 0.5 and dt 0.3, the passes give 0.3 (fraction 0.6) and 0.6
    // (clamped to 1), then the loop ends after two steps.
    while (elapsed <= duration) {
        // Added before the value is computed, so the first step already moves the value by one
        // frame.
        elapsed += owner->DeltaTime();
        *value = Lerp(from, to, Clamp01(elapsed / duration));
        ++*steps;
        co_await NextFrame();
    }
}

// Two frames, each with a guard counting its destruction; the inner one ends in one of the
// ways a routine ends.
enum class InnerEnd { Returns, Throws, Waits };

// Passes one wait in every case, so it is resumed by a frame before it returns, throws or waits
// again.
Routine GuardedInner(int* destroyed, InnerEnd end) {
    ScopeGuard counted([destroyed] { ++*destroyed; });
    co_await NextFrame();
    if (end == InnerEnd::Throws) {
        throw std::runtime_error("broken card");
    }
    if (end == InnerEnd::Waits) {
        co_await WaitSeconds(100.0f);
    }
}

Routine GuardedOuter(int* destroyed, InnerEnd end) {
    ScopeGuard counted([destroyed] { ++*destroyed; });
    // Both routines count into the same variable, so a correct end adds 2. An exception from the
    // inner one surfaces at this co_await and, uncaught here, ends the outer one too.
    co_await GuardedInner(destroyed, end);
    co_await NextFrame();
}

TEST_F(RoutineTest, EveryWayOfEndingDestroysEachFrameOnce) {
    enum class Owner { Kept, Destroyed, SceneGone };
    struct Case {
        InnerEnd end;
        Owner owner;
    };
    const Case cases[] = {{InnerEnd::Returns, Owner::Kept},    {InnerEnd::Throws, Owner::Kept},
                          {InnerEnd::Waits, Owner::Destroyed}, {InnerEnd::Waits, Owner::SceneGone},
                          {InnerEnd::Returns, Owner::SceneGone}};
    // Takes the error logged by the throwing case. It is put back to null after the loop, before
    // the sink goes out of scope.
    CaptureLog sink;
    Log::SetSink(&sink);
    for (const Case& c : cases) {
        int destroyed = 0;
        {
            // A scene of its own inside a block, so that the closing brace can end it with
            // routines still suspended. The counter is declared outside the block because guards
            // may still write to it during that teardown.
            Scene own;
            Node* node = own.CreateNode("Owner");
            RoutineHandle h = node->AddComponent<Host>().StartRoutine(GuardedOuter(&destroyed, c.end));
            own.Step(kDt);
            if (c.owner == Owner::Destroyed) {
                node->Destroy();
            }
            // The SceneGone cases get no more frames, so the teardown has to free the routines; in
            // the others they must be gone before it.
            if (c.owner != Owner::SceneGone) {
                for (int i = 0; i < 5; ++i) {
                    own.Step(kDt);
                }
                EXPECT_FALSE(h.IsRunning());
                EXPECT_EQ(destroyed, 2) << static_cast<int>(c.end) << " " << static_cast<int>(c.owner);
            }
        }
        // Checked again after the scene is gone: for routines that had already ended, the teardown
        // must not add a second destruction.
        EXPECT_EQ(destroyed, 2) << static_cast<int>(c.end) << " " << static_cast<int>(c.owner);
    }
    Log::SetSink(nullptr);
}

TEST_F(RoutineTest, LinearAnimationLoopLandsExactlyOnItsTarget) {
    struct Case {
        float from, to, duration, dt;
        int steps;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.25f, 1.0f / 60.0f, 16},  // whether 15 steps sum to <= 0.25 is up to rounding
        {0.1f, 0.3f, 0.2f, 0.02f, 11},
        {-3.7f, 12.9f, 0.35f, 1.0f / 30.0f, 11},
        {0.6f, 0.0f, 0.5f, 0.3f, 2},
        {5.0f, 5.0f, 0.1f, 0.016f, 7},
    };
    for (const Case& c : cases) {
        float value = c.from;
        int steps = 0;
        scene.Step(c.dt);  // the routine's first step, run at once, reads this frame's dt
        RoutineHandle h = host->StartRoutine(Animate(host, c.from, c.to, c.duration, &value, &steps));
        // The limit keeps a loop that never ends from hanging the test; the longest case needs
        // about 16 steps.
        for (int i = 0; i < 200 && h.IsRunning(); ++i) {
            scene.Step(c.dt);
        }
        EXPECT_EQ(value, c.to) << c.from << " -> " << c.to;  // exactly, not nearly
        // One step of tolerance, because rounding decides whether a sum that should equal the
        // duration still passes the loop's test. Ten frames of 0.02 against 0.2 are such a case.
        EXPECT_NEAR(steps, c.steps, 1) << c.from << " -> " << c.to;
    }
}

TEST_F(RoutineTest, WakeHintsTellTheLoopWhenItMaySleep) {
    // Lets the host's first frame pass, so that only the routines started below can give a reason
    // to wake.
    Step();
    EXPECT_FALSE(scene.WantsNextFrame());
    // With no timed wait pending the answer is a very large number, so a caller can take the
    // smaller of this and its own limit without a special case.
    EXPECT_GT(scene.SecondsUntilNextWake(), 1e6f);

    int resumed = -1;
    host->StartRoutine(WaitThenMark(0.5f, &resumed, &scene));
    Step(6);  // 0.1 s
    EXPECT_FALSE(scene.WantsNextFrame());  // a timed wait alone lets the loop sleep...
    EXPECT_NEAR(scene.SecondsUntilNextWake(), 0.4f, 1e-4f);  // ...until it is due

    int steps = 0;
    host->StartRoutine(CountFrames(&steps));
    // Waiting for the next frame outweighs the timed wait that is still pending, and the hint
    // changes at once, without a Step.
    EXPECT_TRUE(scene.WantsNextFrame());
}

TEST_F(RoutineTest, WorkPostedFromOtherThreadsRunsAtTheStartOfTheFrame) {
    std::vector<std::string> order;
    host->order = &order;
    Step();
    order.clear();
    // Post only queues the work: the check below finds nothing done until a frame begins.
    MainThread::Post([&] { order.push_back("posted"); });
    EXPECT_TRUE(order.empty());
    Step();
    // Fatal on failure, since front() on an empty vector is undefined.
    ASSERT_FALSE(order.empty());
    // The host also notes its Update in this frame, so being first shows that posted work runs
    // ahead of it.
    EXPECT_EQ(order.front(), "posted");
}

}  // namespace
}  // namespace wp::test
