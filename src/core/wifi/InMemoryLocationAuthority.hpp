#pragma once
// A location authority driven by hand, for tests: any status, decisions on any thread, and counters of
// what it was asked to do.

#include <atomic>
#include <mutex>
#include <utility>

#include "core/wifi/LocationAuthority.hpp"

namespace orvanescope {

class InMemoryLocationAuthority final : public LocationAuthority {
public:
    explicit InMemoryLocationAuthority(
        LocationAuthorizationStatus status = LocationAuthorizationStatus::authorizedAlways)
        : status_(status) {}

    LocationAuthorizationStatus authorizationStatus() const override { return status_.load(); }
    void requestAlwaysAuthorization() override { ++authorizationRequests; }
    void startUpdatingLocation() override { ++updateStarts; }
    void stopUpdatingLocation() override { ++updateStops; }
    void openPrivacySettings() override { ++privacySettingsOpenings; }

    void setAuthorizationChangeHandler(std::function<void()> handler) override {
        std::lock_guard lock(handlerMutex_);
        handler_ = std::move(handler);
    }

    // Sets the status without telling anyone, as before the first callback.
    void setStatus(LocationAuthorizationStatus status) { status_.store(status); }

    // A decision: the new status, then the callback on the calling thread.
    void decide(LocationAuthorizationStatus status) {
        status_.store(status);
        std::lock_guard lock(handlerMutex_);
        if (handler_) handler_();
    }

    std::atomic<int> authorizationRequests{0};
    std::atomic<int> updateStarts{0};
    std::atomic<int> updateStops{0};
    std::atomic<int> privacySettingsOpenings{0};

private:
    std::atomic<LocationAuthorizationStatus> status_;
    std::mutex handlerMutex_;
    std::function<void()> handler_;
};

}  // namespace orvanescope
