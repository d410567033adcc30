/*
 * Builds WiFiAccessPoint records in one chained expression for test tables. The constructor fills
 * in an unremarkable 5 GHz network, each setter overwrites its fields and returns the same
 * builder, and the conversion operator hands out a copy of the record. bssids() reduces a result
 * to its BSSIDs in order, so a test can compare both selection and sorting.
 */
#pragma once
// Terse access-point records for the state tests.

#include <string>
#include <utility>
#include <vector>

#include "core/wifi/AccessPoint.hpp"

namespace orvanescope::testing {

struct APBuilder {
    WiFiAccessPoint ap;

    // The defaults give an SNR of 35 dB (-60 minus -95). Fields not assigned here, such as width
    // and stations, keep whatever WiFiAccessPoint starts them with.
    explicit APBuilder(std::string bssid) {
        ap.bssid = std::move(bssid);
        ap.ssid = "Net";
        ap.vendor = "Unknown";
        ap.signal = -60;
        ap.noise = -95;
        ap.channel = 36;
        ap.band = WiFiBand::five;
        ap.security = WiFiSecurity::wpa3Personal;
        ap.mode = "802.11ax/ac/n/a";
    }
    APBuilder& ssid(std::string v) { ap.ssid = std::move(v); return *this; }
    APBuilder& vendor(std::string v) { ap.vendor = std::move(v); return *this; }
    APBuilder& signal(int v) { ap.signal = v; return *this; }
    APBuilder& noise(int v) { ap.noise = v; return *this; }
    APBuilder& channel(int c, WiFiBand b) { ap.channel = c; ap.band = b; return *this; }
    APBuilder& width(ChannelWidth v) { ap.width = v; return *this; }
    APBuilder& security(WiFiSecurity v) { ap.security = v; return *this; }
    APBuilder& mode(std::string v) { ap.mode = std::move(v); return *this; }
    APBuilder& utilization(int v) { ap.utilization = v; return *this; }
    APBuilder& stations(int v) { ap.stations = v; return *this; }
    APBuilder& hidden() { ap.isHidden = true; return *this; }
    APBuilder& current() { ap.isCurrentNetwork = true; return *this; }
    // Being implicit, it lets a chain stand directly in a braced list of records.
    operator WiFiAccessPoint() const { return ap; }  // NOLINT: terse tables
};

// Of a list of records or of a group's members.
template <typename List>
std::vector<std::string> bssids(const List& list) {
    std::vector<std::string> out;
    for (const auto& ap : list) out.push_back(ap.bssid);
    return out;
}

}  // namespace orvanescope::testing
