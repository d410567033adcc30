/*
 * Getters on the interface copy single fields out of one mutex-guarded state, which a test or
 * offline run replaces as a whole. The client owns one such interface for its whole life and uses
 * two atomic flags to decide whether callers get a pointer to it and whether the radio counts as
 * off. Changing the state therefore shows at once through pointers handed out earlier.
 */
#pragma once
// A Wi-Fi client fed with recorded values, for tests and for offline runs.

#include <atomic>
#include <mutex>

#include "core/wifi/WiFiPlatform.hpp"

namespace orvanescope {

struct InMemoryInterfaceState {
    std::optional<std::string> interfaceName = "wlan0";
    std::optional<std::string> ssid;
    std::optional<std::string> bssid;
    int rssi = 0;
    int noise = 0;
    double transmitRate = 0;
    std::optional<PlatformChannel> channel;
    int activePHYMode = 0;
    // The default is an empty list, a scan that succeeds and finds nothing.
    std::optional<std::vector<PlatformNetwork>> networks = std::vector<PlatformNetwork>{};  // none = scan fails
    WiFiInterface::ScanTrigger scanTrigger;
};

class InMemoryWiFiInterface final : public WiFiInterface {
public:
    explicit InMemoryWiFiInterface(InMemoryInterfaceState state = {}) : state_(std::move(state)) {}

    void setState(InMemoryInterfaceState state) {
        std::lock_guard lock(mutex_);
        state_ = std::move(state);
    }
    // Copies all fields under one lock, so they belong together; separate getter calls such as
    // ssid() then bssid() can straddle a setState().
    InMemoryInterfaceState state() const {
        std::lock_guard lock(mutex_);
        return state_;
    }

    // Each reads one value under the lock, so a pass over a large recorded scan copies the networks once.
    std::optional<std::string> interfaceName() const override { return read(&InMemoryInterfaceState::interfaceName); }
    std::optional<std::string> ssid() const override { return read(&InMemoryInterfaceState::ssid); }
    std::optional<std::string> bssid() const override { return read(&InMemoryInterfaceState::bssid); }
    int rssi() const override { return read(&InMemoryInterfaceState::rssi); }
    int noise() const override { return read(&InMemoryInterfaceState::noise); }
    double transmitRate() const override { return read(&InMemoryInterfaceState::transmitRate); }
    std::optional<PlatformChannel> channel() const override { return read(&InMemoryInterfaceState::channel); }
    int activePHYMode() const override { return read(&InMemoryInterfaceState::activePHYMode); }
    std::optional<std::vector<PlatformNetwork>> scanForNetworks() const override {
        return read(&InMemoryInterfaceState::networks);
    }
    ScanTrigger scanTrigger() const override { return read(&InMemoryInterfaceState::scanTrigger); }

private:
    // The result is copied before the lock is released, so no caller holds a reference into state
    // that setState() may replace.
    template <typename T>
    T read(T InMemoryInterfaceState::*field) const {
        std::lock_guard lock(mutex_);
        return state_.*field;
    }

    mutable std::mutex mutex_;
    InMemoryInterfaceState state_;
};

// Without an interface, `defaultInterface()` gives none; with the radio switched off as well.
class InMemoryWiFiClient final : public WiFiClient {
public:
    InMemoryWiFiClient() = default;
    explicit InMemoryWiFiClient(InMemoryInterfaceState state) : interface_(std::move(state)), hasInterface_(true) {}

    // The state is stored before the flag is raised, so a thread that sees the new flag does not
    // read the older state.
    void setInterface(InMemoryInterfaceState state) {
        interface_.setState(std::move(state));
        hasInterface_ = true;
        radioOff_ = false;
    }
    // Only the flags change: a pointer obtained earlier stays valid and still reads the last
    // state.
    void removeInterface() {
        hasInterface_ = false;
        radioOff_ = false;
    }
    void switchRadioOff() {
        hasInterface_ = false;
        radioOff_ = true;
    }

    const WiFiInterface* defaultInterface() const override { return hasInterface_ ? &interface_ : nullptr; }
    bool radioSwitchedOff() const override { return radioOff_; }

private:
    // Exists even while hasInterface_ is false, then holding default or earlier values.
    InMemoryWiFiInterface interface_;
    std::atomic<bool> hasInterface_{false};
    std::atomic<bool> radioOff_{false};
};

}  // namespace orvanescope
