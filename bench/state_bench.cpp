/*
 * Times what a window derives from the list of access points: filtering, grouping, sidebar counts
 * and the assessment of one selected record. Most benchmarks share one constant floor of 1000
 * heavy records, built once per process; those of larger lists take the records of a generated
 * survey instead. Filtering and grouping are measured in two forms, one giving positions into the
 * list and one giving records, and the last two benchmarks add up a whole round of derivations in
 * each form.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/base/NumberText.hpp"
#include "core/state/AccessPointFilter.hpp"
#include "core/state/NetworkGrouping.hpp"
#include "core/state/RFAssessment.hpp"
#include "core/state/Selection.hpp"
#include "core/state/SidebarCounts.hpp"
#include "SurveyFixture.hpp"

namespace orvanescope {
namespace {

// A dense office floor: 1000 access points under 250 names, each with a full
// 100-sample history and a dozen decoded elements, as the scanner holds them.
std::vector<WiFiAccessPoint> floorOf1000() {
    static const char* const modes[] = {"802.11ax/ac/n/a", "802.11ax/ac/n/a", "802.11b/g/n", "802.11ax", ""};
    static const int channels[] = {1, 6, 11, 36, 40, 44, 48, 100, 149, 153, 5, 37};
    std::vector<WiFiAccessPoint> list(1000);
    for (std::size_t i = 0; i < list.size(); ++i) {
        WiFiAccessPoint& ap = list[i];
        const int n = static_cast<int>(i);
        // Each address must be unique, since the assessment benchmarks look a record up by it.
        // Within a hundred, n % 90 repeats after 90 rows, and n % 7 then tells the two apart: n =
        // 0 gives 10:10:0, n = 90 gives 10:10:6.
        ap.bssid = "a4:2b:8c:" + formatInt(10 + n / 100) + ":" + formatInt(10 + n % 90) + ":" + formatInt(n % 7);
        // A name falls on four rows 250 apart, of which at most one is left without a name, so it
        // has three or four records: "Corp-Net 7" has rows 7, 257, 507 and 757, while "Corp-Net 0"
        // loses row 0 and keeps 250, 500 and 750.
        ap.ssid = (n % 9 == 0) ? std::string() : "Corp-Net " + formatInt(n % 250);
        ap.vendor = n % 3 ? "Cisco Systems, Inc" : "Ubiquiti Inc";
        ap.signal = -40 - n % 50;
        ap.noise = -95 + n % 5;
        ap.channel = channels[i % 12];
        // The channel test comes first, so the position in the table matters only above channel
        // 11. There it separates bands whose numbers lie side by side: 36 at position 3 is 5 GHz,
        // 37 at position 11 is 6 GHz.
        ap.band = ap.channel <= 11 ? WiFiBand::twoPointFour : (i % 12 >= 10 ? WiFiBand::six : WiFiBand::five);
        ap.mode = modes[i % 5];
        ap.security = n % 11 ? WiFiSecurity::wpa2Personal : WiFiSecurity::open;
        ap.utilization = n % 100;
        ap.stations = n % 20;
        // The samples of a record are all alike; their number is what counts here, as it makes a
        // record costly to copy. The whole list holds 100,000 samples and 12,000 elements.
        for (int s = 0; s < 100; ++s) ap.history.push_back(SignalSample::make(TimePoint{}, ap.signal, ap.noise));
        for (int e = 0; e < 12; ++e) ap.informationElements.push_back({e, 10, "Element", "Some decoded details"});
    }
    return list;
}

const std::vector<WiFiAccessPoint>& floor1000() {
    // Built on the first call and const from then on, so no benchmark can change the input of the
    // next.
    static const std::vector<WiFiAccessPoint> list = floorOf1000();
    return list;
}

void BM_FilterIndices(benchmark::State& state) {
    AccessPointFilter filter;
    // Argument 1 searches for "corp", written in another case than the "Corp-Net" that starts the
    // names of 888 of the 1000 records.
    filter.searchText = state.range(0) ? "corp" : "";
    for (auto _ : state) benchmark::DoNotOptimize(filterIndices(floor1000(), filter));
}
BENCHMARK(BM_FilterIndices)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GroupLayout(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(groupLayout(floor1000()));
}
BENCHMARK(BM_GroupLayout)->Unit(benchmark::kMicrosecond);

void BM_Filter(benchmark::State& state) {
    AccessPointFilter filter;
    // The same two searches as in BM_FilterIndices, so the difference between the two results is
    // the price of returning records instead of positions.
    filter.searchText = state.range(0) ? "corp" : "";
    for (auto _ : state) benchmark::DoNotOptimize(filterAccessPoints(floor1000(), filter));
}
BENCHMARK(BM_Filter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Groups(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(groupNetworks(floor1000(), {}));
}
BENCHMARK(BM_Groups)->Unit(benchmark::kMicrosecond);

// The groups of a survey, nearly one per access point.
void BM_GroupsOfSurvey(benchmark::State& state) {
    // Built before the loop, with a single sample per record to keep the copies light. Survey
    // networks 0, 1 and 2 are called Network-0, Network-0-5G and Network-0, so three neighbours
    // bring two names.
    const auto list = bench::surveyRecords(static_cast<std::size_t>(state.range(0)), 1, Clock::now());
    for (auto _ : state) benchmark::DoNotOptimize(groupNetworks(list, {}));
}
BENCHMARK(BM_GroupsOfSurvey)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SidebarCounts(benchmark::State& state) {
    const auto& order = LocalizedStandardOrder::userDefault();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sidebarNetworkNamesWithCounts(floor1000(), order));
        benchmark::DoNotOptimize(sidebarModesWithCounts(floor1000(), order));
        benchmark::DoNotOptimize(sidebarChannelsWithCounts(floor1000()));
    }
}
BENCHMARK(BM_SidebarCounts)->Unit(benchmark::kMicrosecond);

// The two text count lists of a survey (nearly every name distinct): `/0` collates every text afresh, `/1`
// as the window counts, with the keys of the previous count kept.
void BM_SidebarCountsOfSurvey(benchmark::State& state) {
    const auto list = bench::surveyRecords(static_cast<std::size_t>(state.range(0)), 1, Clock::now());
    const auto& order = LocalizedStandardOrder::userDefault();
    // The caches outlive the iterations: the first count fills them and the later ones, over the
    // same list, find their keys there. Declared inside the loop they would start empty each time
    // and `/1` would measure the same work as `/0`.
    SortKeyCache names(order);
    SortKeyCache modes(order);
    for (auto _ : state) {
        if (state.range(1) != 0) {
            benchmark::DoNotOptimize(sidebarNetworkNamesWithCounts(list, names));
            benchmark::DoNotOptimize(sidebarModesWithCounts(list, modes));
        } else {
            benchmark::DoNotOptimize(sidebarNetworkNamesWithCounts(list, order));
            benchmark::DoNotOptimize(sidebarModesWithCounts(list, order));
        }
    }
}
BENCHMARK(BM_SidebarCountsOfSurvey)->ArgsProduct({{1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_Assessment(benchmark::State& state) {
    const auto& list = floor1000();
    for (auto _ : state) {
        // The lookup is part of the timing. Its result is dereferenced unchecked, which relies on
        // the address being taken from the same list.
        const WiFiAccessPoint* ap = selectedAccessPoint(list, list[500].bssid);
        benchmark::DoNotOptimize(assessAccessPoint(*ap, list));
    }
}
BENCHMARK(BM_Assessment)->Unit(benchmark::kMicrosecond);

// Every derivation a window makes after one change of its inputs, as
// positions into the current list (no record copied).
void BM_AllDerivedLayouts(benchmark::State& state) {
    const auto& list = floor1000();
    const auto& order = LocalizedStandardOrder::userDefault();
    AccessPointFilter filter;
    filter.searchText = "corp";
    for (auto _ : state) {
        benchmark::DoNotOptimize(filterIndices(list, filter));
        // Grouping the whole list bounds grouping the filtered one.
        benchmark::DoNotOptimize(groupLayout(list));
        benchmark::DoNotOptimize(sidebarNetworkNamesWithCounts(list, order));
        benchmark::DoNotOptimize(sidebarModesWithCounts(list, order));
        benchmark::DoNotOptimize(sidebarChannelsWithCounts(list));
        benchmark::DoNotOptimize(assessAccessPoint(*selectedAccessPoint(list, list[500].bssid), list));
    }
}
BENCHMARK(BM_AllDerivedLayouts)->Unit(benchmark::kMicrosecond);

// The same with the filtered list and the groups built as records, each
// record copied with its 100-sample history and its elements.
void BM_AllDerived(benchmark::State& state) {
    const auto& list = floor1000();
    const auto& order = LocalizedStandardOrder::userDefault();
    AccessPointFilter filter;
    filter.searchText = "corp";
    for (auto _ : state) {
        // Unlike the layout benchmark, this one groups the filtered records, while the counts and
        // the assessment still read the full list. The filtered copy is freed at the end of each
        // iteration, inside the timing.
        const auto filtered = filterAccessPoints(list, filter);
        benchmark::DoNotOptimize(groupNetworks(filtered, {}));
        benchmark::DoNotOptimize(sidebarNetworkNamesWithCounts(list, order));
        benchmark::DoNotOptimize(sidebarModesWithCounts(list, order));
        benchmark::DoNotOptimize(sidebarChannelsWithCounts(list));
        benchmark::DoNotOptimize(assessAccessPoint(*selectedAccessPoint(list, list[500].bssid), list));
    }
}
BENCHMARK(BM_AllDerived)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanescope
