// Parse + every derivation rule over the beacons of a survey: what one scan pass costs per access point
// before the merge, in time and in heap allocations.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCounter.hpp"
#include "SurveyFixture.hpp"
#include "core/wifi/DerivationRules.hpp"
#include "core/wifi/InformationElementParser.hpp"

namespace orvanescope {
namespace {

using bench::Beacon;

void parseAndDerive(const std::vector<Beacon>& beacons) {
    using namespace derivation;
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

void BM_ParseAndDeriveBeacons(benchmark::State& state) {
    const std::vector<Beacon> beacons = bench::corpus(static_cast<std::size_t>(state.range(0)));
    // The registry is read from disk on first use; keep that out of the loop.
    benchmark::DoNotOptimize(VendorDatabaseService::vendor("00:00:0C"));
    const std::uint64_t allocationsBefore = bench::allocationsOfThisThread();
    parseAndDerive(beacons);
    const std::uint64_t allocations = bench::allocationsOfThisThread() - allocationsBefore;
    for (auto _ : state) parseAndDerive(beacons);

    const auto count = static_cast<double>(beacons.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(beacons.size()));
    state.counters["per_beacon"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_beacon"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_ParseAndDeriveBeacons)->Apply(bench::surveySizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanescope
