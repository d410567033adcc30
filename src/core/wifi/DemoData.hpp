#pragma once
// A fictitious Wi-Fi environment of 14 access points on 2.4, 5 and 6 GHz that
// stands in for the live scan in demo mode, so that screenshots never show real
// nearby networks. Each beacon is written as real element bytes and goes through
// the same element parser and derivation rules as a scanned network.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/Time.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/HardwareTelemetry.hpp"
#include "core/wifi/RadioEnums.hpp"

namespace orvanescope {

struct OrvanescopeDemoData {
    struct Beacon {
        // Selects the security elements written for the beacon.
        enum class Security { open, wpa1, wpa2, wpa3, transition, enterprise, owe };
        struct Load {
            int stations;
            int utilization;  // percent
        };

        std::string_view ssid;
        std::string_view bssid;
        int channel;
        WiFiBand band;
        ChannelWidth width;
        int signal;  // dBm
        int noise;   // dBm
        Security security;
        std::uint8_t pairwise;  // cipher suite type, also used as the group cipher
        std::uint16_t pmf;      // RSN capabilities
        bool ht;
        bool vht;
        bool he;
        bool eht;
        bool dsssRates;
        std::string_view country;
        std::optional<Load> bssLoad;
        bool hidden;
        bool current;
        std::string_view note;
        std::string_view color;  // "#RRGGBB"
        double drift;            // amplitude of the slow signal swing, dB

        // The beacon body's elements, in the order a real beacon carries them.
        std::vector<std::uint8_t> elementBytes() const;
    };

    // The step of the history grid, which is global (counted from 1970).
    static constexpr Seconds sampleInterval{2.5};
    static constexpr int historyCount = 72;

    // The 14 beacons, in table order. Constant data, ready before any dynamic
    // initialisation runs.
    static const std::array<Beacon, 14> beacons;

    // The 14 records as parsed and derived from the beacons (empty histories).
    // Built once, thread-safely, on first use; the vendor lookups use the
    // shared registry.
    static const std::vector<WiFiAccessPoint>& baseAccessPoints();

    // (seed × 31 + c) mod 10007 over the Unicode scalars of the text; a whole number.
    static double seed(std::string_view bssid);

    // The 14 records at `at`: the newest sample is the grid step holding `at`,
    // with the 71 before it, oldest first. Equal values (new sample identities)
    // for any two moments within one step.
    static std::vector<WiFiAccessPoint> accessPoints(TimePoint at);

    // The link of the first current-network record, or the defaults.
    static HardwareTelemetry telemetry(const std::vector<WiFiAccessPoint>& accessPoints);
};

}  // namespace orvanescope
