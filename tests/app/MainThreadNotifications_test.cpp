/*
 * Exercises how a post reaches its observers depending on the thread that makes it. A post from
 * another thread waits until the main thread processes events, while one from the main thread runs
 * its observers before post returns. The fixture sets up the application object and the delivery;
 * the tests then drive the event loop themselves, so queued posts arrive at a moment they choose.
 */
#include "app/MainThreadNotifications.hpp"

#include <gtest/gtest.h>

#include <QThread>

#include <any>
#include <thread>
#include <vector>

#include "core/base/NotificationCenter.hpp"
#include "support/CoreApplication.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

class MainThreadNotificationsTest : public ::testing::Test {
protected:
    MainThreadNotificationsTest() {
        testing::coreApplication();
        installMainThreadNotificationDelivery();
    }
    NotificationCenter& center = NotificationCenter::defaultCenter();
};

TEST_F(MainThreadNotificationsTest, PostsFromOtherThreadsAreDeliveredOnTheMainThreadInOrder) {
    std::vector<int> received;
    const auto token = center.addObserver("OrvanescopeTestPost", [&](const Notification& n) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        received.push_back(std::any_cast<int>(n.object));
    });

    // The payloads 0 to 49 carry the posting order, so comparing the list later shows lost,
    // doubled and reordered posts alike.
    std::thread poster([&] {
        for (int i = 0; i < 50; ++i) center.post("OrvanescopeTestPost", i);
    });
    EXPECT_TRUE(testing::processEventsUntil([&] { return received.size() == 50; }));
    poster.join();
    center.removeObserver(token);

    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) expected.push_back(i);
    EXPECT_EQ(received, expected);
}

TEST_F(MainThreadNotificationsTest, MainThreadPostsAreDeliveredAtOnce) {
    int received = 0;
    const auto token = center.addObserver("OrvanescopeTestPost", [&](const Notification&) { ++received; });
    center.post("OrvanescopeTestPost");
    EXPECT_EQ(received, 1);
    center.removeObserver(token);
}

// A window closed while a post from the scanner's thread waits for the main thread: its observer must not run.
TEST_F(MainThreadNotificationsTest, AnObserverRemovedBeforeTheQueuedPostArrivesIsNotCalled) {
    int removedCalls = 0;
    int keptCalls = 0;
    const auto removed = center.addObserver("OrvanescopeTestPost", [&](const Notification&) { ++removedCalls; });
    const auto kept = center.addObserver("OrvanescopeTestPost", [&](const Notification&) { ++keptCalls; });

    // The main thread handles no events during the join, so a post that waited for its delivery
    // would hang here.
    std::thread([&] { center.post("OrvanescopeTestPost"); }).join();  // queued, not yet delivered
    center.removeObserver(removed);
    EXPECT_TRUE(testing::processEventsUntil([&] { return keptCalls == 1; }));
    // By now the post has arrived; the extra 20 ms gives a wrong call of the removed observer time
    // to show.
    testing::processEventsFor(20ms);
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    center.removeObserver(kept);
}

}  // namespace
}  // namespace orvanescope
