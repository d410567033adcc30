#include "platform/linux/Nl80211Selection.hpp"

#include <linux/nl80211.h>

#include <algorithm>
#include <tuple>

#include "platform/linux/Nl80211Conversions.hpp"

namespace orvanescope::nl80211 {
namespace {

// An age in whole milliseconds, counted from jiffies, moves by a few
// milliseconds between two dumps of an entry the kernel has not touched.
constexpr std::int64_t inexactTolerance = 50'000'000;  // ns

bool isAssociated(const InterfaceReply& interface) { return interface.ssid && !interface.ssid->empty(); }
bool isAssociated(const ScanEntry& entry) { return entry.status == std::uint32_t{NL80211_BSS_STATUS_ASSOCIATED}; }
bool hasName(const ScanEntry& entry) { return ssidFromElements(entry.elements).ssidData.has_value(); }

}  // namespace

std::optional<InterfaceReply> chooseStationInterface(const std::vector<InterfaceReply>& interfaces,
                                                     const std::function<bool(const InterfaceReply&)>& isUp,
                                                     std::optional<std::uint32_t> previousIndex) {
    const InterfaceReply* best = nullptr;
    std::tuple<int, bool, std::int64_t> bestKey{};
    for (const auto& interface : interfaces) {
        if (interface.type != NL80211_IFTYPE_STATION) continue;
        const int readiness = isAssociated(interface) ? 2 : isUp(interface) ? 1 : 0;
        const std::tuple<int, bool, std::int64_t> key{readiness, interface.index == previousIndex,
                                                      -std::int64_t{interface.index}};
        if (!best || key > bestKey) {
            best = &interface;
            bestKey = key;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

std::optional<StationReply> chooseStation(const std::vector<StationReply>& stations, const ScanEntry& associated) {
    for (const std::optional<MacAddress>& address : {std::optional<MacAddress>(associated.bssid), associated.mldAddress}) {
        if (!address) continue;
        const auto found = std::find_if(stations.begin(), stations.end(),
                                        [&](const StationReply& station) { return station.address == address; });
        if (found != stations.end()) return *found;
    }
    if (stations.size() == 1) return stations.front();
    return std::nullopt;
}

std::optional<SightingLog::Heard> SightingLog::heard(const ScanEntry& entry, PassClock clock) {
    if (entry.lastSeenBoottime) {
        // Stamps from beyond any real uptime are clamped, so the arithmetic stays in range.
        const auto at = static_cast<std::int64_t>(std::min<std::uint64_t>(*entry.lastSeenBoottime, INT64_MAX / 2));
        return Heard{at, true};
    }
    if (entry.seenMsAgo) return Heard{clock.dumped - std::int64_t{*entry.seenMsAgo} * 1'000'000, false};
    return std::nullopt;
}

std::vector<Sighting> SightingLog::select(std::uint32_t interfaceIndex, const std::vector<ScanEntry>& dump,
                                          PassClock clock) {
    if (interfaceIndex_ != interfaceIndex) reported_.clear();
    interfaceIndex_ = interfaceIndex;
    const std::int64_t oldest = clock.passStart - static_cast<std::int64_t>(maximumAge_.count());

    // The entries of each BSSID, BSSIDs in the order of their first entry.
    struct Candidate {
        const ScanEntry* entry;
        std::optional<Heard> heard;
        bool associated;
        bool named;
        // The preference among the entries of one BSSID; an entry of unknown age counts as heard at the dump.
        std::tuple<bool, std::int64_t, bool> key() const {
            return {associated, heard ? heard->at : INT64_MAX, named};
        }
    };
    std::vector<MacAddress> order;
    std::map<MacAddress, std::vector<Candidate>> groups;
    for (const auto& entry : dump) {
        auto [group, inserted] = groups.try_emplace(entry.bssid);
        if (inserted) order.push_back(entry.bssid);
        group->second.push_back({&entry, heard(entry, clock), isAssociated(entry), hasName(entry)});
    }

    std::vector<Sighting> sightings;
    for (const auto& bssid : order) {
        auto& candidates = groups[bssid];
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.key() > b.key(); });
        const auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            return c.associated || !c.heard || c.heard->at >= oldest;
        });
        if (chosen == candidates.end()) continue;  // nothing of it heard within the maximum age

        // Sorted as they are, the chosen entry was heard last of the fresh ones, unless it is the associated one.
        const auto previous = reported_.find(bssid);
        if (!chosen->associated && chosen->heard && previous != reported_.end()) {
            const bool exact = chosen->heard->exact && previous->second.exact;
            if (chosen->heard->at <= previous->second.at + (exact ? 0 : inexactTolerance)) continue;
        }
        if (chosen->heard) reported_[bssid] = *chosen->heard;

        Sighting sighting{*chosen->entry, {}};
        if (!chosen->named) {
            const auto named = std::find_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.named; });
            if (named != candidates.end()) sighting.knownName = *ssidFromElements(named->entry->elements).ssidData;
        }
        sightings.push_back(std::move(sighting));
    }

    std::erase_if(reported_, [&](const auto& item) { return item.second.at < oldest; });
    return sightings;
}

}  // namespace orvanescope::nl80211
