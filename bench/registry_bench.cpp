#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/wifi/OUIRegistry.hpp"

namespace orvanescope {
namespace {

const std::filesystem::path shippedRegistry = std::filesystem::path(ORVANESCOPE_RESOURCES_DIR) / "oui-registry.tsv";

// Paid once per process by whichever thread first asks for a vendor.
void BM_RegistryLoadShippedFile(benchmark::State& state) {
    for (auto _ : state) {
        const OUIRegistry registry({shippedRegistry});
        benchmark::DoNotOptimize(registry.size());
    }
}
BENCHMARK(BM_RegistryLoadShippedFile)->Unit(benchmark::kMillisecond);

// One lookup per scanned access point and per vendor element: a mix of 9-, 7- and 6-digit hits and misses.
void BM_RegistryLookup(benchmark::State& state) {
    const OUIRegistry registry({shippedRegistry});
    const std::vector<std::string> bssids = {
        "00:00:0c:12:34:56", "70:B3:D5:F2:F0:01", "74:1A:E0:90:00:02", "f4:f2:6d:aa:bb:cc",
        "12:34:56:78:9a:bc", "ac-39-3d-00-00-01", "00:50:C2:7D:50:03", "de:ad:be:ef:00:00",
    };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.vendor(bssids[i++ % bssids.size()]));
    }
}
BENCHMARK(BM_RegistryLookup);

}  // namespace
}  // namespace orvanescope
