// One scan pass over a crowded environment, and the merge of a pass into a list after a long session:
// the work the scanner does every 2.5 s, at 100, 1000 and 10 000 networks (SurveyFixture.hpp).

#include <benchmark/benchmark.h>

#include <vector>

#include "SurveyFixture.hpp"
#include "core/wifi/Merge.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

void BM_ScanPass(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const InMemoryWiFiClient client(bench::surveyEnvironment(count));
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
BENCHMARK(BM_ScanPass)->Apply(bench::surveySizes)->Unit(benchmark::kMicrosecond);

// One merge as the scanner makes it, with the lists it takes over freed afterwards (a function of its own, so
// that a profile shows the merge and those frees together).
[[gnu::noinline]] std::vector<WiFiAccessPoint> mergeOnce(std::vector<WiFiAccessPoint>& existing,
                                                         std::vector<WiFiAccessPoint>& scanned, TimePoint now) {
    return mergeAccessPoints(std::move(existing), std::move(scanned), now, 12s, 100);
}

// The records of a survey with full 100-sample histories, as after four minutes of scanning, and the next
// pass (made by the scan pass) seeing 95 % of them again and 5 % new ones.
void BM_MergeWith100Samples(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const TimePoint start = Clock::now();
    const std::vector<WiFiAccessPoint> held = bench::surveyRecords(count, 100, start);
    const TimePoint now = start + bench::surveyScanInterval;
    const InMemoryWiFiClient client(bench::surveyEnvironment(count, 1));
    const std::vector<WiFiAccessPoint> pass = runScanPass(client, true, now).accessPoints;

    // The copies stand for what the scanner holds and what the pass hands over, and freeing the result is
    // the next pass's business: both stay out of the timing.
    std::vector<WiFiAccessPoint> existing = held;
    std::vector<WiFiAccessPoint> scanned = pass;
    for (auto _ : state) {
        std::vector<WiFiAccessPoint> merged = mergeOnce(existing, scanned, now);
        benchmark::DoNotOptimize(merged.data());
        state.PauseTiming();
        merged = {};
        existing = held;
        scanned = pass;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeWith100Samples)->Apply(bench::surveySizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanescope
