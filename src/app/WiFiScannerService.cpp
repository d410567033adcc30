#include "app/WiFiScannerService.hpp"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <mutex>
#include <utility>

#include "app/LocationPermissionService.hpp"
#include "app/MainThreadNotifications.hpp"
#include "app/SystemWiFiClient.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/base/Time.hpp"
#include "core/wifi/LocationAuthority.hpp"
#include "core/wifi/Merge.hpp"

namespace orvanescope {
namespace {

std::mutex& factoryMutex() {
    static std::mutex mutex;
    return mutex;
}

WiFiScannerService::ClientFactory& defaultClientFactory() {
    static WiFiScannerService::ClientFactory factory;
    return factory;
}

// Clears the in-flight flag on every way out of a pass.
class InFlightGuard {
public:
    explicit InFlightGuard(std::atomic<bool>& flag) : flag_(flag) {}
    InFlightGuard(const InFlightGuard&) = delete;
    InFlightGuard& operator=(const InFlightGuard&) = delete;
    ~InFlightGuard() { flag_.store(false); }

private:
    std::atomic<bool>& flag_;
};

// What a pass that threw publishes: like a failed scan, the link telemetry when it can still be read, and
// no records.
ScanPassResult failedPass(const WiFiClient& client, bool authorized) {
    ScanPassResult result;
    try {
        if (const WiFiInterface* interface = client.defaultInterface()) {
            result.telemetry = readLinkTelemetry(*interface, authorized);
            result.liveStatus = LiveScanStatus::active;
        }
    } catch (...) {
        result.telemetry = HardwareTelemetry{};
    }
    return result;
}

}  // namespace

void WiFiScannerService::setDefaultClientFactory(ClientFactory factory) {
    std::lock_guard lock(factoryMutex());
    defaultClientFactory() = std::move(factory);
}

WiFiScannerService& WiFiScannerService::shared() {
    static WiFiScannerService* const instance = [] {
        LocationPermissionService& location = LocationPermissionService::shared();
        std::shared_ptr<const WiFiClient> client;
        {
            std::lock_guard lock(factoryMutex());
            if (defaultClientFactory()) client = defaultClientFactory()();
        }
        if (!client) client = makeSystemWiFiClient();
        auto* scanner = new WiFiScannerService(std::move(client), location);
        // Runs before the location service's own post routine, which was registered earlier.
        qAddPostRoutine([] { delete instance; });
        return scanner;
    }();
    return *instance;
}

WiFiScannerService::WiFiScannerService(std::shared_ptr<const WiFiClient> client, LocationPermissionService& location,
                                       std::vector<WiFiAccessPoint> initialAccessPoints, bool autoScan,
                                       std::chrono::milliseconds scanInterval, QObject* parent)
    : QObject(parent), client_(std::move(client)), location_(location), scanInterval_(scanInterval) {
    installMainThreadNotificationDelivery();
    accessPoints_ = std::move(initialAccessPoints);
    setIsScanning(autoScan);
    if (autoScan) {
        startScanTimer();
        performScan();
        locationObserver_ = NotificationCenter::defaultCenter().addObserver(
            std::string(NotificationName::orvanescopeLocationDidChange),
            [this](const Notification&) { performScan(); });
    }
}

WiFiScannerService::~WiFiScannerService() {
    queue_.stopTimer();
    // A pass waiting for a triggered scan would hold the worker thread, and so the quitting process, for
    // as long as the scan takes.
    client_->interrupt();
    NotificationCenter::defaultCenter().removeObserver(locationObserver_);
    // queue_ goes first among the members: queued passes are dropped, one under way finishes, and its
    // publish is discarded with this object.
}

void WiFiScannerService::performScan() {
    bool expected = false;
    if (!scanInFlight_.compare_exchange_strong(expected, true)) return;
    queue_.post([this] { runPass(); });
}

void WiFiScannerService::startScanTimer() {
    setIsScanning(true);
    queue_.startTimer(scanInterval_, [this] { performScan(); });
}

void WiFiScannerService::stopScanTimer() {
    setIsScanning(false);
    queue_.stopTimer();
}

void WiFiScannerService::toggleScanning() {
    if (isScanning_) {
        stopScanTimer();
    } else {
        startScanTimer();
        performScan();
    }
}

void WiFiScannerService::updateAnnotation(const std::string& bssid, const std::string& annotation) {
    const auto found = std::find_if(accessPoints_.begin(), accessPoints_.end(),
                                    [&](const WiFiAccessPoint& ap) { return ap.bssid == bssid; });
    if (found == accessPoints_.end()) return;
    found->annotations = annotation;
    emit accessPointsChanged();
}

void WiFiScannerService::setIsScanning(bool scanning) {
    if (isScanning_ == scanning) return;
    isScanning_ = scanning;
    emit isScanningChanged();
}

void WiFiScannerService::runPass() {
    const InFlightGuard guard(scanInFlight_);
    {
        std::vector<MergeRemains> remains;
        {
            std::lock_guard lock(pendingMutex_);
            remains.swap(mergeRemains_);
        }
    }
    const bool authorized = location_.authorizationStatus() == LocationAuthorizationStatus::authorizedAlways;
    const TimePoint passTime = Clock::now();
    ScanPassResult result;
    try {
        result = runScanPass(*client_, authorized, passTime);
    } catch (...) {
        // Publish like a failed scan, so counts keep moving and vanished access points age out.
        result = failedPass(*client_, authorized);
    }
    // Posted under the lock that publishPending() takes, so everything Qt allocates for the call is
    // ordered before the main thread frees it.
    std::lock_guard lock(pendingMutex_);
    pending_.push_back({std::move(result), passTime});
    QMetaObject::invokeMethod(this, "publishPending", Qt::QueuedConnection);
}

void WiFiScannerService::publishPending() {
    std::deque<PassOutcome> outcomes;
    {
        std::lock_guard lock(pendingMutex_);
        outcomes.swap(pending_);
    }
    for (auto& outcome : outcomes) publish(std::move(outcome));
}

void WiFiScannerService::publish(PassOutcome outcome) {
    telemetry_ = std::move(outcome.result.telemetry);
    liveStatus_ = outcome.result.liveStatus;
    liveScanError_ = outcome.result.scanError;
    emit telemetryChanged();
    ++scanCount_;
    emit scanCountChanged();
    MergeRemains remains;
    accessPoints_ = mergeAccessPoints(std::move(accessPoints_), std::move(outcome.result.accessPoints),
                                      outcome.passTime, graceInterval, maxHistory, remains);
    {
        std::lock_guard lock(pendingMutex_);
        mergeRemains_.push_back(std::move(remains));
    }
    emit accessPointsChanged();
}

}  // namespace orvanescope
