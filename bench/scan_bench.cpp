// One scan pass over a crowded environment, and the merge of a pass into a list after a long session:
// the work the scanner does every 2.5 s.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BeaconCorpus.hpp"
#include "core/base/NumberText.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "core/wifi/Merge.hpp"
#include "core/wifi/OUIRegistry.hpp"
#include "core/wifi/ScanPass.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

std::string bssidOf(std::size_t i) {
    // Real vendor prefixes, so the lookups hit the registry.
    static const char* const prefixes[] = {"00:00:0c", "a4:2b:8c", "f0:9f:c2", "3c:37:86", "00:1a:2b"};
    const auto hex = [](std::size_t v) {
        static const char digits[] = "0123456789abcdef";
        return std::string{digits[(v >> 4) & 15], digits[v & 15]};
    };
    return std::string(prefixes[i % 5]) + ":" + hex(i >> 8) + ":" + hex(i) + ":" + hex(i * 7);
}

int bandCode(WiFiBand band) {
    return band == WiFiBand::twoPointFour ? 1 : band == WiFiBand::five ? 2 : 3;
}

int widthCode(ChannelWidth width) {
    switch (width) {
    case ChannelWidth::twenty: return 1;
    case ChannelWidth::forty: return 2;
    case ChannelWidth::eighty: return 3;
    case ChannelWidth::oneSixty: return 4;
    case ChannelWidth::threeTwenty: return 5;
    }
    return 0;
}

InMemoryInterfaceState environmentOf1000() {
    InMemoryInterfaceState state;
    state.ssid = "Network-7";
    state.bssid = bssidOf(21);
    state.rssi = -48;
    state.noise = -94;
    state.transmitRate = 864;
    state.channel = PlatformChannel{36, 2, 3};
    state.activePHYMode = 6;
    std::vector<PlatformNetwork> networks;
    const std::vector<bench::Beacon> beacons = bench::corpus();
    networks.reserve(beacons.size());
    for (std::size_t i = 0; i < beacons.size(); ++i) {
        const bench::Beacon& beacon = beacons[i];
        PlatformNetwork network;
        if (!beacon.ssid.empty()) network.ssid = beacon.ssid;
        network.ssidData = std::vector<std::uint8_t>(beacon.ssid.begin(), beacon.ssid.end());
        network.bssid = bssidOf(i);
        network.channel = PlatformChannel{beacon.channel, bandCode(beacon.band), widthCode(beacon.width)};
        network.rssi = -40 - static_cast<int>(i % 50);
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

void BM_ScanPass1000(benchmark::State& state) {
    const InMemoryWiFiClient client(environmentOf1000());
    // The registry is read from disk on first use; keep that out of the loop.
    benchmark::DoNotOptimize(VendorDatabaseService::vendor("00:00:0C"));
    // As in the scanner, the previous pass's records are still held while a pass runs; the merge that
    // follows frees them. Freeing every record between passes instead would leave the heap empty, and the
    // allocator would hand its memory back to the system and fault it in again within the next pass.
    ScanPassResult previous;
    for (auto _ : state) {
        ScanPassResult result = runScanPass(client, true, Clock::now());
        benchmark::DoNotOptimize(result.accessPoints.data());
        state.PauseTiming();
        previous = std::move(result);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScanPass1000)->Unit(benchmark::kMicrosecond);

// 1000 access points with full 100-sample histories, as after four minutes of scanning, and the next pass
// seeing 950 of them again (in another order) and 50 new ones.
void BM_Merge1000With100Samples(benchmark::State& state) {
    const TimePoint start = Clock::now();
    std::vector<WiFiAccessPoint> held(1000);
    for (std::size_t i = 0; i < held.size(); ++i) {
        WiFiAccessPoint& ap = held[i];
        ap.bssid = bssidOf(i);
        ap.ssid = "Network-" + formatInt(static_cast<int>(i / 3));
        ap.signal = -40 - static_cast<int>(i % 50);
        ap.noise = -95;
        for (int s = 0; s < 100; ++s)
            ap.history.push_back(SignalSample::make(start + std::chrono::milliseconds(2500 * s), ap.signal, ap.noise));
        for (int e = 0; e < 12; ++e) ap.informationElements.push_back({e, 10, "Element", "Some decoded details"});
    }
    const TimePoint now = start + 250s;
    std::vector<WiFiAccessPoint> pass;
    for (std::size_t i = 0; i < 1000; ++i) {
        WiFiAccessPoint ap = held[(i * 7) % 1000];
        if (i >= 950) ap.bssid = bssidOf(2000 + i);
        ap.history = {SignalSample::make(now, ap.signal, ap.noise)};
        pass.push_back(std::move(ap));
    }

    // The copies stand for what the scanner holds and what the pass hands over, and freeing the result is
    // the next pass's business: both stay out of the timing.
    std::vector<WiFiAccessPoint> existing = held;
    std::vector<WiFiAccessPoint> scanned = pass;
    for (auto _ : state) {
        std::vector<WiFiAccessPoint> merged =
            mergeAccessPoints(std::move(existing), std::move(scanned), now, 12s, 100);
        benchmark::DoNotOptimize(merged.data());
        state.PauseTiming();
        merged = {};
        existing = held;
        scanned = pass;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Merge1000With100Samples)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanescope
