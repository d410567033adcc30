/*
 * Times encoding, decoding, comparing and reporting on snapshots of 1000 access points. One
 * generator makes two synthetic floors, with shift 0 and shift 1, which are kept for the whole
 * process and shared by the benchmarks. Text to decode, date formatters and the diff to report on
 * are made before the loops, so they stay out of the timing.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/base/NumberText.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/snapshot/WiFiSnapshotDiff.hpp"

namespace orvanescope {
namespace {

// A dense floor of 1000 access points with the link fields and a handful of
// findings. `shift` moves signals and some channels, so that a diff of two
// floors sees every kind: a tenth of the rows exists only in one of them.
WiFiEnvironmentSnapshot floorSnapshot(int shift) {
    static const char* const bands[] = {"2.4 GHz", "5 GHz", "6 GHz"};
    WiFiEnvironmentSnapshot s;
    s.timestamp = TimePoint{std::chrono::seconds{1'772'373'909 + shift * 600}};
    s.interfaceName = "wlp2s0";
    s.scanCycles = 1200 + shift;
    s.associatedSSID = "Corp-Net 7";
    s.associatedBSSID = "a4:2b:8c:10:17:00";
    s.currentChannel = 36;
    s.currentBand = "5 GHz";
    s.currentWidth = "80 MHz";
    s.currentSignal = -52;
    s.currentTxRate = 866.7;
    s.currentStandard = "Wi-Fi 6 (802.11ax)";
    s.accessPoints.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        // Floor 0 holds n from 0 to 999 and floor 1 from 100 to 1099, so 900 rows occur in both.
        // Name, vendor and notes depend on n alone and therefore agree in those rows.
        const int n = i + shift * 100;  // each side has 100 rows the other lacks
        WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot row;
        row.ssid = n % 9 == 0 ? "Hidden Network" : "Corp-Net " + formatInt(n % 250);
        // The last part keeps addresses distinct where n % 90 repeats within a hundred: n = 0 ends
        // in 10:10:0, n = 90 in 10:10:6.
        row.bssid = "a4:2b:8c:" + formatInt(10 + n / 100) + ":" + formatInt(10 + n % 90) + ":" + formatInt(n % 7);
        if (shift % 2 == 1 && n % 2 == 0) row.bssid = "A4:2B:8C" + row.bssid.substr(8);  // matching ignores case
        row.vendor = n % 3 ? "Cisco Systems, Inc" : "Ubiquiti Inc";
        // Every fifth row moves one channel between the floors: n = 100 is on 101 in floor 0 and
        // on 102 in floor 1.
        row.channel = 1 + (n + (n % 5 == 0 ? shift : 0)) % 165;
        row.band = bands[n % 3];
        row.width = "80 MHz";
        // A shift of 1 lowers the signal by n % 4, so n = 103 goes from -43 to -46 and multiples
        // of 4 stay put. The modulo keeps values within -40 to -89 by wrapping: n = 149 jumps from
        // -89 to -40.
        row.signal = -40 - (n + shift * (n % 4)) % 50;
        row.noise = -95;
        row.snr = row.signal - row.noise;
        row.security = n % 11 ? "WPA2 (PSK)" : "Open";
        row.standard = "Wi-Fi 6 (802.11ax)";
        row.isAssociated = n == 7;
        row.notes = n % 50 == 0 ? "Ceiling mount, room " + formatInt(n) : "";
        s.accessPoints.push_back(std::move(row));
    }
    for (int k = 0; k < 6; ++k) {
        // Findings 1 to 5 occur in both floors but with the other level, as the level follows k
        // and the title k + shift; 0 and 6 occur in one floor only.
        s.issues.push_back({k % 2 ? "WARNING" : "INFO", "Finding " + formatInt(k + shift), "Explanation of the finding."});
    }
    return s;
}

const WiFiEnvironmentSnapshot& baseline() {
    static const WiFiEnvironmentSnapshot s = floorSnapshot(0);
    return s;
}

const WiFiEnvironmentSnapshot& comparison() {
    static const WiFiEnvironmentSnapshot s = floorSnapshot(1);
    return s;
}

void BM_SnapshotEncode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(baseline().exportJSON());
    state.counters["bytes"] = static_cast<double>(baseline().exportJSON().text->size());
}
BENCHMARK(BM_SnapshotEncode)->Unit(benchmark::kMillisecond);

void BM_SnapshotDecode(benchmark::State& state) {
    const std::string text = baseline().exportJSON().text.value();
    for (auto _ : state) benchmark::DoNotOptimize(WiFiEnvironmentSnapshot::decode(text));
}
BENCHMARK(BM_SnapshotDecode)->Unit(benchmark::kMillisecond);

void BM_SnapshotDiff(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WiFiSnapshotDiff(baseline(), comparison()));
}
BENCHMARK(BM_SnapshotDiff)->Unit(benchmark::kMillisecond);

void BM_SnapshotTextReport(benchmark::State& state) {
    const DateFormatter dates("en_US", "UTC");
    for (auto _ : state) benchmark::DoNotOptimize(baseline().exportText(dates));
}
BENCHMARK(BM_SnapshotTextReport)->Unit(benchmark::kMillisecond);

void BM_DiffMarkdownReport(benchmark::State& state) {
    const DateFormatter dates("en_US", "UTC");
    const WiFiSnapshotDiff diff(baseline(), comparison());
    for (auto _ : state) benchmark::DoNotOptimize(diff.exportMarkdownReport(dates, comparison().timestamp));
}
BENCHMARK(BM_DiffMarkdownReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanescope
