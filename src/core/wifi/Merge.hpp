#pragma once
// Folding one scan pass into the list the scanner already holds.

#include <chrono>
#include <cstddef>
#include <vector>

#include "core/base/Time.hpp"
#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

// Access points are matched by their BSSID, ignoring ASCII letter case (of two existing records with one key
// the later wins). Each scanned record takes over the matched record's history plus one new sample (stamped
// `now`, with the scanned signal and noise), cut to the newest `maxHistory` samples, and its annotations; an
// unmatched record keeps its own history, or gets the one new sample when it has none. Existing records not
// scanned again follow in their previous order with `isCurrentNetwork` cleared, as long as their last sample
// is at most `graceInterval` old; placeholder BSSIDs ("LOC-REDACTED...", "UNKNOWN-...") and records without
// history are never carried. Nothing is sorted.
//
// The lists are taken by value so histories move rather than copy: a pass costs O(records + their samples).
std::vector<WiFiAccessPoint> mergeAccessPoints(std::vector<WiFiAccessPoint> existing,
                                               std::vector<WiFiAccessPoint> scanned, TimePoint now,
                                               std::chrono::duration<double> graceInterval, std::size_t maxHistory);

// What a merge leaves of its two lists: the records that left and the remains of the ones taken over (their
// element lists and texts). Freeing them costs about as
// much as the merge itself, so a caller on a busy thread can have another thread free them.
struct MergeRemains {
    std::vector<WiFiAccessPoint> existing;
    std::vector<WiFiAccessPoint> scanned;
};

// As above, leaving the remains in `remains` instead of freeing them.
std::vector<WiFiAccessPoint> mergeAccessPoints(std::vector<WiFiAccessPoint> existing,
                                               std::vector<WiFiAccessPoint> scanned, TimePoint now,
                                               std::chrono::duration<double> graceInterval, std::size_t maxHistory,
                                               MergeRemains& remains);

}  // namespace orvanescope
