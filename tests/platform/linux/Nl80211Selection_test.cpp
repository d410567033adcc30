#include <linux/nl80211.h>

#include <gtest/gtest.h>

#include <cerrno>

#include <optional>
#include <string>
#include <vector>

#include "platform/linux/Nl80211Conversions.hpp"
#include "platform/linux/Nl80211Selection.hpp"
#include "platform/support/AttributeBuilder.hpp"

namespace orvanescope {
namespace {

using namespace nl80211;
using namespace std::chrono_literals;
using testing::AttributeBuilder;
using testing::ByteVector;
using testing::element;

constexpr std::int64_t second = 1'000'000'000;

struct Iface {
    std::uint32_t index;
    std::uint32_t type;
    std::string ssid;  // empty: not associated
};

InterfaceReply interfaceReply(const Iface& i) {
    AttributeBuilder message;
    message.u32(NL80211_ATTR_IFINDEX, i.index)
        .string(NL80211_ATTR_IFNAME, "wlan" + std::to_string(i.index))
        .u32(NL80211_ATTR_IFTYPE, i.type);
    if (!i.ssid.empty()) message.put(NL80211_ATTR_SSID, ByteVector(i.ssid.begin(), i.ssid.end()));
    return *decodeInterface(message.bytes());
}

TEST(Nl80211SelectionTest, InterfaceChoiceFollowsTheLinkNotTheListingOrder) {
    constexpr auto sta = NL80211_IFTYPE_STATION, ap = NL80211_IFTYPE_AP;
    struct Case {
        const char* name;
        std::vector<Iface> interfaces;  // in the kernel's order, newest first
        std::vector<std::uint32_t> up;
        std::optional<std::uint32_t> previous;
        std::optional<std::uint32_t> chosen;
        std::vector<std::uint32_t> radioOff = {};  // interfaces whose radio is switched off
        bool reportsRadioOff = false;
    };
    const Case cases[] = {
        {"a newer station that is down", {{5, sta, ""}, {4, sta, "home"}}, {4}, std::nullopt, 4},
        {"a newer station up but idle", {{5, sta, ""}, {4, sta, "home"}}, {4, 5}, std::nullopt, 4},
        {"the link moved to the adapter", {{5, sta, "home"}, {4, sta, ""}}, {4, 5}, 4, 5},
        {"none associated: the one up", {{5, sta, ""}, {4, sta, ""}}, {5}, std::nullopt, 5},
        {"none up: the oldest", {{7, sta, ""}, {3, sta, ""}}, {}, std::nullopt, 3},
        {"equals: the one read last time", {{7, sta, ""}, {3, sta, ""}}, {3, 7}, 7, 7},
        {"equals and the last one gone: the oldest", {{7, sta, "a"}, {3, sta, "b"}}, {3, 7}, 9, 3},
        {"access points never", {{1, ap, "e2e"}, {2, sta, ""}}, {1}, std::nullopt, 2},
        {"no station at all", {{1, ap, "e2e"}}, {1}, std::nullopt, std::nullopt},
        {"nothing", {}, {}, std::nullopt, std::nullopt},
        {"a radio switched off: the station on the other", {{5, sta, ""}, {4, sta, ""}}, {}, 5, 4, {5}},
        {"every radio switched off", {{5, sta, ""}, {4, sta, ""}}, {}, 4, std::nullopt, {4, 5}, true},
        {"an access point's radio off is no station's", {{1, ap, "e2e"}}, {1}, std::nullopt, std::nullopt, {1}},
    };
    for (const auto& c : cases) {
        std::vector<InterfaceReply> replies;
        for (const auto& i : c.interfaces) replies.push_back(interfaceReply(i));
        const auto isUp = [&](const InterfaceReply& i) {
            return std::find(c.up.begin(), c.up.end(), i.index) != c.up.end();
        };
        const auto radioIsOff = [&](const InterfaceReply& i) {
            return std::find(c.radioOff.begin(), c.radioOff.end(), i.index) != c.radioOff.end();
        };
        const auto choice = chooseStationInterface(replies, isUp, radioIsOff, c.previous);
        EXPECT_EQ(choice.radioOff, c.reportsRadioOff) << c.name;
        ASSERT_EQ(choice.interface.has_value(), c.chosen.has_value()) << c.name;
        if (choice.interface) {
            EXPECT_EQ(choice.interface->index, *c.chosen) << c.name;
        }
    }
}

const MacAddress linkBssid{0x02, 0, 0, 0, 0x02, 0};
const MacAddress mld{0x02, 0, 0, 0, 0x0A, 0};

StationReply stationListedAs(const MacAddress& address, double rate) {
    AttributeBuilder rateInfo;
    rateInfo.u32(NL80211_RATE_INFO_BITRATE32, static_cast<std::uint32_t>(rate * 10)).u8(NL80211_RATE_INFO_EHT_MCS, 9);
    AttributeBuilder info;
    info.nest(NL80211_STA_INFO_TX_BITRATE, rateInfo);
    AttributeBuilder message;
    message.u32(NL80211_ATTR_IFINDEX, 4).put(NL80211_ATTR_MAC, ByteVector(address.begin(), address.end()))
        .nest(NL80211_ATTR_STA_INFO, info);
    return *decodeStation(message.bytes());
}

TEST(Nl80211SelectionTest, StationOfTheLinkIsTheOneTheKernelLists) {
    ScanEntry link;
    link.bssid = linkBssid;
    const MacAddress other{0x02, 0, 0, 0, 0x07, 0};

    // A multi-link access point is listed under its own address, not the link's BSSID.
    link.mldAddress = mld;
    const auto multiLink = chooseStation({stationListedAs(other, 1), stationListedAs(mld, 2882)}, link);
    ASSERT_TRUE(multiLink);
    EXPECT_DOUBLE_EQ(*multiLink->txRateMbps, 2882.0);
    EXPECT_EQ(multiLink->txPhyMode, 7);

    EXPECT_DOUBLE_EQ(*chooseStation({stationListedAs(mld, 1), stationListedAs(linkBssid, 600)}, link)->txRateMbps, 600.0);
    // Without a multi-link address in the scan, the only station listed is the access point.
    link.mldAddress.reset();
    EXPECT_DOUBLE_EQ(*chooseStation({stationListedAs(mld, 2882)}, link)->txRateMbps, 2882.0);
    EXPECT_FALSE(chooseStation({stationListedAs(mld, 1), stationListedAs(other, 2)}, link));
    EXPECT_FALSE(chooseStation({}, link));
}

// One kernel scan entry, decoded from the attributes the kernel sends.
struct Entry {
    std::uint8_t bssid;  // last byte
    std::string ssid;    // empty: a hidden network's beacon
    std::uint32_t mhz = 2412;
    std::optional<double> seenAt = std::nullopt;  // s of boot time
    bool associated = false;
    std::optional<std::uint32_t> msAgo = std::nullopt;
};

ScanEntry scanEntry(const Entry& e) {
    AttributeBuilder bss;
    bss.put(NL80211_BSS_BSSID, {0x02, 0, 0, 0, 0x01, e.bssid})
        .u32(NL80211_BSS_FREQUENCY, e.mhz)
        .s32(NL80211_BSS_SIGNAL_MBM, -5000)
        .put(NL80211_BSS_INFORMATION_ELEMENTS, element(0, ByteVector(e.ssid.begin(), e.ssid.end())));
    if (e.seenAt) bss.value(NL80211_BSS_LAST_SEEN_BOOTTIME, static_cast<std::uint64_t>(*e.seenAt * second));
    if (e.msAgo) bss.u32(NL80211_BSS_SEEN_MS_AGO, *e.msAgo);
    if (e.associated) bss.u32(NL80211_BSS_STATUS, NL80211_BSS_STATUS_ASSOCIATED);
    return *decodeScanEntry(AttributeBuilder().u32(NL80211_ATTR_IFINDEX, 4).nest(NL80211_ATTR_BSS, bss).bytes());
}

std::vector<ScanEntry> dump(const std::vector<Entry>& entries) {
    std::vector<ScanEntry> out;
    for (const auto& e : entries) out.push_back(scanEntry(e));
    return out;
}

// A pass that began at `start` and dumped from `dumpStarted` to `dumped` (s of boot time).
PassClock at(double start, double dumped, std::optional<double> dumpStarted = std::nullopt) {
    return {static_cast<std::int64_t>(start * second), static_cast<std::int64_t>(dumpStarted.value_or(dumped) * second),
            static_cast<std::int64_t>(dumped * second)};
}

// "bssid:ssid@MHz" per reported access point, the name as the pass gets it.
std::vector<std::string> reported(const std::vector<Sighting>& sightings) {
    std::vector<std::string> out;
    for (const auto& s : sightings) {
        const auto network = toPlatformNetwork(s, {});
        out.push_back(std::to_string(s.entry.bssid[5]) + ":" + network->ssid.value_or("-") + "@" +
                      std::to_string(*s.entry.frequency));
    }
    return out;
}

using Texts = std::vector<std::string>;

TEST(Nl80211SelectionTest, AnEntryIsASightingOnce) {
    SightingLog log(12s);
    // Pass 1 at 100 s: every entry heard within 12 s is new; one from 87 s never shows.
    EXPECT_EQ(reported(log.select(4, dump({{1, "a", 2412, 99.0}, {2, "b", 2437, 95.0}, {3, "old", 2462, 87.9}}), at(100, 100.5))),
              (Texts{"1:a@2412", "2:b@2437"}));
    // Pass 2: 1 heard again, 2 not (switched off), 3 heard again.
    EXPECT_EQ(reported(log.select(4, dump({{1, "a", 2412, 102.0}, {2, "b", 2437, 95.0}, {3, "old", 2462, 101.0}}),
                                  at(102.5, 103))),
              (Texts{"1:a@2412", "3:old@2462"}));
    // Pass 3: nothing new; 2 is older than 12 s now and stays away whatever the log says.
    EXPECT_TRUE(log.select(4, dump({{1, "a", 2412, 102.0}, {2, "b", 2437, 95.0}}), at(107.5, 108)).empty());
    // Another interface has a cache of its own: the log starts afresh.
    EXPECT_EQ(reported(log.select(5, dump({{1, "a", 2412, 102.0}}), at(108, 108.5))), (Texts{"1:a@2412"}));
}

TEST(Nl80211SelectionTest, OldKernelsGiveAnAgeInMilliseconds) {
    SightingLog log(12s);
    EXPECT_EQ(log.select(4, dump({{1, "a", 2412, std::nullopt, false, 400}}), at(100, 100.5)).size(), 1u);
    // Untouched, its age grew with the clock (give or take the jiffies): not new.
    EXPECT_TRUE(log.select(4, dump({{1, "a", 2412, std::nullopt, false, 2904}}), at(102.5, 103.0)).empty());
    EXPECT_EQ(log.select(4, dump({{1, "a", 2412, std::nullopt, false, 100}}), at(105, 105.5)).size(), 1u);
    EXPECT_TRUE(log.select(4, dump({{1, "a", 2412, std::nullopt, false, 13'000}}), at(120, 120.5)).empty());
    // Without any time the kernel gives, every dump is a sighting, as it always was.
    EXPECT_EQ(log.select(4, dump({{2, "b"}}), at(121, 121.5)).size(), 1u);
    EXPECT_EQ(log.select(4, dump({{2, "b"}}), at(122, 122.5)).size(), 1u);
}

TEST(Nl80211SelectionTest, AnEntryWasHeardAtTheLaterOfItsStamps) {
    // The kernel refreshes an entry's age without its boot time (on the station's channel, after a scan),
    // and could do the reverse: each stamp is a lower bound of the last hearing.
    struct Case {
        const char* name;
        std::optional<double> seenAt;        // s of boot time
        std::optional<std::uint32_t> msAgo;  // at a dump at 100 s
        bool reported;
    };
    const Case cases[] = {
        {"boot time of the first sighting, age fresh", 80.0, 860, true},
        {"boot time fresh, age stale", 99.0, 20'000, true},
        {"both stale", 80.0, 12'600, false},
        {"age alone, fresh", std::nullopt, 11'900, true},
        {"age alone, stale", std::nullopt, 12'600, false},
        {"boot time alone, stale", 87.5, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SightingLog log(12s);
        const auto sightings = log.select(4, dump({{1, "a", 2412, c.seenAt, false, c.msAgo}}), at(100, 100));
        EXPECT_EQ(sightings.size(), c.reported ? 1u : 0u) << c.name;
    }
}

TEST(Nl80211SelectionTest, AnUntouchedEntryIsNoNewSightingHoweverLongADumpTakes) {
    // Heard at 99.6 s; the kernel counts its age at whichever moment of a dump it reaches the entry.
    for (const std::optional<double> bootTime : {std::optional<double>(), std::optional<double>(80.0)}) {
        SightingLog log(12s);
        // A quick dump, the entry reached at its start.
        EXPECT_EQ(log.select(4, dump({{1, "a", 2412, bootTime, false, 400}}), at(100, 100.01, 100)).size(), 1u);
        // Untouched: a dump 100 ms long reaches it at its start, or a slow one of 2 s at its end.
        EXPECT_TRUE(log.select(4, dump({{1, "a", 2412, bootTime, false, 2900}}), at(102.5, 102.6, 102.5)).empty());
        EXPECT_TRUE(log.select(4, dump({{1, "a", 2412, bootTime, false, 7400}}), at(105, 107, 105)).empty());
        // Heard again at 109.9 s: a sighting however the dump went.
        EXPECT_EQ(log.select(4, dump({{1, "a", 2412, bootTime, false, 100}}), at(110, 110.5, 110)).size(), 1u)
            << bootTime.has_value();
    }
}

TEST(Nl80211SelectionTest, TheJoinedNetworkTakesTheStationsLiveSignal) {
    // The station's own entry, first heard at 40 s and refreshed by no scan since; the station reads it live.
    const auto entries = dump({{3, "home", 5180, 40.0, true, 45'000}, {1, "a", 2412, 99.0}});
    AttributeBuilder info;
    info.value(NL80211_STA_INFO_SIGNAL, std::int8_t{-38}).value(NL80211_STA_INFO_SIGNAL_AVG, std::int8_t{-40});
    AttributeBuilder message;
    message.put(NL80211_ATTR_MAC, {0x02, 0, 0, 0, 0x01, 3}).nest(NL80211_ATTR_STA_INFO, info);
    const auto station = chooseStation({*decodeStation(message.bytes())}, entries[0]);
    const LinkState link = linkStateFrom(interfaceReply({4, NL80211_IFTYPE_STATION, "home"}), entries[0], station, {});
    ASSERT_EQ(link.stationSignal, -40);  // the kernel's average, not the last frame's
    EXPECT_EQ(link.rssi, -40);

    SightingLog log(12s);
    for (const double start : {100.0, 102.5}) {
        const auto sightings = log.select(4, entries, at(start, start + 0.5), link.stationSignal);
        ASSERT_FALSE(sightings.empty());
        const auto network = toPlatformNetwork(sightings.front(), {});
        EXPECT_EQ(*network->bssid, "02:00:00:00:01:03");
        EXPECT_EQ(network->rssi, -40) << "the scan entry said -50 dBm";
    }

    // No live reading (the station listed no signal): a stale entry gives no sample; a fresh one, its own.
    EXPECT_TRUE(log.select(4, entries, at(105, 105.5), std::nullopt).empty());
    const auto refreshed = log.select(4, dump({{3, "home", 5180, 40.0, true, 200}}), at(107.5, 108), std::nullopt);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(toPlatformNetwork(refreshed.front(), {})->rssi, -50);
}

TEST(Nl80211SelectionTest, AScanEndsForEveryInterfaceOfItsRadio) {
    struct Case {
        const char* name;
        std::uint8_t command;
        std::uint32_t wiphy, interfaceIndex;
        bool ends;
    };
    const Case cases[] = {
        {"results on the interface itself", NL80211_CMD_NEW_SCAN_RESULTS, 1, 4, true},
        {"results of another interface of the radio", NL80211_CMD_NEW_SCAN_RESULTS, 1, 9, true},
        {"aborted on another interface of the radio", NL80211_CMD_SCAN_ABORTED, 1, 9, true},
        {"results of another radio", NL80211_CMD_NEW_SCAN_RESULTS, 2, 4, false},
        {"a scan starting", NL80211_CMD_TRIGGER_SCAN, 1, 4, false},
    };
    for (const auto& c : cases) {
        const auto event = AttributeBuilder().u32(NL80211_ATTR_WIPHY, c.wiphy).u32(NL80211_ATTR_IFINDEX, c.interfaceIndex);
        EXPECT_EQ(endsScanOf(c.command, event.bytes(), 4, 1), c.ends) << c.name;
    }
    // Without the radio's index, the interface's own events.
    const auto other = AttributeBuilder().u32(NL80211_ATTR_WIPHY, 1).u32(NL80211_ATTR_IFINDEX, 9);
    EXPECT_FALSE(endsScanOf(NL80211_CMD_NEW_SCAN_RESULTS, other.bytes(), 4, std::nullopt));
    EXPECT_TRUE(endsScanOf(NL80211_CMD_NEW_SCAN_RESULTS, other.bytes(), 9, std::nullopt));
}

TEST(Nl80211SelectionTest, EntriesOfOneBssidBecomeOneAccessPoint) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        Texts expected;
        std::optional<int> linkSignal = std::nullopt;  // the station's live reading of the associated one
    };
    const Case cases[] = {
        {"moved channel: the entry heard last", {{1, "a", 2412, 99.0}, {1, "a", 2437, 99.5}, {2, "b", 2462, 99.0}},
         {"1:a@2437", "2:b@2462"}},
        {"joined hidden network: the associated entry keeps its name",
         {{1, "", 2412, 99.5}, {1, "secret", 2412, 95.0, true}}, {"1:secret@2412"}},
        {"hidden beacon heard last: the name of the other entry", {{1, "", 2412, 99.5}, {1, "secret", 2412, 80.0}},
         {"1:secret@2412"}},
        {"heard together: the one with the name", {{1, "", 2412, 99.0}, {1, "secret", 2412, 99.0}}, {"1:secret@2412"}},
        {"hidden and never named", {{1, "", 2412, 99.0}}, {"1:-@2412"}},
        {"associated and read live, though its entry is old", {{3, "home", 5180, 60.0, true}}, {"3:home@5180"}, -45},
        {"order of first listing", {{2, "b", 2437, 99.0}, {1, "a", 2412, 99.0}, {2, "b", 2437, 99.2}},
         {"2:b@2437", "1:a@2412"}},
    };
    for (const auto& c : cases) {
        SightingLog log(12s);
        EXPECT_EQ(reported(log.select(4, dump(c.entries), at(100, 100.5), c.linkSignal)), c.expected) << c.name;
    }

    // The associated access point is reported by every pass that reads it live, the others once.
    SightingLog log(12s);
    const auto entries = dump({{3, "home", 5180, 99.0, true}, {1, "a", 2412, 99.0}});
    EXPECT_EQ(log.select(4, entries, at(100, 100.5), -45).size(), 2u);
    EXPECT_EQ(reported(log.select(4, entries, at(102.5, 103), -45)), (Texts{"3:home@5180"}));
}

TEST(Nl80211SelectionTest, AssociatedEntryOfTheScan) {
    auto scan = dump({{1, "a"}, {2, "b", 2412, std::nullopt, true}});
    EXPECT_EQ(associatedEntry(scan)->bssid[5], 2);
    scan[1].status = NL80211_BSS_STATUS_AUTHENTICATED;
    EXPECT_FALSE(associatedEntry(scan));
}

TEST(Nl80211ScanTrigger, SaysWhatTheKernelSaidAndAsksTheSystemOnlyForARefusalOfPermission) {
    using L = LiveScanStatus;
    struct Case {
        int error;            // the kernel's answer to the trigger
        bool systemTakes;     // what the system's scan service answers when asked
        L status;
        int reported;         // the error that comes with the status
        bool asked;
    };
    const Case cases[] = {
        {0, false, L::active, 0, false},
        {-EBUSY, false, L::active, 0, false},  // another interface of the radio is scanning
        {-EPERM, true, L::active, 0, true},
        {-EPERM, false, L::scansNotPermitted, 0, true},
        {-EACCES, false, L::scansNotPermitted, 0, true},
        // As root: the kernel's own words, and no request that would meet them too.
        {-ENETDOWN, true, L::interfaceDown, 0, false},
        {-ERFKILL, true, L::radioOff, 0, false},
        {-EOPNOTSUPP, true, L::scanFailed, EOPNOTSUPP, false},
        {-ENODEV, true, L::scanFailed, ENODEV, false},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const WiFiInterface::ScanTrigger outcome = scanTriggerOutcome(
            c.error,
            [&] {
                asked = true;
                return c.systemTakes;
            },
            [] { return true; });
        EXPECT_EQ(outcome.status, c.status) << c.error;
        EXPECT_EQ(outcome.error, c.reported) << c.error;
        EXPECT_EQ(asked, c.asked) << c.error;
    }
    // Without a system to ask, a refusal of permission stays one.
    EXPECT_EQ(scanTriggerOutcome(-EPERM, {}).status, L::scansNotPermitted);

    // A process without the permission hears EPERM before the kernel looks at the interface: on one
    // that is down it is told "Interface down" as root would be, and the system (which cannot scan a
    // down interface either) is not asked. Once the interface is up again, the refusal is one of permission.
    for (const int error : {-EPERM, -EACCES}) {
        bool asked = false;
        const auto ask = [&] {
            asked = true;
            return false;
        };
        EXPECT_EQ(scanTriggerOutcome(error, ask, [] { return false; }).status, L::interfaceDown) << error;
        EXPECT_FALSE(asked) << error;
        EXPECT_EQ(scanTriggerOutcome(error, ask, [] { return true; }).status, L::scansNotPermitted) << error;
        EXPECT_TRUE(asked) << error;
    }
}

}  // namespace
}  // namespace orvanescope
