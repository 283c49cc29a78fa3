/*
 * Ties co_await to the frame step through one RoutineCore per started routine. Each wait's
 * await_suspend stores the waiting frame and its condition in that record, Due tests the condition
 * in a given pass, and Resume runs the code on to its next wait. A routine awaited by another
 * shares the caller's record, so a single resume point serves the whole chain. Every way of ending
 * leads to Finish, which destroys the root frame.
 */
#include "platform/engine/Routine.h"

#include "core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineCore.h"
#include "platform/engine/Scene.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace wp {

// Waits are measured in float frame times; this keeps 5 x 0.02 s from falling short of 0.1 s.
static constexpr double kTimeEpsilon = 1e-6;

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // After a failure the caller is not continued: control falls back to Resume, which sees the
    // failed flag and destroys the whole chain.
    if (p.continuation && !(p.core && p.core->failed)) {
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrowing inside the handler is how the current exception's type and message are
        // reached; other types keep the default text.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const std::string name = core ? core->name : std::string();
    Log::Error("Routine \"" + name + "\" ended by an exception: " + what);
    if (core) {
        core->failed = true;
    }
}

Routine::Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

Routine::Handle Routine::Release() {
    Handle h = _handle;
    _handle = {};
    return h;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    child.promise().core = parent.promise().core;
    child.promise().continuation = parent;
    // Returning the child starts it at once, since its initial suspend left it at its first line.
    return child;
}

void RoutineHandle::Stop() {
    // The locked pointer keeps the record alive until Stop returns, even if the owner drops its
    // own reference in Forget.
    if (auto core = _core.lock()) {
        core->Stop();
    }
}

bool RoutineHandle::IsRunning() const {
    auto core = _core.lock();
    return core && !core->finished && !core->stopRequested;
}

std::string RoutineHandle::Name() const {
    auto core = _core.lock();
    return core ? core->name : std::string();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    detail::RoutineCore* core = h.promise().core;
    core->Suspend(h, detail::WaitKind::Seconds);
    core->seconds = std::isnan(seconds) ? 0.0 : seconds;  // a NaN would never come due
    core->waited = 0.0;
}

void NextFrame::await_suspend(Routine::Handle h) const { h.promise().core->Suspend(h, detail::WaitKind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { h.promise().core->Suspend(h, detail::WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) {
    detail::RoutineCore* core = h.promise().core;
    core->Suspend(h, detail::WaitKind::Until);
    core->predicate = std::move(predicate);
}

namespace detail {

RoutineCore::~RoutineCore() { Finish(); }

void RoutineCore::Suspend(std::coroutine_handle<> h, WaitKind kind) {
    resumePoint = h;
    wait = kind;
    waitFrame = scene->FrameCount();
    waitPhase = scene->Phase();
}

// Not a pure query: each call for a seconds wait adds the frame's time, so call it once per pass.
// WaitSeconds(0.1f) begun in frame 10 with 0.02 s frames counts from frame 11 and is due in frame
// 15.
bool RoutineCore::Due(bool endOfFrame) {
    if (finished || running) {
        return false;
    }
    const std::uint64_t frame = scene->FrameCount();
    switch (wait) {
        case WaitKind::EndOfFrame:
            // Relies on the order of FramePhase: a wait begun before this pass ends in the same
            // frame, one begun during or after it ends in the next.
            return endOfFrame && (waitFrame < frame || waitPhase < FramePhase::EndOfFrame);
        case WaitKind::Seconds:
            if (endOfFrame || waitFrame >= frame) {
                return false;
            }
            waited += scene->DeltaTime();
            return waited + kTimeEpsilon >= seconds;
        case WaitKind::NextFrame:
            return !endOfFrame && waitFrame < frame;
        case WaitKind::Until:
            return !endOfFrame && waitFrame < frame && (!predicate || predicate());
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineCore::Resume() {
    if (finished || !resumePoint) {
        return;
    }
    // The old wait is cleared before resuming, because the resumed code records its next wait in
    // these same fields.
    wait = WaitKind::None;
    predicate = nullptr;
    std::coroutine_handle<> h = resumePoint;
    resumePoint = {};
    // While this is set, Stop only leaves a request, as a coroutine frame must not be destroyed
    // while it executes.
    running = true;
    h.resume();
    running = false;
    if (failed || stopRequested || !root || root.done()) {
        Finish();
    }
}

void RoutineCore::Stop() {
    if (finished) {
        return;
    }
    if (running) {
        stopRequested = true;
        return;
    }
    Finish();
    if (owner) {
        owner->Forget(this);
    }
}

void RoutineCore::Finish() {
    // The state is settled before the frame is destroyed, so a destructor in it that calls Stop or
    // IsRunning finds the routine ended and cannot destroy it twice.
    finished = true;
    predicate = nullptr;
    if (root) {
        Routine::Handle h = root;
        root = {};
        h.destroy();
    }
}

}  // namespace detail
}  // namespace wp
