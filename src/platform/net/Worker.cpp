/*
 * Runs posted jobs one at a time on a single thread, oldest first. TryPost and Stop change the
 * queue and `running_` under `mutex_`, then signal `wake_`, on which Run sleeps.
 */
#include "platform/net/Worker.h"

#include "core/Log.h"

#include <exception>
#include <string>
#include <system_error>

namespace wp {

Worker::Worker(std::size_t capacity) : capacity_(capacity) {
    try {
        // Set before the thread starts, or Run could find it false and return at once.
        running_ = true;
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& error) {
        running_ = false;
        Log::Error(std::string("Worker_ could not start a thread: ") + error.what());
    }
}

Worker::~Worker() { Stop(); }

bool Worker::TryPost(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (!running_ || jobs_.size() >= capacity_) return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void Worker::Stop() {
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        jobs_.clear();
    }
    wake_.notify_one();
    // A job already taken finishes first, so a job must not call Stop itself. A repeated Stop
    // finds nothing to join.
    if (thread_.joinable()) thread_.join();
}

bool Worker::IsRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void Worker::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !running_ || !jobs_.empty(); });
            if (!running_) return;
            // Moved out so that the job runs without the lock and may itself call TryPost.
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // A failing job must not take the thread, and with it every later job, down.
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error(std::string("Worker_ a job failed: ") + error.what());
        } catch (...) {
            Log::Error("Worker_ a job failed");
        }
    }
}

}  // namespace wp
