/*
 * Times picking a colour for a network name and reading the summary values of a group of access
 * points, with the inputs built before each loop so that only the calls are measured.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/wifi/ColorAssignmentService.hpp"
#include "core/wifi/NetworkGroup.hpp"

namespace orvanescope {
namespace {

void BM_ColorAssignment(benchmark::State& state) {
    const std::string name = "Corporate-Guest-5G";
    for (auto _ : state) benchmark::DoNotOptimize(ColorAssignmentService::color(name));
}
BENCHMARK(BM_ColorAssignment);

// A group row reads every summary member on each render.
void BM_GroupSummary(benchmark::State& state) {
    std::vector<WiFiAccessPoint> members(static_cast<std::size_t>(state.range(0)));
    // Vendors alternate, an even split at both sizes, and channels cycle through eight values from
    // 36 to 64. Four members get 36, 40, 44 and 48; with 64 members each channel comes eight
    // times.
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i].bssid = "aa:bb:cc:00:00:" + std::to_string(i);
        members[i].channel = static_cast<int>(36 + 4 * (i % 8));
        members[i].mode = "802.11ax/ac/n/a";
        members[i].vendor = i % 2 ? "Cisco" : "Ubiquiti";
        members[i].utilization = static_cast<int>(i % 100);
    }
    const NetworkGroup group{"Net", "Net", members};
    for (auto _ : state) {
        benchmark::DoNotOptimize(group.displayChannels());
        benchmark::DoNotOptimize(group.displayModes());
        benchmark::DoNotOptimize(group.displayVendor());
        benchmark::DoNotOptimize(group.avgUtilization());
        benchmark::DoNotOptimize(group.generation());
    }
}
BENCHMARK(BM_GroupSummary)->Arg(4)->Arg(64);

}  // namespace
}  // namespace orvanescope
