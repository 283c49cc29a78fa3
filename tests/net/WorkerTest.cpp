#include "platform/net/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace wp {
namespace {

using namespace std::chrono_literals;

// Blocks the worker inside a job until opened.
struct Gate {
    std::promise<void> entered;
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();

    std::function<void()> Job() {
        return [this] {
            entered.set_value();
            opened.wait();
        };
    }
};

TEST(WorkerTest, RunsJobsInOrderOnItsOwnThread) {
    Worker worker(8);
    std::vector<int> order;
    std::promise<std::thread::id> ranOn;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(worker.TryPost([&order, i] { order.push_back(i); }));
    ASSERT_TRUE(worker.TryPost([&] { ranOn.set_value(std::this_thread::get_id()); }));
    auto id = ranOn.get_future();
    ASSERT_EQ(id.wait_for(10s), std::future_status::ready);
    EXPECT_NE(id.get(), std::this_thread::get_id());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WorkerTest, RefusesJobsBeyondItsQueueWhileBusy) {
    Worker worker(3);
    Gate gate;
    ASSERT_TRUE(worker.TryPost(gate.Job()));
    gate.entered.get_future().wait();
    std::atomic<int> ran{0};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(worker.TryPost([&] { ++ran; }));
    EXPECT_FALSE(worker.TryPost([&] { ran += 100; }));

    std::promise<void> done;
    gate.open.set_value();
    while (!worker.TryPost([&] { done.set_value(); })) std::this_thread::sleep_for(1ms);
    done.get_future().wait();
    EXPECT_EQ(ran, 3);
}

TEST(WorkerTest, KeepsRunningAfterAJobThrows) {
    Worker worker(4);
    std::promise<void> later;
    ASSERT_TRUE(worker.TryPost([] { throw std::runtime_error("broken job"); }));
    ASSERT_TRUE(worker.TryPost([] { throw 7; }));
    ASSERT_TRUE(worker.TryPost([&] { later.set_value(); }));
    EXPECT_EQ(later.get_future().wait_for(10s), std::future_status::ready);
}

TEST(WorkerTest, StopDropsQueuedJobsAndRefusesNewOnes) {
    Worker worker(4);
    Gate gate;
    std::atomic<bool> queuedRan{false};
    ASSERT_TRUE(worker.TryPost(gate.Job()));
    gate.entered.get_future().wait();
    ASSERT_TRUE(worker.TryPost([&] { queuedRan = true; }));

    auto stopped = std::async(std::launch::async, [&] { worker.Stop(); });
    while (worker.IsRunning()) std::this_thread::sleep_for(1ms);
    gate.open.set_value();  // the running job ends; Stop waits for it
    ASSERT_EQ(stopped.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(queuedRan);
    EXPECT_FALSE(worker.TryPost([] {}));
}

}  // namespace
}  // namespace wp
