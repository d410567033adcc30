#pragma once
// Asks NetworkManager over D-Bus to scan an interface. The kernel refuses a scan to a process without
// CAP_NET_ADMIN, but NetworkManager scans for the user of an active session; its fresh results then land
// in the kernel's cache, which any process may read.

#include <QDBusConnection>

#include <chrono>
#include <string>

namespace orvanescope {

class NetworkManagerScanRequester {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{1000};

    explicit NetworkManagerScanRequester(QDBusConnection bus = QDBusConnection::systemBus(),
                                         std::chrono::milliseconds timeout = defaultTimeout);

    // True when NetworkManager took the request, or turned it down only because it is scanning or
    // scanned moments ago (older versions refuse a scan within 10 s of the previous one): its fresh
    // results serve. False without a bus, without NetworkManager, for an interface it does not manage,
    // and when it refuses otherwise (its policy, a device that is unavailable). Blocks for at most two
    // round trips of `timeout`; any thread.
    bool requestScan(const std::string& interfaceName) const;

private:
    QDBusConnection bus_;
    std::chrono::milliseconds timeout_;
};

}  // namespace orvanescope
