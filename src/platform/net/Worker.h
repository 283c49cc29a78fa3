#pragma once
// One background thread that runs jobs in the order they were posted, from a queue of bounded
// length: a producer faster than the jobs gets a refusal instead of a growing queue.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wp {

class Worker {
public:
    // Starts the thread; when the system refuses a thread the worker refuses every job.
    explicit Worker(std::size_t capacity);
    // Stops the worker (see Stop).
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues `job`; false when the queue is full or the worker is not running (the job is dropped).
    bool TryPost(std::function<void()> job);
    // Drops the queued jobs, waits for the running one to end and ends the thread.
    void Stop();
    // Whether jobs are accepted.
    bool IsRunning() const;

private:
    void Run();

    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    std::thread thread_;
};

}  // namespace wp
