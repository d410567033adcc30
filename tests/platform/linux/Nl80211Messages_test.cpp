/*
 * Feeds hand-built nl80211 attribute streams to the decoders for scan entries, interfaces,
 * stations and surveys, with no kernel or socket involved. The nesting is built from the inside
 * out: inner attributes first, then a helper or the test wraps them in the outer message, whose
 * bytes go to the decoder. A message that lacks a required attribute or overruns its length must
 * give no result. An optional measurement left out, such as a frequency, signal or noise, must
 * read as absent and not as zero.
 */
#include <linux/nl80211.h>

#include <gtest/gtest.h>

#include "platform/linux/Nl80211Messages.hpp"
#include "platform/support/AttributeBuilder.hpp"

namespace orvanescope {
namespace {

using namespace nl80211;
using testing::AttributeBuilder;
using testing::ByteVector;

const ByteVector bssid{0x02, 0x00, 0x00, 0x00, 0x01, 0x00};

// The two element lists differ on purpose, so a test can tell which one the decoder took. The
// signal is in hundredths of a dBm: -3000 is -30 dBm.
AttributeBuilder bssAttributes() {
    AttributeBuilder bss;
    bss.put(NL80211_BSS_BSSID, bssid)
        .u32(NL80211_BSS_FREQUENCY, 5180)
        .s32(NL80211_BSS_SIGNAL_MBM, -3000)
        .u16(NL80211_BSS_BEACON_INTERVAL, 100)
        .u16(NL80211_BSS_CAPABILITY, 0x0411)
        .put(NL80211_BSS_INFORMATION_ELEMENTS, {0, 3, 'a', 'b', 'c'})
        .put(NL80211_BSS_BEACON_IES, {0, 1, 'z'})
        .u32(NL80211_BSS_STATUS, NL80211_BSS_STATUS_ASSOCIATED)
        .u8(NL80211_BSS_SIGNAL_UNSPEC, 77)
        .value(NL80211_BSS_LAST_SEEN_BOOTTIME, std::uint64_t{123'456'789'012})
        .u32(NL80211_BSS_SEEN_MS_AGO, 420)
        .put(NL80211_BSS_MLD_ADDR, {0x02, 0, 0, 0, 0x0A, 0});
    return bss;
}

// Takes the inner BSS attributes unchecked, so the rejection tests can pass incomplete or
// malformed ones through the same wrapping.
ByteVector scanMessage(const AttributeBuilder& bss) {
    return AttributeBuilder().u32(NL80211_ATTR_IFINDEX, 3).nest(NL80211_ATTR_BSS, bss).bytes();
}

TEST(Nl80211MessagesTest, ScanEntryCarriesEveryField) {
    const auto entry = decodeScanEntry(scanMessage(bssAttributes()));
    ASSERT_TRUE(entry);
    EXPECT_EQ(ByteVector(entry->bssid.begin(), entry->bssid.end()), bssid);
    EXPECT_EQ(entry->frequency, 5180u);
    EXPECT_EQ(entry->signalMbm, -3000);
    EXPECT_EQ(entry->beaconInterval, 100);
    EXPECT_EQ(entry->capability, 0x0411);
    EXPECT_EQ(entry->elements, (ByteVector{0, 3, 'a', 'b', 'c'}));  // the latest elements, not the beacon's
    EXPECT_EQ(entry->status, std::uint32_t{NL80211_BSS_STATUS_ASSOCIATED});
    EXPECT_EQ(entry->signalUnspec, 77);
    EXPECT_EQ(entry->lastSeenBoottime, 123'456'789'012u);
    EXPECT_EQ(entry->seenMsAgo, 420u);
    EXPECT_EQ(entry->mldAddress, (MacAddress{0x02, 0, 0, 0, 0x0A, 0}));
}

TEST(Nl80211MessagesTest, ScanEntryFallsBackOnBeaconElements) {
    AttributeBuilder bss;
    // Only the BSSID and the beacon's elements are given, which shows that the BSSID is enough for
    // an entry and the other fields stay optional.
    bss.put(NL80211_BSS_BSSID, bssid).put(NL80211_BSS_BEACON_IES, {0, 1, 'z'});
    const auto entry = decodeScanEntry(scanMessage(bss));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->elements, (ByteVector{0, 1, 'z'}));
    EXPECT_FALSE(entry->frequency);
    EXPECT_FALSE(entry->status);
    EXPECT_FALSE(entry->lastSeenBoottime);
    EXPECT_FALSE(entry->mldAddress);
}

TEST(Nl80211MessagesTest, BrokenScanEntriesAreRejected) {
    // One byte short and one byte long: an address must be exactly six bytes, and a longer one is
    // not cut down to fit.
    const ByteVector shortMac{1, 2, 3, 4, 5};
    const ByteVector longMac{1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(decodeScanEntry(scanMessage(AttributeBuilder().put(NL80211_BSS_BSSID, shortMac))));
    EXPECT_FALSE(decodeScanEntry(scanMessage(AttributeBuilder().put(NL80211_BSS_BSSID, longMac))));
    // A frequency alone does not make an entry, because nothing says which access point it belongs
    // to.
    EXPECT_FALSE(decodeScanEntry(scanMessage(AttributeBuilder().u32(NL80211_BSS_FREQUENCY, 2412))));
    EXPECT_FALSE(decodeScanEntry(AttributeBuilder().u32(NL80211_ATTR_IFINDEX, 3).bytes()));  // no BSS
    // A BSS nest whose inner stream overruns.
    EXPECT_FALSE(decodeScanEntry(AttributeBuilder().put(0x8000 | NL80211_ATTR_BSS, {40, 0, 1, 0, 2, 0, 0, 0}).bytes()));
    // The message itself overruns.
    ByteVector cut = scanMessage(bssAttributes());
    // The BSS nest is the last attribute and its header still counts the bytes removed here, so it
    // now reaches past the end of the message.
    cut.resize(cut.size() - 8);
    EXPECT_FALSE(decodeScanEntry(cut));
    // Oversized fixed-size fields read as absent; the entry stays.
    AttributeBuilder odd;
    // Eight bytes where four belong. On a little-endian machine the first four would read as 2412,
    // so an absent frequency shows that the size is checked before the value is read.
    odd.put(NL80211_BSS_BSSID, bssid).put(NL80211_BSS_FREQUENCY, {0x6C, 0x09, 0, 0, 0, 0, 0, 0});
    const auto entry = decodeScanEntry(scanMessage(odd));
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->frequency);
}

TEST(Nl80211MessagesTest, Interface) {
    AttributeBuilder message;
    message.u32(NL80211_ATTR_IFINDEX, 7)
        .string(NL80211_ATTR_IFNAME, "wlp2s0")
        .u32(NL80211_ATTR_IFTYPE, NL80211_IFTYPE_STATION)
        .u32(NL80211_ATTR_WIPHY, 2)
        .put(NL80211_ATTR_SSID, {'h', 'o', 'm', 'e'})
        .u32(NL80211_ATTR_WIPHY_FREQ, 5955)
        .u32(NL80211_ATTR_CHANNEL_WIDTH, NL80211_CHAN_WIDTH_160);
    const auto reply = decodeInterface(message.bytes());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->index, 7u);
    EXPECT_EQ(reply->name, "wlp2s0");
    EXPECT_EQ(reply->type, std::uint32_t{NL80211_IFTYPE_STATION});
    EXPECT_EQ(reply->wiphy, 2u);
    EXPECT_EQ(reply->ssid, (ByteVector{'h', 'o', 'm', 'e'}));
    EXPECT_EQ(reply->frequency, 5955u);
    EXPECT_EQ(reply->channelWidth, std::uint32_t{NL80211_CHAN_WIDTH_160});

    // Index and type without a name: the name is required too.
    EXPECT_FALSE(decodeInterface(AttributeBuilder().u32(NL80211_ATTR_IFINDEX, 7).u32(NL80211_ATTR_IFTYPE, 2).bytes()));
    // The name has 19 characters, while Linux allows 15 plus the terminator. The reply is
    // rejected, not shortened to a name that could belong to another interface.
    EXPECT_FALSE(decodeInterface(AttributeBuilder()
                                     .u32(NL80211_ATTR_IFINDEX, 7)
                                     .string(NL80211_ATTR_IFNAME, "a-name-far-too-long")
                                     .u32(NL80211_ATTR_IFTYPE, 2)
                                     .bytes()));
}

// Nests the rate in the station info and that in the message. Passing std::nullopt leaves the
// signal attribute out altogether; the rate nest is written even when it is empty.
AttributeBuilder stationMessage(const AttributeBuilder& rate, std::optional<std::int8_t> signal = -42) {
    AttributeBuilder info;
    if (signal) info.value(NL80211_STA_INFO_SIGNAL, *signal);
    info.nest(NL80211_STA_INFO_TX_BITRATE, rate);
    AttributeBuilder message;
    message.u32(NL80211_ATTR_IFINDEX, 3).put(NL80211_ATTR_MAC, {0x02, 0, 0, 0, 0x0A, 0}).nest(NL80211_ATTR_STA_INFO, info);
    return message;
}

TEST(Nl80211MessagesTest, StationRateAndPhyMode) {
    struct Case {
        AttributeBuilder rate;
        std::optional<double> mbps;
        int phyMode;
    };
    // Rates count in units of 100 kbit/s, so 28820 is 2882.0 Mbit/s. The first case also carries a
    // 16-bit rate of 1, which would give 0.1 if it won over the 32-bit one. The PHY mode follows
    // from which MCS attribute is present: EHT 7, HE 6, VHT 5, plain MCS 4, and 0 with none. The
    // three-byte rate is dropped without losing the station.
    const Case cases[] = {
        {AttributeBuilder().u32(NL80211_RATE_INFO_BITRATE32, 28820).u16(NL80211_RATE_INFO_BITRATE, 1).u8(NL80211_RATE_INFO_EHT_MCS, 13),
         2882.0, 7},
        {AttributeBuilder().u16(NL80211_RATE_INFO_BITRATE, 12010).u8(NL80211_RATE_INFO_HE_MCS, 11), 1201.0, 6},
        {AttributeBuilder().u32(NL80211_RATE_INFO_BITRATE32, 8667).u8(NL80211_RATE_INFO_VHT_MCS, 9), 866.7, 5},
        {AttributeBuilder().u16(NL80211_RATE_INFO_BITRATE, 3000).u8(NL80211_RATE_INFO_MCS, 15), 300.0, 4},
        {AttributeBuilder().u16(NL80211_RATE_INFO_BITRATE, 540), 54.0, 0},
        {AttributeBuilder().put(NL80211_RATE_INFO_BITRATE, {1, 2, 3}), std::nullopt, 0},  // malformed rate
    };
    for (const auto& c : cases) {
        const auto reply = decodeStation(stationMessage(c.rate).bytes());
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->signal, -42);
        EXPECT_EQ(reply->address, (MacAddress{0x02, 0, 0, 0, 0x0A, 0}));
        // Must be an ASSERT: the rate is dereferenced below whenever the case expects one.
        ASSERT_EQ(reply->txRateMbps.has_value(), c.mbps.has_value());
        if (c.mbps) {
            EXPECT_DOUBLE_EQ(*reply->txRateMbps, *c.mbps);
        }
        EXPECT_EQ(reply->txPhyMode, c.phyMode);
    }
    const auto noSignal = decodeStation(stationMessage(AttributeBuilder(), std::nullopt).bytes());
    ASSERT_TRUE(noSignal);
    EXPECT_FALSE(noSignal->signal);
    // The kernel's running average is the figure; the last frame's stands in without one.
    AttributeBuilder averaged;
    averaged.value(NL80211_STA_INFO_SIGNAL, std::int8_t{-31}).value(NL80211_STA_INFO_SIGNAL_AVG, std::int8_t{-36});
    // Neither interface index nor address is in this message, so the station info alone is enough
    // for a reply.
    EXPECT_EQ(decodeStation(AttributeBuilder().nest(NL80211_ATTR_STA_INFO, averaged).bytes())->signal, -36);
    EXPECT_FALSE(decodeStation(AttributeBuilder().u32(NL80211_ATTR_IFINDEX, 3).bytes()));
}

TEST(Nl80211MessagesTest, Survey) {
    AttributeBuilder info;
    // The in-use mark is a flag: it has no payload and counts by being present. The noise is a
    // signed byte, so -91 must not come back as 165.
    info.u32(NL80211_SURVEY_INFO_FREQUENCY, 2437).value(NL80211_SURVEY_INFO_NOISE, std::int8_t{-91}).flag(NL80211_SURVEY_INFO_IN_USE);
    const auto entry = decodeSurvey(AttributeBuilder().nest(NL80211_ATTR_SURVEY_INFO, info).bytes());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->frequency, 2437u);
    EXPECT_EQ(entry->noise, -91);
    EXPECT_TRUE(entry->inUse);

    const auto quiet = decodeSurvey(
        AttributeBuilder().nest(NL80211_ATTR_SURVEY_INFO, AttributeBuilder().u32(NL80211_SURVEY_INFO_FREQUENCY, 5180)).bytes());
    ASSERT_TRUE(quiet);
    EXPECT_FALSE(quiet->noise);
    EXPECT_FALSE(quiet->inUse);
    // Noise without a frequency is rejected, as the reading could not be tied to a channel.
    EXPECT_FALSE(decodeSurvey(
        AttributeBuilder().nest(NL80211_ATTR_SURVEY_INFO, AttributeBuilder().value(NL80211_SURVEY_INFO_NOISE, std::int8_t{-91})).bytes()));
}

}  // namespace
}  // namespace orvanescope
