#pragma once
// The scheduler's record of one started routine (private to the engine): what it waits for,
// where it resumes and who owns it.

#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace wp {
class Component;
class Scene;
enum class FramePhase;
}

namespace wp::detail {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

struct RoutineCore {
    std::string name;
    Component* owner = nullptr;
    Scene* scene = nullptr;
    Routine::Handle root;                 // owned: destroyed when the routine ends
    std::coroutine_handle<> resumePoint;  // the innermost frame waiting
    WaitKind wait = WaitKind::None;
    double seconds = 0.0;
    double waited = 0.0;
    std::function<bool()> predicate;
    std::uint64_t waitFrame = 0;
    FramePhase waitPhase{};
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool failed = false;

    ~RoutineCore();
    // Records what the frame `h` waits for.
    void Suspend(std::coroutine_handle<> h, WaitKind kind);
    // Whether the wait is over in the given pass of the current frame (accumulates time).
    bool Due(bool endOfFrame);
    // Runs the routine to its next wait; ends it when it finished, failed or was stopped.
    void Resume();
    // Ends the routine now, or at its next wait when it is running.
    void Stop();
    // Destroys the frames; their destructors (guards) run.
    void Finish();
};

}  // namespace wp::detail
