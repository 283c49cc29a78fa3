#pragma once
// Runs an action when it goes out of scope, unless dismissed. In a routine, anything that must
// be undone when the routine is ended early is undone by a guard: destroying the routine's
// frame runs its destructors, while code after a co_await would never run.

#include <functional>
#include <utility>

namespace wp {

class ScopeGuard {
public:
    // Arms the guard with `action`.
    explicit ScopeGuard(std::function<void()> action) : _action(std::move(action)) {}
    ~ScopeGuard() {
        if (_action) {
            _action();
        }
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    // Disarms the guard; the action will not run.
    void Dismiss() { _action = nullptr; }

private:
    std::function<void()> _action;
};

}  // namespace wp
