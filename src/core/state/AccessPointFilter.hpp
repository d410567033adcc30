#pragma once
// Which access points the table, the charts and an export show: the band and
// security chips, the search field and the three sidebar selections.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

// The security filter is free text; only these two values filter anything.
inline constexpr std::string_view securityFilterAll = "All";
inline constexpr std::string_view securityFilterOpen = "Open";
inline constexpr std::string_view securityFilterSecure = "Secure";

struct AccessPointFilter {
    WiFiBand band = WiFiBand::all;
    // Several bands at once; when present it stands in for `band`.
    std::optional<std::set<WiFiBand>> bands;
    // The weakest signal let through, in dBm.
    std::optional<int> minimumSignal;
    std::string security = std::string(securityFilterAll);
    std::string searchText;  // never trimmed
    std::optional<std::string> sidebarNetworkName;  // display name; empty filters nothing
    std::optional<std::string> sidebarMode;         // PHY mode text; empty filters nothing
    std::optional<int> sidebarChannel;
};

// A filter prepared for many access points: the search text is lower-cased once.
class AccessPointMatcher {
public:
    explicit AccessPointMatcher(AccessPointFilter filter);
    // Band (or band set), minimum signal, security, search (raw SSID, BSSID,
    // vendor, channel number), then the sidebar name, mode and channel; the
    // first failing test rejects.
    bool matches(const WiFiAccessPoint& ap) const;

private:
    AccessPointFilter filter_;
    std::string query_;  // lower-cased search text
};

// Positions in `accessPoints` of those that pass every filter, ascending.
std::vector<std::size_t> filterIndices(std::span<const WiFiAccessPoint> accessPoints, const AccessPointFilter& filter);

// The access points that pass every filter, in list order.
std::vector<WiFiAccessPoint> filterAccessPoints(std::span<const WiFiAccessPoint> accessPoints,
                                                const AccessPointFilter& filter);

}  // namespace orvanescope
