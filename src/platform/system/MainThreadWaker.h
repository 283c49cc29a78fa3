#pragma once
// Wakes a frame loop that sleeps in SDL_WaitEventTimeout when a worker thread posts a completion
// to the main thread: each MainThread::Post pushes one SDL user event (at most one waits in the
// queue at a time). Lives while SDL's event system is up; undoes the hook when destroyed.

#include <atomic>
#include <cstdint>
#include <memory>

union SDL_Event;

namespace wp {

class MainThreadWaker {
public:
    // Registers the user event and installs the wake hook; SDL must be initialised.
    MainThreadWaker();
    // Removes the wake hook.
    ~MainThreadWaker();
    MainThreadWaker(const MainThreadWaker&) = delete;
    MainThreadWaker& operator=(const MainThreadWaker&) = delete;

    // Whether `event` is this waker's event; if so it is consumed, so the next Post wakes again.
    bool IsWakeEvent(const SDL_Event& event);

private:
    // Shared with the hook, so a worker that took the hook just before this object went away
    // still touches live memory.
    struct State {
        std::uint32_t eventType = 0;
        std::atomic<bool> pending{false};
    };
    static void Wake(State& state);

    std::shared_ptr<State> _state;
};

}  // namespace wp
