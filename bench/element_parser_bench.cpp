// Parse + every derivation rule over a corpus of 1000 beacons: what one scan
// pass costs per access point before the merge.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/wifi/DerivationRules.hpp"
#include "core/wifi/InformationElementParser.hpp"
#include "core/wifi/OUIRegistry.hpp"
#include "BeaconCorpus.hpp"

namespace orvanescope {
namespace {

using bench::Beacon;
using bench::corpus;

void BM_ParseAndDeriveBeacons(benchmark::State& state) {
    using namespace derivation;
    const std::vector<Beacon> beacons = corpus();
    // The registry is read from disk on first use; keep that out of the loop.
    benchmark::DoNotOptimize(VendorDatabaseService::vendor("00:00:0C"));
    for (auto _ : state) {
        for (const Beacon& beacon : beacons) {
            const auto elements = InformationElementParser::parse(beacon.bytes);
            const WiFiGeneration generation = detectGeneration(elements, beacon.band);
            const WiFiSecurity security = detectSecurity(elements, {});
            benchmark::DoNotOptimize(generation);
            benchmark::DoNotOptimize(security);
            benchmark::DoNotOptimize(parseBSSLoad(elements));
            benchmark::DoNotOptimize(centerFrequency(beacon.channel, beacon.band));
            benchmark::DoNotOptimize(countryCode(elements, std::nullopt));
            benchmark::DoNotOptimize(hasLegacyDSSSRates(elements));
            benchmark::DoNotOptimize(modeString(elements, beacon.band));
            benchmark::DoNotOptimize(encryption(elements, security));
            benchmark::DoNotOptimize(calculateMaxRate(generation, beacon.width, !elements.empty()));
        }
    }
    const auto count = static_cast<double>(beacons.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(beacons.size()));
    state.counters["per_beacon"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseAndDeriveBeacons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanescope
