/*
 * Exercises a center that hands each post to the observers registered under its name, in
 * registration order, and takes an observer out again by the token addObserver returned. Each test
 * builds its own center, so no observer carries over. The callbacks write to locals captured by
 * reference, and the expectations then read those.
 */
#include "core/base/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvanescope {
namespace {

TEST(NotificationCenterTest, DeliversToEveryObserverOfTheNameInOrder) {
    NotificationCenter center;
    std::vector<std::string> calls;
    center.addObserver("A", [&](const Notification& n) { calls.push_back("1:" + n.name); });
    center.addObserver("B", [&](const Notification&) { calls.push_back("other"); });
    center.addObserver("A", [&](const Notification& n) {
        // The payload is a std::any, so the cast must name the exact type posted: 7 is an int. A
        // post without an object has no value and is recorded as -1 instead of making any_cast
        // throw.
        calls.push_back("2:" + std::to_string(n.object.has_value() ? std::any_cast<int>(n.object) : -1));
    });
    center.post("A", 7);
    center.post("A");
    EXPECT_EQ(calls, (std::vector<std::string>{"1:A", "2:7", "1:A", "2:-1"}));
}

TEST(NotificationCenterTest, RemovedObserversAreNotCalled) {
    NotificationCenter center;
    int first = 0;
    int second = 0;
    // Declared ahead of both observers because the first callback captures it by reference; it
    // gets its value before the post that reads it.
    NotificationCenter::Token secondToken;
    const auto firstToken = center.addObserver("A", [&](const Notification&) {
        ++first;
        center.removeObserver(secondToken);  // during a delivery
    });
    secondToken = center.addObserver("A", [&](const Notification&) { ++second; });
    center.post("A");
    EXPECT_EQ(first, 1);
    // A removal during a delivery already counts for that same delivery, although the second
    // observer was registered when the post began.
    EXPECT_EQ(second, 0);

    center.removeObserver(firstToken);
    center.removeObserver(firstToken);               // twice: ignored
    center.removeObserver(NotificationCenter::Token{});  // none: ignored
    center.post("A");
    EXPECT_EQ(first, 1);
}

TEST(NotificationCenterTest, PostsFromOtherThreadsGoThroughTheMainThreadExecutor) {
    NotificationCenter center;
    const auto mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::function<void()>> queued;
    center.setMainThreadExecutor({[mainThread] { return std::this_thread::get_id() == mainThread; },
                                  [&](std::function<void()> task) {
                                      std::lock_guard lock(mutex);
                                      queued.push_back(std::move(task));
                                  }});
    std::vector<std::thread::id> deliveredOn;
    center.addObserver("A", [&](const Notification&) { deliveredOn.push_back(std::this_thread::get_id()); });

    std::thread([&] { center.post("A"); }).join();
    EXPECT_TRUE(deliveredOn.empty());
    ASSERT_EQ(queued.size(), 1u);
    // Runs the queued task by hand on this thread, as an event loop would. The join above ensures
    // that the post has finished queuing.
    queued[0]();
    center.post("A");  // on the main thread: at once
    EXPECT_EQ(deliveredOn, (std::vector<std::thread::id>{mainThread, mainThread}));
}

}  // namespace
}  // namespace orvanescope
