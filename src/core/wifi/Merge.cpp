#include "core/wifi/Merge.hpp"

#include <string_view>
#include <utility>

#include "core/base/AsciiKeyIndex.hpp"
#include "core/wifi/ScanPlaceholders.hpp"

namespace orvanescope {
namespace {

bool isPlaceholderBSSID(std::string_view bssid) {
    return bssid.starts_with(ScanPlaceholders::redactedBSSIDPrefix) ||
           bssid.starts_with(ScanPlaceholders::unknownBSSIDPrefix);
}

}  // namespace

std::vector<WiFiAccessPoint> mergeAccessPoints(std::vector<WiFiAccessPoint> existing,
                                               std::vector<WiFiAccessPoint> scanned, TimePoint now,
                                               std::chrono::duration<double> graceInterval, std::size_t maxHistory) {
    MergeRemains remains;
    return mergeAccessPoints(std::move(existing), std::move(scanned), now, graceInterval, maxHistory, remains);
}

std::vector<WiFiAccessPoint> mergeAccessPoints(std::vector<WiFiAccessPoint> existing,
                                               std::vector<WiFiAccessPoint> scanned, TimePoint now,
                                               std::chrono::duration<double> graceInterval, std::size_t maxHistory,
                                               MergeRemains& remains) {
    constexpr std::size_t none = static_cast<std::size_t>(-1);

    // The existing records by BSSID, compared without letter case and read from the records, so no key is
    // copied; they keep their BSSIDs while the index is used. A later record with the same key takes the
    // key's slot over, so the last one wins.
    AsciiKeyIndex index(existing.size(), [&existing](std::size_t e) { return std::string_view(existing[e].bssid); });
    std::vector<std::size_t> slotOfExisting(existing.size());
    for (std::size_t e = 0; e < existing.size(); ++e) slotOfExisting[e] = index.insert(e);
    // Which keys this pass saw again: only those can hold back an existing record, since a scanned key that
    // no existing record has matches none of them.
    std::vector<bool> seen(index.slotCount(), false);
    // Which result record took over an existing record's history, so that a second scanned record with the
    // same key (the scan pass never makes one, but the merge does not rely on that) still gets that history
    // and annotation instead of the moved-from remains.
    std::vector<std::size_t> takenOverBy(existing.size(), none);

    std::vector<WiFiAccessPoint> result;
    result.reserve(scanned.size() + existing.size());

    for (std::size_t s = 0; s < scanned.size(); ++s) {
        WiFiAccessPoint& record = scanned[s];
        const std::size_t slot = index.slotOf(record.bssid);
        if (slot == index.none) {
            if (record.history.empty()) record.history.push_back(SignalSample::make(now, record.signal, record.noise));
            result.push_back(std::move(record));
            continue;
        }
        seen[slot] = true;

        const std::size_t e = index.position(slot);
        if (takenOverBy[e] == none) {
            // Moved, not swapped: freeing the scanned record's one-sample history here, while it is at hand,
            // measured cheaper than leaving it with the remains.
            record.history = std::move(existing[e].history);
            record.annotations = std::move(existing[e].annotations);
            takenOverBy[e] = result.size();
        } else {
            // The earlier taker holds the old history with its own new sample last.
            const WiFiAccessPoint& taker = result[takenOverBy[e]];
            record.history = taker.history;
            if (!record.history.empty()) record.history.pop_back();
            record.annotations = taker.annotations;
        }
        record.history.appendKeepingNewest(SignalSample::make(now, record.signal, record.noise), maxHistory);
        result.push_back(std::move(record));
    }

    for (std::size_t e = 0; e < existing.size(); ++e) {
        WiFiAccessPoint& previous = existing[e];
        if (seen[slotOfExisting[e]] || isPlaceholderBSSID(previous.bssid) || previous.history.empty()) continue;
        const std::chrono::duration<double> age = now - previous.history.back().timestamp;
        if (age > graceInterval) continue;
        previous.isCurrentNetwork = false;
        result.push_back(std::move(previous));
    }
    remains.existing = std::move(existing);
    remains.scanned = std::move(scanned);
    return result;
}

}  // namespace orvanescope
