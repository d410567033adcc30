#include <linux/nl80211.h>

#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        std::vector<InterfaceReply> replies;
        for (const auto& i : c.interfaces) replies.push_back(interfaceReply(i));
        const auto isUp = [&](const InterfaceReply& i) {
            return std::find(c.up.begin(), c.up.end(), i.index) != c.up.end();
        };
        const auto chosen = chooseStationInterface(replies, isUp, c.previous);
        ASSERT_EQ(chosen.has_value(), c.chosen.has_value()) << c.name;
        if (chosen) {
            EXPECT_EQ(chosen->index, *c.chosen) << c.name;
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

PassClock at(double start, double dumped) {
    return {static_cast<std::int64_t>(start * second), static_cast<std::int64_t>(dumped * second)};
}

// "bssid:ssid@MHz" per reported access point, the name as the pass gets it.
std::vector<std::string> reported(const std::vector<Sighting>& sightings) {
    std::vector<std::string> out;
    for (const auto& s : sightings) {
        std::optional<netlink::Bytes> name;
        if (!s.knownName.empty()) name = s.knownName;
        const auto network = toPlatformNetwork(s.entry, {}, name);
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

TEST(Nl80211SelectionTest, EntriesOfOneBssidBecomeOneAccessPoint) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        Texts expected;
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
        {"associated though old (the kernel refreshes it only on a change)", {{3, "home", 5180, 60.0, true}},
         {"3:home@5180"}},
        {"order of first listing", {{2, "b", 2437, 99.0}, {1, "a", 2412, 99.0}, {2, "b", 2437, 99.2}},
         {"2:b@2437", "1:a@2412"}},
    };
    for (const auto& c : cases) {
        SightingLog log(12s);
        EXPECT_EQ(reported(log.select(4, dump(c.entries), at(100, 100.5))), c.expected) << c.name;
    }

    // The associated access point is reported by every pass, the others once.
    SightingLog log(12s);
    const auto entries = dump({{3, "home", 5180, 99.0, true}, {1, "a", 2412, 99.0}});
    EXPECT_EQ(log.select(4, entries, at(100, 100.5)).size(), 2u);
    EXPECT_EQ(reported(log.select(4, entries, at(102.5, 103))), (Texts{"3:home@5180"}));
}

TEST(Nl80211SelectionTest, AssociatedEntryOfTheScan) {
    auto scan = dump({{1, "a"}, {2, "b", 2412, std::nullopt, true}});
    EXPECT_EQ(associatedEntry(scan)->bssid[5], 2);
    scan[1].status = NL80211_BSS_STATUS_AUTHENTICATED;
    EXPECT_FALSE(associatedEntry(scan));
}

}  // namespace
}  // namespace orvanescope
