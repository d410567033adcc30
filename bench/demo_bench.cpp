#include <benchmark/benchmark.h>

#include <chrono>

#include "core/wifi/DemoData.hpp"

namespace orvanescope {
namespace {

// One demo tick: 14 records with 72 samples each, the base records already built.
void BM_DemoAccessPoints(benchmark::State& state) {
    benchmark::DoNotOptimize(OrvanescopeDemoData::baseAccessPoints());
    TimePoint at{std::chrono::seconds(1'789'945'200)};
    for (auto _ : state) {
        auto records = OrvanescopeDemoData::accessPoints(at);
        benchmark::DoNotOptimize(OrvanescopeDemoData::telemetry(records));
        benchmark::DoNotOptimize(records);
        at += std::chrono::milliseconds(2500);
    }
}
BENCHMARK(BM_DemoAccessPoints);

}  // namespace
}  // namespace orvanescope
