#include "core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace wp::MainThread {
namespace {

std::mutex gMutex;
std::vector<std::function<void()>> gTasks;
std::function<void()> gWake;

}  // namespace

void Post(std::function<void()> task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(gMutex);
        gTasks.push_back(std::move(task));
        wake = gWake;
    }
    if (wake) wake();
}

int RunPending() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(gMutex);
        tasks.swap(gTasks);
    }
    // Tasks run outside the lock, so they may post further tasks (run on the next call).
    for (auto& task : tasks) task();
    return static_cast<int>(tasks.size());
}

void SetWakeHook(std::function<void()> hook) {
    std::lock_guard lock(gMutex);
    gWake = std::move(hook);
}

}  // namespace wp::MainThread
