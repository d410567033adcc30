#include "core/wifi/Merge.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/base/Ascii.hpp"
#include "core/wifi/ScanPlaceholders.hpp"

namespace orvanescope {
namespace {

// Appends `sample` and keeps the newest `maxHistory` samples. The oldest go first, so a full history never
// grows past its capacity and is not reallocated on every pass.
void appendKeepingNewest(std::vector<SignalSample>& history, const SignalSample& sample, std::size_t maxHistory) {
    if (maxHistory == 0) {
        history.clear();
        return;
    }
    if (history.size() >= maxHistory)
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(history.size() - maxHistory + 1));
    history.push_back(sample);
}

bool isPlaceholderBSSID(std::string_view bssid) {
    return bssid.starts_with(ScanPlaceholders::redactedBSSIDPrefix) ||
           bssid.starts_with(ScanPlaceholders::unknownBSSIDPrefix);
}

}  // namespace

std::vector<WiFiAccessPoint> mergeAccessPoints(std::vector<WiFiAccessPoint> existing,
                                               std::vector<WiFiAccessPoint> scanned, TimePoint now,
                                               std::chrono::duration<double> graceInterval, std::size_t maxHistory) {
    constexpr std::size_t none = static_cast<std::size_t>(-1);

    // Keyed by views of the records' own BSSIDs, compared without letter case, so no key is copied. The
    // existing records keep their BSSIDs until the index is no longer used; the seen keys view the result's
    // records, which stay in place because the result never grows past its reserve.
    using Index = std::unordered_map<std::string_view, std::size_t, AsciiCaseInsensitiveHash, AsciiCaseInsensitiveEqual>;
    using KeySet = std::unordered_set<std::string_view, AsciiCaseInsensitiveHash, AsciiCaseInsensitiveEqual>;
    Index existingIndex;
    existingIndex.reserve(existing.size());
    for (std::size_t i = 0; i < existing.size(); ++i) existingIndex.insert_or_assign(existing[i].bssid, i);
    // Which result record took over an existing record's history, so that a second scanned record with the
    // same key (the scan pass never makes one, but the merge does not rely on that) still gets that history
    // instead of the moved-from remains.
    std::vector<std::size_t> takenOverBy(existing.size(), none);

    std::vector<WiFiAccessPoint> result;
    result.reserve(scanned.size() + existing.size());
    KeySet seen;
    seen.reserve(scanned.size());

    for (std::size_t s = 0; s < scanned.size(); ++s) {
        WiFiAccessPoint& record = scanned[s];
        const auto match = existingIndex.find(record.bssid);
        if (match == existingIndex.end()) {
            if (record.history.empty()) record.history.push_back(SignalSample::make(now, record.signal, record.noise));
            result.push_back(std::move(record));
            seen.insert(result.back().bssid);
            continue;
        }

        const std::size_t e = match->second;
        if (takenOverBy[e] == none) {
            record.history = std::move(existing[e].history);
            takenOverBy[e] = result.size();
        } else {
            // The earlier taker holds the old history with its own new sample last.
            record.history = result[takenOverBy[e]].history;
            if (!record.history.empty()) record.history.pop_back();
        }
        appendKeepingNewest(record.history, SignalSample::make(now, record.signal, record.noise), maxHistory);
        record.annotations = existing[e].annotations;
        result.push_back(std::move(record));
        seen.insert(result.back().bssid);
    }

    for (std::size_t e = 0; e < existing.size(); ++e) {
        WiFiAccessPoint& previous = existing[e];
        if (seen.contains(previous.bssid) || isPlaceholderBSSID(previous.bssid) || previous.history.empty()) continue;
        const std::chrono::duration<double> age = now - previous.history.back().timestamp;
        if (age > graceInterval) continue;
        previous.isCurrentNetwork = false;
        result.push_back(std::move(previous));
    }
    return result;
}

}  // namespace orvanescope
