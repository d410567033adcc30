#pragma once
// Learns, requests and follows the platform's location authorization, which decides whether the system
// shows network names and BSSIDs. Announces every authorization decision with
// NotificationName::orvanescopeLocationDidChange, on which the scanner scans again.

#include <QObject>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "core/wifi/LocationAuthority.hpp"

namespace orvanescope {

class LocationPermissionService final : public QObject {
    Q_OBJECT
    Q_PROPERTY(orvanescope::LocationAuthorizationStatus authorizationStatus READ authorizationStatus NOTIFY
                   authorizationStatusChanged)

public:
    // The process-wide service over the platform's authority, built on first use. Call it first on the main
    // thread (the scanner's shared instance does so before its first pass).
    static LocationPermissionService& shared();

    // Reads the authority's status and asks for authorization while none has been decided. Main thread.
    explicit LocationPermissionService(std::shared_ptr<LocationAuthority> authority, QObject* parent = nullptr);
    ~LocationPermissionService() override;

    // The last status seen. Safe on any thread: the scan pass reads it off the main thread.
    LocationAuthorizationStatus authorizationStatus() const { return status_.load(); }

    // Not determined: ask again and start location updates (which make a platform show its prompt).
    // Denied or restricted: open the privacy settings, where the platform has any. Authorized: nothing.
    void requestAuthorization();

signals:
    // Only when the status changes.
    void authorizationStatusChanged();

private:
    void authorizationDidChange();  // any thread
    // Invoked by name, so that the hand-over from the authority's thread is visible to the thread checker.
    Q_INVOKABLE void deliverDecisions();
    void setAuthorizationStatus(LocationAuthorizationStatus status);

    std::shared_ptr<LocationAuthority> authority_;
    std::mutex decisionsMutex_;
    std::deque<LocationAuthorizationStatus> decisions_;  // waiting for the main thread
    // Written on the main thread only.
    std::atomic<LocationAuthorizationStatus> status_{LocationAuthorizationStatus::notDetermined};
};

}  // namespace orvanescope
