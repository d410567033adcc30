#pragma once
// A survey of `count` access points as the scanner holds them: the records are
// made by the real scan pass from the shared survey environment (the beacon
// corpus's element bytes: names, vendors, colours, bands, widths and channels
// as a crowded site gives them), then given the 100-sample
// histories that 250 s of scans leave behind (2.5 s apart, ending now, a slow
// wander and the odd missed scan), and put in one window's view model.
//
// The painting benchmarks need only what the records are, not how long it took
// to gather them, so the histories are written directly rather than merged
// scan by scan.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../SurveyFixture.hpp"
#include "app/LocationPermissionService.hpp"
#include "app/OrvanescopeViewModel.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/state/Preferences.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "core/wifi/ScanPass.hpp"

namespace orvanescope::bench {

inline std::vector<WiFiAccessPoint> scannedSurvey(std::size_t count) {
    const InMemoryWiFiClient client(surveyEnvironment(count));
    const TimePoint now = Clock::now();
    std::vector<WiFiAccessPoint> records = runScanPass(client, true, now).accessPoints;

    constexpr int kSamples = 100;
    for (std::size_t n = 0; n < records.size(); ++n) {
        WiFiAccessPoint& ap = records[n];
        ap.history.clear();
        for (int i = 0; i < kSamples; ++i) {
            if ((i + static_cast<int>(n)) % 37 == 0) continue;  // a missed scan
            const auto age = std::chrono::milliseconds(2500LL * (kSamples - 1 - i));
            ap.history.push_back(
                SignalSample::make(now - age, ap.signal + (i * 7 + static_cast<int>(n)) % 9 - 4, ap.noise));
        }
    }
    return records;
}

struct ScannedBed {
    explicit ScannedBed(std::size_t count) : scanner{client, location, scannedSurvey(count), false} {}
    std::shared_ptr<InMemoryWiFiClient> client = std::make_shared<InMemoryWiFiClient>(InMemoryInterfaceState{});
    LocationPermissionService location{std::make_shared<InMemoryLocationAuthority>()};
    WiFiScannerService scanner;
    OrvanescopeViewModel vm{scanner, location, std::make_shared<InMemoryPreferenceStore>(), {"orvanescope"}};
};

// One bed per survey size, living for the process like a window's state.
inline ScannedBed& scannedBed(std::size_t count) {
    static std::map<std::size_t, ScannedBed*> beds;
    ScannedBed*& entry = beds[count];
    if (entry == nullptr) entry = new ScannedBed(count);
    return *entry;
}

}  // namespace orvanescope::bench
