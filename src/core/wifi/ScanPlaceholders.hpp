#pragma once
// The texts the scan pass fills in for what the system withholds or lacks. Other parts of the application
// recognise records by them, so they are exact.

#include <string_view>

namespace orvanescope {

struct ScanPlaceholders {
    // A network without a readable name, location access authorized.
    static constexpr std::string_view hiddenNetwork = "<Hidden Network>";
    // A name (or the link's SSID / BSSID) withheld for want of location access.
    static constexpr std::string_view locationPermissionRequired = "<Location Permission Required>";
    // BSSIDs made up from the channel and the position in the scan: "UNKNOWN-06-03" when authorized,
    // "LOC-REDACTED-149-12" when not.
    static constexpr std::string_view unknownBSSIDPrefix = "UNKNOWN-";
    static constexpr std::string_view redactedBSSIDPrefix = "LOC-REDACTED";
    // The vendor of a redacted BSSID.
    static constexpr std::string_view locationRequiredVendor = "<Location Required>";
};

}  // namespace orvanescope
