#pragma once
// Hands work from worker threads back to the main thread, which runs it at a fixed point of
// its frame. The only bridge between the platform's background work and the game.

#include <functional>

namespace wp::MainThread {

// Queues `task` to run on the main thread; callable from any thread.
void Post(std::function<void()> task);

// Runs every task queued so far, in order; called by the main thread only. Returns how many ran.
int RunPending();

// Called after each Post (from the posting thread), so a sleeping frame loop can wake up.
void SetWakeHook(std::function<void()> hook);

}  // namespace wp::MainThread
