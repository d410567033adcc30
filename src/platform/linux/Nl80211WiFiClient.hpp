#pragma once
// The Wi-Fi client of the core's platform interface on Linux, over the
// kernel's nl80211 generic-netlink family. Reading interfaces, cached scan
// results, the station and the channel survey needs no privileges;
// triggering a fresh scan needs CAP_NET_ADMIN, so without it the client asks
// `requestScan` (NetworkManager in the application) and reads the kernel's
// cached results.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/wifi/WiFiPlatform.hpp"

namespace orvanescope {

struct Nl80211ClientOptions {
    std::chrono::milliseconds receiveTimeout{2000};  // every receive on the socket
    std::chrono::milliseconds scanTimeout{10000};    // waiting for a triggered scan to finish
    // Asked to get the results refreshed when the kernel refuses this process
    // a scan; given the interface name. True when a scan was accepted (or
    // turned down only because one ran moments ago). May be empty: no scan
    // can then be had.
    std::function<bool(const std::string& interfaceName)> requestScan;
    // The merge's grace interval: a kernel entry last heard longer than this
    // before a pass began is never reported.
    std::chrono::milliseconds maximumResultAge{12000};
    // Given one line for a debugging log when a pass leaves something out. May be empty.
    std::function<void(const std::string& line)> debugLog;
    // Given one line for standard error when the kernel refuses a scan for a
    // reason other than permission, a down interface or a radio switched
    // off: once, and again when the reason changes or after a scan was had.
    // May be empty.
    std::function<void(const std::string& line)> warning;
};

class Nl80211WiFiClient final : public WiFiClient {
public:
    explicit Nl80211WiFiClient(Nl80211ClientOptions options = {});
    ~Nl80211WiFiClient() override;
    Nl80211WiFiClient(const Nl80211WiFiClient&) = delete;
    Nl80211WiFiClient& operator=(const Nl80211WiFiClient&) = delete;

    // The station interface chosen afresh on every call (the associated one,
    // else one that is up, else any) with a fresh reading of its link; none
    // when there is no nl80211 family or no station interface. The object
    // stays owned by the client and is refreshed by the next call.
    const WiFiInterface* defaultInterface() const override;
    // True when the latest defaultInterface() found station interfaces only
    // on radios that are switched off (rfkill, soft or hard).
    bool radioSwitchedOff() const override;

    // Ends a wait for a triggered scan under way, and every later one, at
    // once: the process is shutting down.
    void interrupt() const override;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace orvanescope
