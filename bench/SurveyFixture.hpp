#pragma once
// A survey of any size as the scanner sees and holds it, shared by the benchmarks of the parser, the
// scan pass, the merge and the scan tick: in-memory networks carrying the beacon corpus's element bytes
// under real vendor prefixes, the records the real scan pass makes of them, and full signal histories.
//
// A session churns: in every pass one network in twenty (another twentieth each pass) changes its BSSID,
// and every signal moves by a dBm. Each network takes turns between two BSSIDs, twenty passes each, so the
// set of BSSIDs stays bounded however many passes run: at the scanner's pace a BSSID that comes back after
// 50 s has long been dropped and is new again; a benchmark that runs passes faster finds it still held
// (at most twice the survey).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BeaconCorpus.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "core/wifi/OUIRegistry.hpp"
#include "core/wifi/ScanPass.hpp"

namespace orvanescope::bench {

inline constexpr std::chrono::milliseconds surveyScanInterval{2500};

// A 24-bit serial under one of five real vendor prefixes, so the lookups hit the registry.
inline std::string bssidOf(std::size_t serial) {
    static const char* const prefixes[] = {"00:00:0c", "a4:2b:8c", "f0:9f:c2", "3c:37:86", "00:1a:2b"};
    static const char digits[] = "0123456789abcdef";
    std::string bssid = prefixes[serial % 5];
    for (int shift = 16; shift >= 0; shift -= 8) {
        const std::size_t byte = (serial >> shift) & 0xFF;
        bssid += ':';
        bssid += digits[byte >> 4];
        bssid += digits[byte & 15];
    }
    return bssid;
}

inline int bandCode(WiFiBand band) { return band == WiFiBand::twoPointFour ? 1 : band == WiFiBand::five ? 2 : 3; }

inline int widthCode(ChannelWidth width) {
    switch (width) {
    case ChannelWidth::twenty: return 1;
    case ChannelWidth::forty: return 2;
    case ChannelWidth::eighty: return 3;
    case ChannelWidth::oneSixty: return 4;
    case ChannelWidth::threeTwenty: return 5;
    }
    return 0;
}

// Which BSSID the network in `slot` carries in pass `pass`: each slot changes between its two once every
// twenty passes, a twentieth of the slots in each pass.
inline std::size_t serialOf(std::size_t slot, std::size_t count, std::size_t pass) {
    return slot + count * (((pass + slot % 20) / 20) % 2);
}

// What the scan of pass `pass` reports over `count` networks, the computer associated with the 22nd.
inline InMemoryInterfaceState surveyEnvironment(std::size_t count, std::size_t pass = 0) {
    InMemoryInterfaceState state;
    state.ssid = "Network-7";
    state.bssid = bssidOf(serialOf(21, count, pass));
    state.rssi = -48;
    state.noise = -94;
    state.transmitRate = 864;
    state.channel = PlatformChannel{36, 2, 3};
    state.activePHYMode = 6;
    static std::vector<Beacon> beacons;  // the corpus grows to the largest survey asked for
    if (beacons.size() < count) beacons = corpus(count);
    std::vector<PlatformNetwork> networks;
    networks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Beacon& beacon = beacons[i];
        PlatformNetwork network;
        if (!beacon.ssid.empty()) network.ssid = beacon.ssid;
        network.ssidData = std::vector<std::uint8_t>(beacon.ssid.begin(), beacon.ssid.end());
        network.bssid = bssidOf(serialOf(i, count, pass));
        network.channel = PlatformChannel{beacon.channel, bandCode(beacon.band), widthCode(beacon.width)};
        network.rssi = -40 - static_cast<int>((i + pass) % 50);
        network.noise = -95 + static_cast<int>(i % 4);
        network.countryCode = "US";
        network.beaconInterval = 100;
        network.informationElementData = beacon.bytes;
        network.security.wpa2Personal = i % 3 != 0;
        network.security.wpa3Personal = i % 4 == 0;
        network.security.open = i % 11 == 0;
        networks.push_back(std::move(network));
    }
    state.networks = std::move(networks);
    return state;
}

// The records of the first pass at `now` as the scanner holds them after `samples` passes: each with a
// history of that many samples, 2.5 s apart and ending at `now`.
inline std::vector<WiFiAccessPoint> surveyRecords(std::size_t count, std::size_t samples, TimePoint now) {
    const InMemoryWiFiClient client(surveyEnvironment(count));
    std::vector<WiFiAccessPoint> records = runScanPass(client, true, now).accessPoints;
    for (WiFiAccessPoint& ap : records) {
        ap.history.clear();
        ap.history.reserve(samples);
        for (std::size_t s = samples; s-- > 0;) {
            const int rssi = ap.signal - static_cast<int>(s % 7);
            ap.history.push_back(SignalSample::make(now - surveyScanInterval * s, rssi, ap.noise));
        }
    }
    return records;
}

// The survey sizes every scaling benchmark runs at.
inline void surveySizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000); }

}  // namespace orvanescope::bench
