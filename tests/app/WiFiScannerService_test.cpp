/*
 * Runs the scanner service against an in-memory Wi-Fi client and checks what it publishes, when,
 * and how it stops. Most tests start it paused with an hour-long interval, so a pass runs only
 * when the test asks for one. A pass scans off the test's thread and its results arrive through
 * the Qt event loop, so a test has to process events before it looks at them. Holding the fake
 * interface freezes a pass in the middle, which makes overlap and destruction testable without
 * relying on timing.
 */
#include "app/WiFiScannerService.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/LocationPermissionService.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "support/CoreApplication.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono_literals;
using Status = LocationAuthorizationStatus;

constexpr std::chrono::milliseconds longInterval = 1h;  // ticks never come within a test

// An interface with recorded values whose scans can be held, counted and made to throw.
class TestInterface final : public WiFiInterface {
public:
    explicit TestInterface(InMemoryInterfaceState state) : values_(std::move(state)) {}

    // The plain getters take no lock, so a held interface still answers them and only the network
    // scan blocks.
    std::optional<std::string> interfaceName() const override { return values_.interfaceName(); }
    std::optional<std::string> ssid() const override { return values_.ssid(); }
    std::optional<std::string> bssid() const override { return values_.bssid(); }
    int rssi() const override { return values_.rssi(); }
    int noise() const override { return values_.noise(); }
    double transmitRate() const override { return values_.transmitRate(); }
    std::optional<PlatformChannel> channel() const override { return values_.channel(); }
    int activePHYMode() const override { return values_.activePHYMode(); }

    std::optional<std::vector<PlatformNetwork>> scanForNetworks() const override {
        // Counted before the wait: once a test sees scans == 1, the pass has entered the scan even
        // though it is still held.
        ++scans;
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wakeups and a release that came before the wait began.
        // While the thread waits the mutex is free, so release() can take it.
        released_.wait(lock, [&] { return !held_; });
        // Checked after the wait, so a held scan can still be made to throw by setting the flag
        // before it is released.
        if (throwOnScan) throw std::runtime_error("driver went away");
        return values_.scanForNetworks();
    }

    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            // The flag changes under the mutex so that a scan between testing the predicate and
            // going to sleep cannot miss the notification.
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }

    // Public so that a test can swap the recorded state. The one test that does so swaps it before
    // building its scanner, when no pass can be reading it.
    InMemoryWiFiInterface values_;
    // Atomic because the scanning thread increments it while the test's thread polls it, and
    // mutable because scanning is a const operation.
    mutable std::atomic<int> scans{0};
    std::atomic<bool> throwOnScan{false};

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable released_;
    // Read and written only under mutex_.
    bool held_ = false;
};

class TestClient final : public WiFiClient {
public:
    explicit TestClient(InMemoryInterfaceState state) : interface(std::move(state)) {}
    // The client owns the interface, so the pointer is good only while the client lives.
    const WiFiInterface* defaultInterface() const override { return &interface; }
    // As the system client ends its wait for a triggered scan.
    void interrupt() const override {
        // Set before the release, so the flag is already true when the held scan returns.
        interrupted = true;
        interface.release();
    }
    mutable TestInterface interface;
    mutable std::atomic<bool> interrupted{false};
};

// Passing no BSSID gives a network without an address, for which the scanner makes up a
// placeholder that contains the channel number.
PlatformNetwork network(std::optional<std::string> bssid, int channel = 6) {
    PlatformNetwork n;
    n.bssid = std::move(bssid);
    n.ssid = "Net";
    n.channel = PlatformChannel{channel, 1, 1};
    n.rssi = -58;
    n.noise = -94;
    return n;
}

// The link's name and its -47 dBm differ from the default name "Wi-Fi" and from the network's -58,
// so a test can tell which source the telemetry came from.
InMemoryInterfaceState linkWith(std::vector<PlatformNetwork> networks) {
    InMemoryInterfaceState state;
    state.interfaceName = "wlan7";
    state.rssi = -47;
    state.channel = PlatformChannel{6, 1, 1};
    state.networks = std::move(networks);
    return state;
}

class WiFiScannerServiceTest : public ::testing::Test {
protected:
    WiFiScannerServiceTest() { testing::coreApplication(); }

    // Declared before the location service, which is built from it. A scanner made in a test body
    // is destroyed before these members, so what it was given outlives it.
    std::shared_ptr<InMemoryLocationAuthority> authority =
        std::make_shared<InMemoryLocationAuthority>(Status::authorizedAlways);
    LocationPermissionService location{authority};
    std::shared_ptr<TestClient> client = std::make_shared<TestClient>(linkWith({network("aa:00:00:00:00:01")}));

    // The false turns automatic scanning off, leaving passes to performScan or to a timer the test
    // starts.
    std::unique_ptr<WiFiScannerService> paused(std::vector<WiFiAccessPoint> initial = {}) {
        return std::make_unique<WiFiScannerService>(client, location, std::move(initial), false, longInterval);
    }
};

// Accepts a higher count too, so a test that must rule out extra passes also compares the exact
// count afterwards.
bool scanCountReaches(const WiFiScannerService& scanner, int count) {
    return testing::processEventsUntil([&] { return scanner.scanCount() >= count; });
}

TEST_F(WiFiScannerServiceTest, WithoutAutoScanNothingRuns) {
    WiFiAccessPoint initial;
    initial.bssid = "aa:00:00:00:00:09";
    const auto scanner = paused({initial});
    EXPECT_FALSE(scanner->isScanning());
    EXPECT_EQ(scanner->scanCount(), 0);
    EXPECT_EQ(scanner->telemetry().interfaceName, "Wi-Fi");
    ASSERT_EQ(scanner->accessPoints().size(), 1u);
    EXPECT_FALSE(scanner->hasScanTimer());
    // Gives a pass started by mistake time to reach the interface before the count is checked.
    testing::processEventsFor(30ms);
    EXPECT_EQ(client->interface.scans, 0);
}

TEST_F(WiFiScannerServiceTest, APassPublishesTelemetryThenCountThenTheMergedList) {
    const auto scanner = paused();
    // The connections name no receiver object, so Qt runs each lambda directly in the emitting
    // thread. The vector needs no lock only because publishing happens on the test's thread.
    std::vector<std::string> order;
    QObject::connect(scanner.get(), &WiFiScannerService::telemetryChanged, [&] { order.push_back("telemetry"); });
    QObject::connect(scanner.get(), &WiFiScannerService::scanCountChanged, [&] { order.push_back("count"); });
    QObject::connect(scanner.get(), &WiFiScannerService::accessPointsChanged, [&] { order.push_back("list"); });

    scanner->performScan();
    ASSERT_TRUE(scanCountReaches(*scanner, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"telemetry", "count", "list"}));
    EXPECT_EQ(scanner->telemetry().interfaceName, "wlan7");
    EXPECT_EQ(scanner->telemetry().rssi, -47);
    ASSERT_EQ(scanner->accessPoints().size(), 1u);
    EXPECT_EQ(scanner->accessPoints()[0].history.size(), 1u);

    // The second pass finds the same BSSID, so the record count stays at one and its history grows
    // from one sample to two.
    scanner->performScan();
    ASSERT_TRUE(scanCountReaches(*scanner, 2));
    ASSERT_EQ(scanner->accessPoints().size(), 1u);
    const auto& history = scanner->accessPoints()[0].history;
    ASSERT_EQ(history.size(), 2u);
    // Not strictly less, because two quick passes may read the same clock value.
    EXPECT_LE(history[0].timestamp, history[1].timestamp);
}

// A client with no interface still completes its pass: the count goes up, while the telemetry
// keeps its default name and channel 0 and the list stays empty.
TEST_F(WiFiScannerServiceTest, APassWithoutAnInterfacePublishesTheDefaultTelemetry) {
    WiFiScannerService scanner(std::make_shared<InMemoryWiFiClient>(), location, {}, false, longInterval);
    scanner.performScan();
    ASSERT_TRUE(scanCountReaches(scanner, 1));
    EXPECT_EQ(scanner.telemetry().interfaceName, "Wi-Fi");
    EXPECT_EQ(scanner.telemetry().channel, 0);
    EXPECT_TRUE(scanner.accessPoints().empty());
}

TEST_F(WiFiScannerServiceTest, AtMostOnePassIsQueuedOrRunning) {
    const auto scanner = paused();
    // Held first, so the pass cannot finish between the calls and the repeated requests are sure
    // to meet one still pending.
    client->interface.hold();
    scanner->performScan();
    scanner->performScan();
    ASSERT_TRUE(testing::processEventsUntil([&] { return client->interface.scans == 1; }));
    scanner->performScan();  // still in flight
    client->interface.release();
    ASSERT_TRUE(scanCountReaches(*scanner, 1));

    scanner->performScan();
    ASSERT_TRUE(scanCountReaches(*scanner, 2));
    // The wait above would also accept a third pass, so this leaves time for a wrongly queued one
    // to appear before both counts are compared with 2.
    testing::processEventsFor(30ms);
    EXPECT_EQ(scanner->scanCount(), 2);
    EXPECT_EQ(client->interface.scans, 2);
}

TEST_F(WiFiScannerServiceTest, APassThatThrowsPublishesLikeAFailedScanAndScanningGoesOn) {
    const auto scanner = paused();
    scanner->performScan();
    ASSERT_TRUE(scanCountReaches(*scanner, 1));
    ASSERT_EQ(scanner->accessPoints().size(), 1u);

    // The flag stays set, so the third pass throws as well. Its count can reach 3 only if the
    // second pass's exception left the scanner able to start another.
    client->interface.throwOnScan = true;
    scanner->performScan();
    ASSERT_TRUE(scanCountReaches(*scanner, 2));
    EXPECT_EQ(scanner->telemetry().interfaceName, "wlan7");
    EXPECT_EQ(scanner->accessPoints().size(), 1u);  // carried through the grace interval, not rescanned
    EXPECT_EQ(scanner->accessPoints()[0].history.size(), 1u);

    scanner->performScan();  // the in-flight flag was cleared
    ASSERT_TRUE(scanCountReaches(*scanner, 3));
}

TEST_F(WiFiScannerServiceTest, StartingTwiceLeavesOneTimerAndStoppingWhilePausedReportsNothing) {
    const auto scanner = paused();
    // Counts transitions rather than calls: two starts give 1, the first stop gives 2, and the
    // second stop adds nothing.
    int changes = 0;
    QObject::connect(scanner.get(), &WiFiScannerService::isScanningChanged, [&] { ++changes; });

    scanner->startScanTimer();
    scanner->startScanTimer();
    EXPECT_TRUE(scanner->isScanning());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(scanner->hasScanTimer());

    scanner->stopScanTimer();
    EXPECT_FALSE(scanner->isScanning());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(scanner->hasScanTimer());

    scanner->stopScanTimer();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(scanner->hasScanTimer());
}

TEST_F(WiFiScannerServiceTest, TheTimerScansAgainAndAgain) {
    WiFiScannerService scanner(client, location, {}, false, 20ms);
    scanner.startScanTimer();
    // Three passes need a repeating timer; one that fired once could not get this far.
    EXPECT_TRUE(scanCountReaches(scanner, 3));
}

TEST_F(WiFiScannerServiceTest, ToggleScanning) {
    const auto scanner = paused();
    scanner->toggleScanning();  // start, and scan at once
    EXPECT_TRUE(scanner->isScanning());
    EXPECT_TRUE(scanner->hasScanTimer());
    // Ticks are an hour apart, so this pass can come only from the toggle itself.
    ASSERT_TRUE(scanCountReaches(*scanner, 1));

    scanner->toggleScanning();
    EXPECT_FALSE(scanner->isScanning());
    EXPECT_FALSE(scanner->hasScanTimer());
}

// Two matching rules meet here: updateAnnotation compares the BSSID exactly, while the merge of
// scan results ignores letter case.
TEST_F(WiFiScannerServiceTest, AnnotationsMatchTheExactBSSIDAndSurviveLaterPasses) {
    WiFiAccessPoint initial;
    initial.bssid = "AA:00:00:00:00:01";
    const auto scanner = paused({initial});
    int changes = 0;
    QObject::connect(scanner.get(), &WiFiScannerService::accessPointsChanged, [&] { ++changes; });

    scanner->updateAnnotation("aa:00:00:00:00:01", "wrong case");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(scanner->accessPoints()[0].annotations, "");

    scanner->updateAnnotation("AA:00:00:00:00:01", "by the window");
    scanner->updateAnnotation("AA:00:00:00:00:01", "by the window");
    // Setting the same text again still notifies, so two calls give two changes.
    EXPECT_EQ(changes, 2);

    // The scan reports the lower-case form; the merge matches it all the same.
    scanner->performScan();
    ASSERT_TRUE(scanCountReaches(*scanner, 1));
    ASSERT_EQ(scanner->accessPoints().size(), 1u);
    // The merged record takes the scan's spelling of the address and keeps the annotation made
    // under the old one.
    EXPECT_EQ(scanner->accessPoints()[0].bssid, "aa:00:00:00:00:01");
    EXPECT_EQ(scanner->accessPoints()[0].annotations, "by the window");
}

TEST_F(WiFiScannerServiceTest, ALocationDecisionScansAgainWithTheNewAuthorization) {
    const auto undecided = std::make_shared<InMemoryLocationAuthority>(Status::denied);
    LocationPermissionService deniedLocation(undecided);
    client->interface.values_.setState(linkWith({network(std::nullopt, 11)}));
    // Automatic scanning is on, so the first pass comes from construction. With an hour between
    // ticks, the second can come only from the location decision.
    WiFiScannerService scanner(client, deniedLocation, {}, true, longInterval);
    EXPECT_TRUE(scanner.isScanning());
    ASSERT_TRUE(scanCountReaches(scanner, 1));
    ASSERT_EQ(scanner.accessPoints().size(), 1u);
    EXPECT_EQ(scanner.accessPoints()[0].bssid, "LOC-REDACTED-11-01");

    // The decision is made on another thread, so its notice has to cross to the scanner's. Joining
    // at once keeps the captured reference valid.
    std::thread([&] { undecided->decide(Status::authorizedAlways); }).join();
    ASSERT_TRUE(scanCountReaches(scanner, 2));
    ASSERT_EQ(scanner.accessPoints().size(), 1u);  // the redacted record is not carried
    EXPECT_EQ(scanner.accessPoints()[0].bssid, "UNKNOWN-11-01");
}

TEST_F(WiFiScannerServiceTest, DestroyingTheScannerWaitsForAPassUnderWay) {
    auto scanner = paused();
    client->interface.hold();
    scanner->performScan();
    // Waits until the pass is inside the scan; before that, destruction would meet a pass that is
    // merely queued.
    ASSERT_TRUE(testing::processEventsUntil([&] { return client->interface.scans == 1; }));
    // A second thread does the release because reset() blocks this one until the pass has ended.
    std::thread releaser([&] {
        std::this_thread::sleep_for(30ms);
        client->interface.release();
    });
    scanner.reset();
    releaser.join();
    testing::processEventsFor(20ms);  // the pass's publish was dropped with the scanner
}

TEST_F(WiFiScannerServiceTest, DestroyingTheScannerEndsAWaitForTheSystem) {
    auto scanner = paused();
    client->interface.hold();
    scanner->performScan();
    // Nothing in this test calls release(), so only the client's interrupt() can let the held scan
    // go.
    ASSERT_TRUE(testing::processEventsUntil([&] { return client->interface.scans == 1; }));
    scanner.reset();  // would wait for ever on the held scan without the interruption
    EXPECT_TRUE(client->interrupted);
}

}  // namespace
}  // namespace orvanescope
