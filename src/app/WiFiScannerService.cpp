#include "app/WiFiScannerService.hpp"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <utility>

#include "app/LocationPermissionService.hpp"
#include "app/MainThreadNotifications.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/base/Time.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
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
        if (const WiFiInterface* interface = client.defaultInterface())
            result.telemetry = readLinkTelemetry(*interface, authorized);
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
        if (!client) client = std::make_shared<InMemoryWiFiClient>();  // no interface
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
    thread_.setObjectName(QStringLiteral("orvanescope.scanner"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    thread_.start();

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
    QMetaObject::invokeMethod(worker_, [this] { replaceScanTimer(false); }, Qt::BlockingQueuedConnection);
    NotificationCenter::defaultCenter().removeObserver(locationObserver_);
    // Queued passes are dropped; one under way finishes first. Its publish is discarded with this object.
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void WiFiScannerService::performScan() {
    bool expected = false;
    if (!scanInFlight_.compare_exchange_strong(expected, true)) return;
    QMetaObject::invokeMethod(worker_, [this] { runPass(); }, Qt::QueuedConnection);
}

void WiFiScannerService::startScanTimer() {
    setIsScanning(true);
    QMetaObject::invokeMethod(worker_, [this] { replaceScanTimer(true); }, Qt::QueuedConnection);
}

void WiFiScannerService::stopScanTimer() {
    setIsScanning(false);
    QMetaObject::invokeMethod(worker_, [this] { replaceScanTimer(false); }, Qt::QueuedConnection);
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

int WiFiScannerService::runningScanTimerCount() const {
    int count = 0;
    QMetaObject::invokeMethod(
        worker_,
        [this, &count] {
            const auto timers = worker_->findChildren<QTimer*>();
            count = static_cast<int>(
                std::count_if(timers.begin(), timers.end(), [](const QTimer* timer) { return timer->isActive(); }));
        },
        Qt::BlockingQueuedConnection);
    return count;
}

void WiFiScannerService::setIsScanning(bool scanning) {
    if (isScanning_ == scanning) return;
    isScanning_ = scanning;
    emit isScanningChanged();
}

// Both the old timer's end and the new one's start happen in this one step on the worker thread, and
// requests run there in the order they were made, so two starts can never leave two timers.
void WiFiScannerService::replaceScanTimer(bool start) {
    delete timer_;
    timer_ = nullptr;
    if (!start) return;
    timer_ = new QTimer(worker_);
    timer_->setInterval(scanInterval_);
    connect(timer_, &QTimer::timeout, worker_, [this] { performScan(); });
    timer_->start();
}

void WiFiScannerService::runPass() {
    const InFlightGuard guard(scanInFlight_);
    const bool authorized = location_.authorizationStatus() == LocationAuthorizationStatus::authorizedAlways;
    const TimePoint passTime = Clock::now();
    ScanPassResult result;
    try {
        result = runScanPass(*client_, authorized, passTime);
    } catch (...) {
        // Publish like a failed scan, so counts keep moving and vanished access points age out.
        result = failedPass(*client_, authorized);
    }
    QMetaObject::invokeMethod(
        this, [this, result = std::move(result), passTime]() mutable { publish(std::move(result), passTime); },
        Qt::QueuedConnection);
}

void WiFiScannerService::publish(ScanPassResult result, TimePoint passTime) {
    telemetry_ = std::move(result.telemetry);
    emit telemetryChanged();
    ++scanCount_;
    emit scanCountChanged();
    accessPoints_ = mergeAccessPoints(std::move(accessPoints_), std::move(result.accessPoints), passTime,
                                      graceInterval, maxHistory);
    emit accessPointsChanged();
}

}  // namespace orvanescope
