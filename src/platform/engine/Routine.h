#pragma once
// A timed routine: a C++20 coroutine that a component starts and the frame step resumes.
// The Routine object owns the coroutine frame and is move-only; dropping it ends the routine.
// Component::StartRoutine takes it over (the component then owns it) and returns a
// RoutineHandle, a weak stop handle. A routine of a component is ended when the component is
// disabled, its node hidden or destroyed; ending destroys the frame, which runs the
// destructors of its locals (use a ScopeGuard for anything that must be undone).
//
//     Routine Fade() {
//         ScopeGuard restore([this] { ... });
//         co_await WaitSeconds(0.1f);
//         float elapsed = 0.0f;
//         while (elapsed <= duration) { elapsed += DeltaTime(); ...; co_await NextFrame(); }
//     }
//
// Awaiting a Routine inside a routine runs it to its end as part of the caller.
// The first step of a started routine runs at once, inside StartRoutine.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wp {

namespace detail {
struct RoutineCore;
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineCore* core = nullptr;      // the started routine this frame runs for
        std::coroutine_handle<> continuation;     // the caller awaiting this one, if any

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Destroys the coroutine frame, ending the routine wherever it waits.
    ~Routine();

    // Whether the routine holds a coroutine that has not finished.
    bool IsPending() const { return _handle && !_handle.done(); }

    // Awaiting a routine runs it now, as a part of the awaiting routine, until it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {_handle}; }

    // Gives up ownership of the frame (used by the scheduler).
    Handle Release();

private:
    Handle _handle;
};

// A weak handle to a started routine: stops it, or tells whether it still runs. Copyable;
// it never keeps a routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineCore> core) : _core(std::move(core)) {}

    // Ends the routine (its frame is destroyed; a routine stopping itself ends at its next wait).
    void Stop();
    // Whether the routine has been started and has neither finished nor been stopped.
    bool IsRunning() const;
    // The debug name given when it was started ("" once it is gone).
    std::string Name() const;

private:
    std::weak_ptr<detail::RoutineCore> _core;
};

// Waits `seconds` of frame time; resumes in the first frame at which that much has passed
// (at least the next frame).
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits one frame: resumes in the routine pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the end of the current frame: after the layout pass, before drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until `predicate` holds; it is tested once per frame in the routine pass, from the
// next frame on (so a loop of "step, then WaitUntil" advances at most once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// The same as WaitUntil(predicate).
inline WaitUntil Until(std::function<bool()> predicate) { return WaitUntil(std::move(predicate)); }

}  // namespace wp
