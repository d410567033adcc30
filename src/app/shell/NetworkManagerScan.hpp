#pragma once
// A fresh scan asked of NetworkManager over the system bus, for when the
// kernel refuses this unprivileged process a scan of its own. Fire and
// forget: NetworkManager paces scans itself, and a refusal or a missing
// NetworkManager leaves the cached results, as before.

#include <string>

namespace orvanescope {

// Any thread; the bus calls run on the application's thread without blocking it.
void requestNetworkManagerScan(const std::string& interfaceName);

}  // namespace orvanescope
