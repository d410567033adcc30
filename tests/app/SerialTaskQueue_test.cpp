/*
 * Checks the queue by posting small lambdas and watching what they leave behind in atomics,
 * promises and a plain vector. Three things are pinned down: tasks run one after another on a
 * thread that is not the caller's, a new timer takes the place of the running one, and destruction
 * finishes the task under way but drops those still queued. Where no promise marks the moment, the
 * tests poll or sleep.
 */
#include "app/SerialTaskQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

template <typename Predicate>
bool eventually(Predicate done, std::chrono::milliseconds timeout = 10s) {
    // done is asked before the clock, so a zero timeout still gives it one try.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(SerialTaskQueueTest, RunsTasksInOrderOnItsOwnThreadAndSurvivesOneThatThrows) {
    SerialTaskQueue queue("test.queue");
    std::vector<int> order;  // written on the queue's thread only, read after the last task
    std::promise<std::thread::id> worker;
    queue.post([&] { order.push_back(1); });
    queue.post([] { throw std::runtime_error("absorbed"); });
    queue.post([&] { order.push_back(2); });
    queue.post([&] { worker.set_value(std::this_thread::get_id()); });
    // Waits for the fourth task, which comes after both push_backs, so order can be read here
    // without a lock.
    const auto id = worker.get_future().get();
    EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(SerialTaskQueueTest, StartingATimerReplacesTheRunningOne) {
    SerialTaskQueue queue("test.timer");
    std::atomic<int> first{0};
    std::atomic<int> second{0};
    queue.startTimer(5ms, [&] { ++first; });
    ASSERT_TRUE(eventually([&] { return first > 0; }));
    queue.startTimer(5ms, [&] { ++second; });
    const int firstAtReplacement = first;
    ASSERT_TRUE(eventually([&] { return second >= 3; }));
    // At most one tick of the old timer was already under way when it was replaced.
    EXPECT_LE(first, firstAtReplacement + 1);
    EXPECT_TRUE(queue.hasTimer());

    queue.stopTimer();
    EXPECT_FALSE(queue.hasTimer());
    std::this_thread::sleep_for(20ms);  // a tick under way may still finish
    const int secondAtStop = second;
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(second, secondAtStop);
}

TEST(SerialTaskQueueTest, DestructionDropsQueuedTasksAndWaitsForTheOneUnderWay) {
    std::atomic<bool> finished{false};
    std::atomic<bool> dropped{true};
    std::promise<void> started;
    {
        SerialTaskQueue queue("test.stop");
        queue.post([&] {
            started.set_value();
            std::this_thread::sleep_for(30ms);
            finished = true;
        });
        queue.post([&] { dropped = false; });
        // Without this wait the queue could be destroyed before the first task had begun, and no
        // task would be under way to wait for.
        started.get_future().wait();
    }
    EXPECT_TRUE(finished);
    EXPECT_TRUE(dropped);
}

}  // namespace
}  // namespace orvanescope
