#pragma once
// The Wi-Fi client the application scans with: the kernel's nl80211, which triggers a scan itself when
// the process may and otherwise asks NetworkManager for one and reads the kernel's cached results.

#include <memory>

#include "core/wifi/WiFiPlatform.hpp"

namespace orvanescope {

std::shared_ptr<const WiFiClient> makeSystemWiFiClient();

}  // namespace orvanescope
