#pragma once
// A survey of `count` access points as the scanner holds them: the records are
// made by the real scan pass from the beacon corpus's element bytes (names,
// vendors, colours, bands, widths and channels as a crowded site gives them;
// past 1000 the corpus repeats under new BSSIDs), then given the 100-sample
// histories that 250 s of scans leave behind (2.5 s apart, ending now, a slow
// wander and the odd missed scan), and put in one window's view model.
//
// The painting benchmarks need only what the records are, not how long it took
// to gather them, so the histories are written directly rather than merged
// scan by scan.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../BeaconCorpus.hpp"
#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/state/Preferences.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "core/wifi/ScanPass.hpp"

namespace orvanescope::bench {

inline std::string scannedBssid(std::size_t i) {
    // Real vendor prefixes, so the pass names vendors and picks their colours.
    static const char* const prefixes[] = {"00:00:0c", "a4:2b:8c", "f0:9f:c2", "3c:37:86", "00:1a:2b"};
    const auto hex = [](std::size_t v) {
        static const char digits[] = "0123456789abcdef";
        return std::string{digits[(v >> 4) & 15], digits[v & 15]};
    };
    return std::string(prefixes[i % 5]) + ":" + hex(i >> 16) + ":" + hex(i >> 8) + ":" + hex(i);
}

inline std::vector<WiFiAccessPoint> scannedSurvey(std::size_t count) {
    const std::vector<Beacon> beacons = corpus();
    std::vector<PlatformNetwork> networks;
    networks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Beacon& beacon = beacons[i % beacons.size()];
        PlatformNetwork network;
        if (!beacon.ssid.empty()) network.ssid = beacon.ssid + (i >= beacons.size() ? "-" + std::to_string(i / 1000) : "");
        if (network.ssid) network.ssidData = std::vector<std::uint8_t>(network.ssid->begin(), network.ssid->end());
        network.bssid = scannedBssid(i);
        const int band = beacon.band == WiFiBand::twoPointFour ? 1 : beacon.band == WiFiBand::five ? 2 : 3;
        const int width = 1 + static_cast<int>(beacon.width);
        network.channel = PlatformChannel{beacon.channel, band, width};
        network.rssi = -38 - static_cast<int>((i * 7) % 55);
        network.noise = -95 + static_cast<int>(i % 4);
        network.countryCode = "US";
        network.beaconInterval = 100;
        network.informationElementData = beacon.bytes;
        network.security.wpa2Personal = i % 3 != 0;
        network.security.wpa3Personal = i % 4 == 0;
        network.security.open = i % 11 == 0;
        networks.push_back(std::move(network));
    }
    InMemoryInterfaceState state;
    state.ssid = "Network-7";
    state.channel = PlatformChannel{36, 2, 3};
    state.networks = std::move(networks);
    const InMemoryWiFiClient client(std::move(state));
    const TimePoint now = Clock::now();
    std::vector<WiFiAccessPoint> records = runScanPass(client, true, now).accessPoints;

    constexpr int kSamples = 100;
    for (std::size_t n = 0; n < records.size(); ++n) {
        WiFiAccessPoint& ap = records[n];
        ap.history.clear();
        for (int i = 0; i < kSamples; ++i) {
            if ((i + static_cast<int>(n)) % 37 == 0) continue;  // a missed scan
            const auto age = std::chrono::milliseconds(2500LL * (kSamples - 1 - i));
            ap.history.push_back(
                SignalSample::make(now - age, ap.signal + (i * 7 + static_cast<int>(n)) % 9 - 4, ap.noise));
        }
    }
    return records;
}

struct ScannedBed {
    explicit ScannedBed(std::size_t count) : scanner{client, location, scannedSurvey(count), false} {}
    std::shared_ptr<InMemoryWiFiClient> client = std::make_shared<InMemoryWiFiClient>(InMemoryInterfaceState{});
    LocationPermissionService location{std::make_shared<InMemoryLocationAuthority>()};
    WiFiScannerService scanner;
    OrvanescopeViewModel vm{scanner, location, std::make_shared<InMemoryPreferenceStore>(), {"orvanescope"}};
};

// One bed per survey size, living for the process like a window's state.
inline ScannedBed& scannedBed(std::size_t count) {
    static std::map<std::size_t, ScannedBed*> beds;
    ScannedBed*& entry = beds[count];
    if (entry == nullptr) entry = new ScannedBed(count);
    return *entry;
}

}  // namespace orvanescope::bench
