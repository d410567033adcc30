#pragma once
// The access points that share one display name, with the summary a group row shows.

#include <optional>
#include <string>
#include <vector>

#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/AccessPointList.hpp"

namespace orvanescope {

struct NetworkGroup {
    std::string groupKey;
    std::string name;
    AccessPointList accessPoints;  // builder's order; the first is the "first member"
    bool isExpanded = true;

    const std::string& id() const { return groupKey; }

    // Summary values, computed from the members on every read.
    bool isMultiBSSID() const;
    int bestSignal() const;               // -100 without members
    std::string displayBSSID() const;     // "<Multiple values>" for several members
    std::string displayVendor() const;    // distinct vendors, ", "-joined
    std::string displayChannels() const;  // distinct channels ascending
    std::string displayWidths() const;    // distinct width texts in text order
    std::string displayBands() const;     // distinct band texts in text order
    std::string displayModes() const;     // distinct non-empty modes in text order
    bool isSecure() const;                // true when every member is secure (and when empty)
    std::string securityDisplay() const;  // distinct security texts
    WiFiGeneration generation() const;    // the newest generation any member has
    std::string colorHex() const;         // first member's colour; "#30D158" without members
    double bestMaxRate() const;
    int bestSNR() const;                  // largest signal - noise; 0 without members
    std::optional<int> avgUtilization() const;  // mean of the reported values, truncated
    std::optional<int> totalStations() const;   // sum of the reported values
    std::string displayCountry() const;   // distinct non-empty codes in text order, or "—"
    std::string displayBeacon() const;    // first member's interval as "102 ms", or "—"
};

}  // namespace orvanescope
