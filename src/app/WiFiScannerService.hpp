#pragma once
// The live data source: scans on its own worker thread every 2.5 s and publishes the link telemetry and
// the merged list of access points on the main thread, keeping each access point's history and note.

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/SerialTaskQueue.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/HardwareTelemetry.hpp"
#include "core/wifi/Merge.hpp"
#include "core/wifi/ScanPass.hpp"
#include "core/wifi/WiFiPlatform.hpp"

namespace orvanescope {

class LocationPermissionService;

class WiFiScannerService final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(orvanescope::HardwareTelemetry telemetry READ telemetry NOTIFY telemetryChanged)
    Q_PROPERTY(std::vector<orvanescope::WiFiAccessPoint> accessPoints READ accessPoints NOTIFY accessPointsChanged)
    Q_PROPERTY(int scanCount READ scanCount NOTIFY scanCountChanged)

public:
    static constexpr std::chrono::milliseconds defaultScanInterval{2500};
    static constexpr std::chrono::duration<double> graceInterval{12.0};
    static constexpr std::size_t maxHistory = 100;

    using ClientFactory = std::function<std::shared_ptr<const WiFiClient>()>;

    // The Wi-Fi client for the shared instance, when it is to be another than the system's (nl80211,
    // makeSystemWiFiClient()); set before the first shared().
    static void setDefaultClientFactory(ClientFactory factory);

    // The process-wide scanner with automatic scanning, built on first use on the main thread. It builds
    // LocationPermissionService::shared() first.
    static WiFiScannerService& shared();

    // With `autoScan`: starts the timer, runs a first pass at once and scans again on every location
    // decision. `scanInterval` is the timer's first delay and period. Main thread; `location` must outlive
    // the scanner.
    WiFiScannerService(std::shared_ptr<const WiFiClient> client, LocationPermissionService& location,
                       std::vector<WiFiAccessPoint> initialAccessPoints = {}, bool autoScan = true,
                       std::chrono::milliseconds scanInterval = defaultScanInterval, QObject* parent = nullptr);
    ~WiFiScannerService() override;

    // Readers: main thread.
    bool isScanning() const { return isScanning_; }
    const HardwareTelemetry& telemetry() const { return telemetry_; }
    const std::vector<WiFiAccessPoint>& accessPoints() const { return accessPoints_; }
    int scanCount() const { return scanCount_; }
    // What the latest published pass could do: scan, only read what others' scans left, or nothing for
    // want of an interface or with the radio off (active before the first). It changes with `telemetry`
    // and is reported by telemetryChanged().
    LiveScanStatus liveStatus() const { return liveStatus_; }
    // With scanFailed: the system's error number of the refusal; otherwise 0.
    int liveScanError() const { return liveScanError_; }

    // Queues one pass unless one is queued or running already (then the request is dropped). Any thread.
    void performScan();
    // (Re)starts the repeating timer: its next tick comes one interval after the call, and it replaces any
    // timer running, so there is never more than one.
    void startScanTimer();
    // A pass already queued or running still publishes.
    void stopScanTimer();
    // Stops when scanning; otherwise starts the timer and scans at once.
    void toggleScanning();
    // Sets the note of the first access point whose BSSID is exactly `bssid` (letter case counts); nothing
    // when there is none.
    void updateAnnotation(const std::string& bssid, const std::string& annotation);

    // Whether the repeating timer runs (there is never more than one), for tests and diagnostics.
    bool hasScanTimer() const { return queue_.hasTimer(); }

signals:
    void isScanningChanged();      // only on a change
    void telemetryChanged();       // on every publish
    void accessPointsChanged();    // on every publish and annotation
    void scanCountChanged();       // only on a change

private:
    struct PassOutcome {
        ScanPassResult result;
        TimePoint passTime;
    };

    void setIsScanning(bool scanning);
    void runPass();  // worker thread
    // Invoked by name from the worker, so that the hand-over is visible to the thread checker.
    Q_INVOKABLE void publishPending();
    void publish(PassOutcome outcome);

    std::shared_ptr<const WiFiClient> client_;
    LocationPermissionService& location_;
    std::chrono::milliseconds scanInterval_;

    bool isScanning_ = true;
    HardwareTelemetry telemetry_;
    std::vector<WiFiAccessPoint> accessPoints_;
    int scanCount_ = 0;
    LiveScanStatus liveStatus_ = LiveScanStatus::active;
    int liveScanError_ = 0;

    // Set when a pass is queued, cleared when it ends however it ends.
    std::atomic<bool> scanInFlight_{false};
    // Passes whose results wait for the main thread, oldest first.
    std::mutex pendingMutex_;
    std::deque<PassOutcome> pending_;
    // What the merges replaced, freed by the worker before its next pass rather than by the main thread
    // between a publication and its repaint.
    std::vector<MergeRemains> mergeRemains_;
    NotificationCenter::Token locationObserver_;
    SerialTaskQueue queue_{"orvanescope.scan"};  // last: its thread stops first
};

}  // namespace orvanescope
