/*
 * Checks how the location permission service follows an authority's status, when it asks for
 * permission, and how it announces decisions. Most tests pair the service with an in-memory
 * authority that counts the calls it receives and lets the test make the decision itself. A
 * decision reaches the service's status and the notification center through the main thread's
 * event queue, so the tests must run events before they look for either. The fixture counts the
 * notifications, and a test compares that count with the change signals it sees.
 */
#include "app/LocationPermissionService.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "platform/linux/LinuxLocationAuthority.hpp"
#include "support/CoreApplication.hpp"

namespace orvanescope {
namespace {

using Status = LocationAuthorizationStatus;
using namespace std::chrono_literals;

class LocationPermissionServiceTest : public ::testing::Test {
protected:
    LocationPermissionServiceTest() {
        // The application object has to exist before the observer runs, since the callback asks it
        // for the main thread.
        testing::coreApplication();
        observer_ = NotificationCenter::defaultCenter().addObserver(
            std::string(NotificationName::orvanescopeLocationDidChange), [this](const Notification& n) {
                EXPECT_FALSE(n.object.has_value());
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                ++posts;
            });
    }
    // The callback holds this fixture's address, so it must be unregistered before the fixture
    // goes away; the notification center outlives each test.
    ~LocationPermissionServiceTest() override { NotificationCenter::defaultCenter().removeObserver(observer_); }

    int posts = 0;

private:
    NotificationCenter::Token observer_;
};

TEST_F(LocationPermissionServiceTest, ConstructionReadsTheStatusAndAsksOnlyWhileUndecided) {
    for (const Status status : {Status::notDetermined, Status::denied, Status::authorizedAlways}) {
        auto authority = std::make_shared<InMemoryLocationAuthority>(status);
        const LocationPermissionService service(authority);
        EXPECT_EQ(service.authorizationStatus(), status);
        // An undecided status gives one request from the constructor alone; denied and
        // authorizedAlways give none.
        EXPECT_EQ(authority->authorizationRequests, status == Status::notDetermined ? 1 : 0);
        EXPECT_EQ(authority->updateStarts, 0);
    }
}

TEST_F(LocationPermissionServiceTest, RequestAuthorizationByStatus) {
    struct Row {
        Status status;
        int requests;  // beyond the one at construction
        int starts;
        int settings;
    };
    // Undecided asks again and starts updates, a refusal or restriction opens the privacy settings
    // instead, and a granted status does nothing.
    const Row rows[] = {
        {Status::notDetermined, 1, 1, 0}, {Status::restricted, 0, 0, 1},         {Status::denied, 0, 0, 1},
        {Status::authorizedAlways, 0, 0, 0}, {Status::authorizedWhenInUse, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.status));
        auto authority = std::make_shared<InMemoryLocationAuthority>(row.status);
        LocationPermissionService service(authority);
        // Taken after construction, so its own request is left out: for notDetermined the count
        // goes from 1 to 2, and the row expects 1.
        const int before = authority->authorizationRequests;
        service.requestAuthorization();
        EXPECT_EQ(authority->authorizationRequests - before, row.requests);
        EXPECT_EQ(authority->updateStarts, row.starts);
        EXPECT_EQ(authority->privacySettingsOpenings, row.settings);
    }
}

TEST_F(LocationPermissionServiceTest, EveryDecisionIsAnnouncedOnTheMainThread) {
    auto authority = std::make_shared<InMemoryLocationAuthority>(Status::notDetermined);
    LocationPermissionService service(authority);
    int changes = 0;
    QObject::connect(&service, &LocationPermissionService::authorizationStatusChanged, [&] { ++changes; });

    // Decided on another thread: the write and the post wait for the main thread.
    std::thread([&] { authority->decide(Status::authorizedAlways); }).join();
    // The deciding thread has finished, but no events have run here yet, so the old status still
    // stands. The stop below is already counted, because it does not wait for the queue.
    EXPECT_EQ(service.authorizationStatus(), Status::notDetermined);
    EXPECT_EQ(authority->updateStops, 1);
    ASSERT_TRUE(testing::processEventsUntil([&] { return posts == 1; }));
    EXPECT_EQ(service.authorizationStatus(), Status::authorizedAlways);
    EXPECT_EQ(changes, 1);

    // The same status again: announced, but no change report.
    authority->decide(Status::authorizedAlways);
    ASSERT_TRUE(testing::processEventsUntil([&] { return posts == 2; }));
    EXPECT_EQ(changes, 1);

    // Updates are stopped only on "authorized always".
    authority->decide(Status::authorizedWhenInUse);
    ASSERT_TRUE(testing::processEventsUntil([&] { return posts == 3; }));
    EXPECT_EQ(service.authorizationStatus(), Status::authorizedWhenInUse);
    EXPECT_EQ(changes, 2);
    // Both authorizedAlways decisions stopped updates, the repeated one included;
    // authorizedWhenInUse leaves the count at 2.
    EXPECT_EQ(authority->updateStops, 2);
}

TEST_F(LocationPermissionServiceTest, ADecisionLeftInTheQueueDiesWithTheService) {
    auto authority = std::make_shared<InMemoryLocationAuthority>(Status::denied);
    {
        LocationPermissionService service(authority);
        // No events run before the scope closes, so the service is destroyed with this decision
        // still undelivered.
        authority->decide(Status::authorizedAlways);
    }
    authority->decide(Status::denied);  // no handler any more
    // Without running events, zero posts would prove nothing: a leftover delivery needs this
    // chance to show up.
    testing::processEventsFor(50ms);
    EXPECT_EQ(posts, 0);
}

TEST_F(LocationPermissionServiceTest, OnLinuxEverythingIsAuthorized) {
    LocationPermissionService service(std::make_shared<LinuxLocationAuthority>());
    EXPECT_EQ(service.authorizationStatus(), Status::authorizedAlways);
    service.requestAuthorization();
    testing::processEventsFor(20ms);
    EXPECT_EQ(posts, 0);
}

}  // namespace
}  // namespace orvanescope
