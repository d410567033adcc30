#pragma once
// The display name without a copy, for the loops that compare or count it.

#include <string_view>

#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

// Same text as WiFiAccessPoint::displaySSID(); valid while `ap` lives.
inline std::string_view displayName(const WiFiAccessPoint& ap) {
    if (ap.ssid.empty() || ap.isHidden) return "Hidden Network";
    return ap.ssid;
}

}  // namespace orvanescope
