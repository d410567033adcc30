/*
 * Resolves a remembered BSSID to a record of the given list, falling back from the exact match to
 * the current network and then to the first entry. Both functions return a pointer into the
 * caller's storage, so it lasts no longer than those records do.
 */
#include "core/state/Selection.hpp"

#include <algorithm>

namespace orvanescope {

const WiFiAccessPoint* defaultAccessPoint(std::span<const WiFiAccessPoint> accessPoints) {
    if (accessPoints.empty()) return nullptr;
    const auto current = std::find_if(accessPoints.begin(), accessPoints.end(),
                                      [](const WiFiAccessPoint& ap) { return ap.isCurrentNetwork; });
    return current != accessPoints.end() ? &*current : &accessPoints.front();
}

const WiFiAccessPoint* selectedAccessPoint(std::span<const WiFiAccessPoint> accessPoints,
                                           const std::optional<std::string>& selectedAPId) {
    if (selectedAPId) {
        const auto match = std::find_if(accessPoints.begin(), accessPoints.end(),
                                        [&](const WiFiAccessPoint& ap) { return ap.bssid == *selectedAPId; });
        if (match != accessPoints.end()) return &*match;
    }
    return defaultAccessPoint(accessPoints);
}

}  // namespace orvanescope
