#include "app/MainThreadNotifications.hpp"

#include <gtest/gtest.h>

#include <any>
#include <thread>
#include <vector>

#include "core/base/NotificationCenter.hpp"
#include "support/CoreApplication.hpp"

namespace orvanescope {
namespace {

TEST(MainThreadNotificationsTest, PostsFromOtherThreadsAreDeliveredOnTheMainThreadInOrder) {
    testing::coreApplication();
    installMainThreadNotificationDelivery();
    auto& center = NotificationCenter::defaultCenter();
    std::vector<int> received;
    const auto token = center.addObserver("OrvanescopeTestPost", [&](const Notification& n) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        received.push_back(std::any_cast<int>(n.object));
    });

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

}  // namespace
}  // namespace orvanescope
