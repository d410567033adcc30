/*
 * Picks, from decoded kernel replies, what a Wi-Fi pass reads and reports, without doing any
 * socket work itself. The free functions hold no state: they rank station interfaces, turn a
 * trigger's error number into an outcome, match a station to the associated entry and recognise
 * the event that ends a scan. SightingLog carries state from pass to pass: select() groups a dump
 * by BSSID, dates each entry through heard(), picks one per group and compares it with what it
 * reported before. The clock readings must therefore come from the same pass as the dump.
 */
#include "platform/linux/Nl80211Selection.hpp"

#include <linux/nl80211.h>

#include <algorithm>
#include <cerrno>
#include <tuple>

#include "platform/linux/Nl80211Conversions.hpp"

namespace orvanescope::nl80211 {
namespace {

// An age in milliseconds is counted in jiffies, both at the sighting and at
// the dump: it may be off by one jiffy, which is at most 10 ms.
constexpr std::int64_t jiffy = 10'000'000;  // ns

bool isAssociated(const InterfaceReply& interface) { return interface.ssid && !interface.ssid->empty(); }
bool isAssociated(const ScanEntry& entry) { return entry.status == std::uint32_t{NL80211_BSS_STATUS_ASSOCIATED}; }
bool hasName(const ScanEntry& entry) { return ssidFromElements(entry.elements).ssidData.has_value(); }

}  // namespace

StationChoice chooseStationInterface(const std::vector<InterfaceReply>& interfaces,
                                     const std::function<bool(const InterfaceReply&)>& isUp,
                                     const std::function<bool(const InterfaceReply&)>& radioIsOff,
                                     std::optional<std::uint32_t> previousIndex) {
    StationChoice choice;
    const InterfaceReply* best = nullptr;
    // Compared left to right: readiness (2 associated, 1 up, 0 neither), then being last time's
    // interface, then the negated index. Between two idle interfaces with indexes 3 and 5, -3
    // beats -5, so 3 wins.
    std::tuple<int, bool, std::int64_t> bestKey{};
    for (const auto& interface : interfaces) {
        if (interface.type != NL80211_IFTYPE_STATION) continue;
        if (radioIsOff(interface)) {
            // Provisional: the flag reaches the caller when no usable interface turns up, since
            // the final return sets it back to false.
            choice.radioOff = true;
            continue;
        }
        const int readiness = isAssociated(interface) ? 2 : isUp(interface) ? 1 : 0;
        const std::tuple<int, bool, std::int64_t> key{readiness, interface.index == previousIndex,
                                                      -std::int64_t{interface.index}};
        if (!best || key > bestKey) {
            best = &interface;
            bestKey = key;
        }
    }
    if (!best) return choice;
    return {*best, false};
}

WiFiInterface::ScanTrigger scanTriggerOutcome(int error, const std::function<bool()>& askSystem,
                                              const std::function<bool()>& interfaceIsUp) {
    // Errors arrive negative, so -ENETDOWN is matched as ENETDOWN, and a scanFailed outcome
    // carries the positive number.
    switch (-error) {
    case 0:
    case EBUSY: return {};
    case EPERM:
    case EACCES:
        // Checked before askSystem, so that no request goes out for an interface that is down.
        // Either callback may be empty and is then skipped.
        if (interfaceIsUp && !interfaceIsUp()) return {LiveScanStatus::interfaceDown};
        if (askSystem && askSystem()) return {};
        return {LiveScanStatus::scansNotPermitted};
    case ENETDOWN: return {LiveScanStatus::interfaceDown};
    case ERFKILL: return {LiveScanStatus::radioOff};
    default: return {LiveScanStatus::scanFailed, -error};
    }
}

std::optional<StationReply> chooseStation(const std::vector<StationReply>& stations, const ScanEntry& associated) {
    // The order matters: a match on the BSSID wins over one on the multi-link address, wherever
    // the stations stand in the list.
    for (const std::optional<MacAddress>& address : {std::optional<MacAddress>(associated.bssid), associated.mldAddress}) {
        if (!address) continue;
        const auto found = std::find_if(stations.begin(), stations.end(),
                                        [&](const StationReply& station) { return station.address == address; });
        if (found != stations.end()) return *found;
    }
    // With two or more stations and no match there is no telling which is the link, so the answer
    // is none.
    if (stations.size() == 1) return stations.front();
    return std::nullopt;
}

bool endsScanOf(std::uint8_t command, netlink::Bytes attributes, std::uint32_t interfaceIndex,
                std::optional<std::uint32_t> wiphy) {
    if (command != NL80211_CMD_NEW_SCAN_RESULTS && command != NL80211_CMD_SCAN_ABORTED) return false;
    const auto table = netlink::AttributeTable::parse(attributes, static_cast<std::uint16_t>(NL80211_ATTR_MAX));
    if (!table) return false;
    // With a known radio the interface index is not looked at, so a scan run by a sibling
    // interface counts too.
    if (wiphy) return table->u32(NL80211_ATTR_WIPHY) == wiphy;
    return table->u32(NL80211_ATTR_IFINDEX) == interfaceIndex;
}

std::optional<PlatformNetwork> toPlatformNetwork(const Sighting& sighting, const std::vector<SurveyEntry>& surveys) {
    std::optional<netlink::Bytes> knownName;
    if (!sighting.knownName.empty()) knownName = sighting.knownName;
    auto network = toPlatformNetwork(sighting.entry, surveys, knownName);
    // Set after the conversion, which would otherwise leave the entry's own signal in place.
    if (network && sighting.liveSignal) network->rssi = *sighting.liveSignal;
    return network;
}

std::optional<SightingLog::Heard> SightingLog::heard(const ScanEntry& entry, PassClock clock) {
    std::optional<Heard> heard;
    if (entry.lastSeenBoottime) {
        // Stamps from beyond any real uptime are clamped, so the arithmetic stays in range.
        const auto at = static_cast<std::int64_t>(std::min<std::uint64_t>(*entry.lastSeenBoottime, INT64_MAX / 4));
        heard = Heard{at, at};
    }
    if (entry.seenMsAgo) {
        // The kernel counted the age at some moment of the dump.
        const std::int64_t age = std::int64_t{*entry.seenMsAgo} * 1'000'000;
        // Widened by a jiffy at both ends. An age of 500 ms in a dump read from 100.000 s to
        // 100.020 s gives 99.490 s to 99.530 s.
        const Heard byAge{clock.dumpStarted - age - jiffy, clock.dumped - age + jiffy};
        if (!heard) heard = byAge;
        else heard = Heard{std::max(heard->earliest, byAge.earliest), std::max(heard->latest, byAge.latest)};
    }
    return heard;
}

std::vector<Sighting> SightingLog::select(std::uint32_t interfaceIndex, const std::vector<ScanEntry>& dump,
                                          PassClock clock, std::optional<int> linkSignal) {
    // Sightings reported for one interface must not hold back those of another.
    if (interfaceIndex_ != interfaceIndex) reported_.clear();
    interfaceIndex_ = interfaceIndex;
    const std::int64_t oldest = clock.passStart - static_cast<std::int64_t>(maximumAge_.count());

    // The entries of each BSSID, BSSIDs in the order of their first entry.
    struct Candidate {
        // Points into the caller's dump, which outlives the candidates.
        const ScanEntry* entry;
        std::optional<Heard> heard;
        bool associated;
        bool named;
        // The preference among the entries of one BSSID; an entry of unknown age counts as heard at the dump.
        std::tuple<bool, std::int64_t, bool> key() const {
            return {associated, heard ? heard->latest : INT64_MAX, named};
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
        // Best first; entries with equal keys keep the order of the dump.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.key() > b.key(); });
        const auto live = [&](const Candidate& c) { return c.associated && linkSignal.has_value(); };
        // A live associated entry passes however old its stamps are, and so does one without
        // stamps. Otherwise the search moves on to the next entry that is fresh enough.
        const auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            return live(c) || !c.heard || c.heard->latest >= oldest;
        });
        if (chosen == candidates.end()) continue;  // nothing of it heard within the maximum age

        // Sorted as they are, the chosen entry was heard last of the fresh ones, unless it is the associated one.
        const auto previous = reported_.find(bssid);
        // If the last report ended at 99.530 s and this span starts at 99.520 s, both may be the
        // same beacon, so it is held back. An entry without stamps cannot be compared and is
        // reported on each pass.
        if (!live(*chosen) && chosen->heard && previous != reported_.end() &&
            chosen->heard->earliest <= previous->second.latest)
            continue;  // not certainly heard again since
        if (chosen->heard) reported_[bssid] = *chosen->heard;

        Sighting sighting{*chosen->entry, {}, live(*chosen) ? linkSignal : std::nullopt};
        if (!chosen->named) {
            // Searches the whole group, stale entries included; the sort makes the best-ranked
            // named entry win.
            const auto named = std::find_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.named; });
            if (named != candidates.end()) sighting.knownName = *ssidFromElements(named->entry->elements).ssidData;
        }
        sightings.push_back(std::move(sighting));
    }

    // Keeps the log from growing with each BSSID met along the way.
    std::erase_if(reported_, [&](const auto& item) { return item.second.latest < oldest; });
    return sightings;
}

}  // namespace orvanescope::nl80211
