/*
 * Feeds hand-built information elements and reply structures to the conversions that turn nl80211
 * data into platform records, without opening a netlink socket. The helpers at the top each build
 * one element, and concat joins several into the stream a scan would deliver. The first tests pin
 * the single conversions: channel, width, security, name, signal and noise. The later ones check
 * toPlatformNetwork and linkStateFrom, which combine those results and choose between sources when
 * a value is missing.
 */
#include <linux/nl80211.h>

#include <gtest/gtest.h>

#include "platform/linux/Nl80211Conversions.hpp"
#include "platform/support/AttributeBuilder.hpp"

namespace orvanescope {
namespace {

using namespace nl80211;
using testing::ByteVector;
using testing::concat;
using testing::element;

// Element bodies in the layout the standard gives them.
ByteVector htOperation(std::uint8_t secondaryOffset) {
    ByteVector body(22, 0);
    body[0] = 6;
    // The low two bits hold the offset: 0 for no secondary channel, 1 for above, 3 for below. The
    // 0x04 bit allows widths beyond 20 MHz and is set only together with an offset, so
    // htOperation(1) stores 5.
    body[1] = static_cast<std::uint8_t>(secondaryOffset | (secondaryOffset ? 0x04 : 0));
    return element(61, body);
}
ByteVector vhtOperation(std::uint8_t width, std::uint8_t seg0, std::uint8_t seg1) {
    // A full body is five bytes. The table below also uses a three-byte one, which must be treated
    // as cut short although its width byte is present.
    return element(192, {width, seg0, seg1, 0xFC, 0xFF});
}
ByteVector heOperation(std::optional<std::uint8_t> sixGhzWidth, bool coHosted = false) {
    // The first byte is the extension number, since HE and EHT share element 255. The presence
    // bits in the next three bytes announce which optional fields follow the fixed part.
    ByteVector body{36, 0x00, static_cast<std::uint8_t>(coHosted ? 0x80 : 0x00),
                    static_cast<std::uint8_t>(sixGhzWidth ? 0x02 : 0x00), 0x07, 0xFC, 0xFF};
    // The co-hosted byte comes before the 6 GHz fields and shifts them by one. A reader that
    // ignores it would take the primary channel, 5, for the width byte.
    if (coHosted) body.push_back(0);
    if (sixGhzWidth) body.insert(body.end(), {5, *sixGhzWidth, 7, 0, 1});
    return element(255, body);
}
ByteVector ehtOperation(std::optional<std::uint8_t> width) {
    // The low bit of the second byte says whether the three operation information bytes follow.
    // Without it the element carries no width at all.
    ByteVector body{106, static_cast<std::uint8_t>(width ? 0x01 : 0x00), 0, 0, 0, 0};
    if (width) body.insert(body.end(), {*width, 15, 31});
    return element(255, body);
}

// Final bytes of the key management selectors that rsn() writes after the prefix 00-0F-AC.
constexpr std::uint8_t psk = 2, ieee8021x = 1, sae = 8, suiteB192 = 12, owe = 18, ftSae = 9, saeExt = 24;
ByteVector rsn(std::initializer_list<std::uint8_t> akms) {
    // Version, group cipher, one pairwise cipher, then the key management count, low byte first.
    // The count is taken from the list, so this helper cannot build a mismatch; the malformed rows
    // below spell their bytes out.
    ByteVector body{1, 0, 0x00, 0x0F, 0xAC, 4, 1, 0, 0x00, 0x0F, 0xAC, 4, static_cast<std::uint8_t>(akms.size()), 0};
    for (const auto akm : akms) body.insert(body.end(), {0x00, 0x0F, 0xAC, akm});
    body.insert(body.end(), {0x00, 0x00});
    return element(48, body);
}
ByteVector wpa(std::uint8_t akm) {
    // Vendor element with prefix 00-50-F2 and type 1. Its layout matches the RSN body after that,
    // with one pairwise cipher and one key management selector.
    return element(221, {0x00, 0x50, 0xF2, 1, 1, 0, 0x00, 0x50, 0xF2, 2, 1, 0, 0x00, 0x50, 0xF2, 2, 1, 0, 0x00, 0x50,
                         0xF2, akm});
}

TEST(Nl80211ConversionsTest, ChannelFromFrequency) {
    struct Case {
        std::uint32_t mhz;
        std::optional<std::pair<int, int>> channelAndBand;
    };
    // Most numbers come from 5 MHz steps above a base: (5180 - 5000) / 5 = 36, (4910 - 4000) / 5 =
    // 182 and (5955 - 5950) / 5 = 1. Two frequencies break the pattern, 2484 as channel 14 and
    // 5935 as channel 2 of the 6 GHz band. 2477 would compute to 14 by the 2.4 GHz steps and must
    // still be refused, as must 5000 and 5950, which compute to 0.
    const Case cases[] = {
        {2412, {{1, 1}}},    {2472, {{13, 1}}},   {2484, {{14, 1}}},  {2437, {{6, 1}}},
        {4910, {{182, 2}}},  {4980, {{196, 2}}},  {5180, {{36, 2}}},  {5825, {{165, 2}}},
        {5885, {{177, 2}}},  {5935, {{2, 3}}},    {5955, {{1, 3}}},   {5975, {{5, 3}}},
        {7115, {{233, 3}}},  {2407, std::nullopt}, {2413, std::nullopt}, {2477, std::nullopt},
        {5000, std::nullopt}, {5925, std::nullopt}, {5950, std::nullopt}, {7120, std::nullopt},
        {58320, std::nullopt}, {0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto channel = channelFromFrequency(c.mhz);
        ASSERT_EQ(channel.has_value(), c.channelAndBand.has_value()) << c.mhz;
        if (!channel) continue;
        EXPECT_EQ(channel->number, c.channelAndBand->first) << c.mhz;
        EXPECT_EQ(channel->bandCode, c.channelAndBand->second) << c.mhz;
        // A frequency alone says nothing about the width, so the code stays 0 for the caller to
        // fill in.
        EXPECT_EQ(channel->widthCode, 0) << c.mhz;
    }
}

TEST(Nl80211ConversionsTest, WidthCodeFromChannelWidth) {
    // 80+80 MHz shares code 4 with 160 MHz. The 5 and 10 MHz widths, like numbers the function
    // does not know, give 0.
    const std::pair<std::uint32_t, int> cases[] = {
        {NL80211_CHAN_WIDTH_20_NOHT, 1}, {NL80211_CHAN_WIDTH_20, 1},  {NL80211_CHAN_WIDTH_40, 2},
        {NL80211_CHAN_WIDTH_80, 3},      {NL80211_CHAN_WIDTH_160, 4}, {NL80211_CHAN_WIDTH_80P80, 4},
        {NL80211_CHAN_WIDTH_320, 5},     {NL80211_CHAN_WIDTH_5, 0},   {NL80211_CHAN_WIDTH_10, 0},
        {999, 0},
    };
    for (const auto& [width, code] : cases) EXPECT_EQ(widthCodeFromChannelWidth(width), code) << width;
}

TEST(Nl80211ConversionsTest, WidthFromOperationElements) {
    struct Case {
        const char* name;
        ByteVector elements;
        int code;
    };
    // The rows fix which element decides. EHT information wins over HE and VHT, HE without 6 GHz
    // information leaves the choice to VHT, and VHT with width 0 or a short body leaves it to HT.
    // With no usable element the result is 1. For VHT width 1 the second segment matters: 0 means
    // 80 MHz, while 50 or 155 beside 42 gives code 4. The short HT row holds the byte 5, which
    // would read as 40 MHz if the length were not checked.
    const Case cases[] = {
        {"nothing", {}, 1},
        {"HT without secondary channel", htOperation(0), 1},
        {"HT secondary above", htOperation(1), 2},
        {"HT secondary below", htOperation(3), 2},
        {"HT cut short", element(61, {6, 0x05}), 1},
        {"VHT 20/40 defers to HT", concat({htOperation(1), vhtOperation(0, 0, 0)}), 2},
        {"VHT 80", concat({htOperation(1), vhtOperation(1, 42, 0)}), 3},
        {"VHT 160 as two segments", vhtOperation(1, 42, 50), 4},
        {"VHT 80+80", vhtOperation(1, 42, 155), 4},
        {"VHT 160 in the old form", vhtOperation(2, 50, 0), 4},
        {"VHT 80+80 in the old form", vhtOperation(3, 42, 155), 4},
        {"VHT cut short falls back on HT", concat({htOperation(1), element(192, {1, 42, 0})}), 2},
        {"HE without 6 GHz information defers to VHT", concat({vhtOperation(1, 42, 0), heOperation(std::nullopt)}), 3},
        {"HE 6 GHz 20", heOperation(0), 1},
        {"HE 6 GHz 40", heOperation(1), 2},
        {"HE 6 GHz 80", heOperation(2), 3},
        {"HE 6 GHz 160", heOperation(3), 4},
        {"HE 6 GHz after a co-hosted indicator", heOperation(2, true), 3},
        {"EHT 320", concat({heOperation(3), ehtOperation(4)}), 5},
        {"EHT 160 wins over VHT 80", concat({vhtOperation(1, 42, 0), ehtOperation(3)}), 4},
        {"EHT without information defers to HE", concat({heOperation(2), ehtOperation(std::nullopt)}), 3},
        {"elements after a cut-off one are not read", concat({htOperation(1), ByteVector{192, 9, 1}}), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(widthCodeFromElements(c.elements), c.code) << c.name;
}

// The table rows below fill this by position, so the order of the fields must not change without
// them.
struct Flags {
    bool wpa3, wpa2, enterprise, wep, owe, open;
};

// Compares all six flags, so a flag set by mistake fails a row just as a missing one does.
void expectFlags(const PlatformSecuritySupport& s, Flags f, const char* name) {
    EXPECT_EQ(s.wpa3Personal, f.wpa3) << name;
    EXPECT_EQ(s.wpa2Personal, f.wpa2) << name;
    EXPECT_EQ(s.enterprise, f.enterprise) << name;
    EXPECT_EQ(s.wep, f.wep) << name;
    EXPECT_EQ(s.owe, f.owe) << name;
    EXPECT_EQ(s.open, f.open) << name;
}

TEST(Nl80211ConversionsTest, SecurityFlags) {
    // The two values differ in bit 0x0010, the privacy bit of the capability field.
    constexpr std::uint16_t privacy = 0x0011, none = 0x0001;
    struct Case {
        const char* name;
        ByteVector elements;
        std::optional<std::uint16_t> capability;
        Flags flags;
    };
    // Privacy without an RSN or WPA element reads as WEP, and a vendor element of another type
    // counts as no such element. An RSN element whose key management is unknown sets no flag, not
    // even WEP or open. A missing list means 802.1X, but a count of 5 with a single selector
    // present yields nothing, so that one selector is not used either.
    const Case cases[] = {
        {"open", {}, none, {false, false, false, false, false, true}},
        {"WEP", element(0, {'x'}), privacy, {false, false, false, true, false, false}},
        {"WPA2 PSK", rsn({psk}), privacy, {false, true, false, false, false, false}},
        {"WPA3 SAE", rsn({sae}), privacy, {true, false, false, false, false, false}},
        {"SAE forms", rsn({ftSae, saeExt}), privacy, {true, false, false, false, false, false}},
        {"transition", rsn({psk, sae}), privacy, {true, true, false, false, false, false}},
        {"802.1X", rsn({ieee8021x}), privacy, {false, false, true, false, false, false}},
        {"Suite B", rsn({suiteB192}), privacy, {false, false, true, false, false, false}},
        {"OWE", rsn({owe}), privacy, {false, false, false, false, true, false}},
        {"unknown AKM", rsn({7}), privacy, {false, false, false, false, false, false}},
        {"RSN without AKM list means 802.1X", element(48, {1, 0, 0x00, 0x0F, 0xAC, 4}), privacy,
         {false, false, true, false, false, false}},
        {"RSN with an overlong AKM count", element(48, {1, 0, 0x00, 0x0F, 0xAC, 4, 1, 0, 0x00, 0x0F, 0xAC, 4, 5, 0, 0, 0x0F, 0xAC, 2}),
         privacy, {false, false, false, false, false, false}},
        {"vendor AKM in RSN", element(48, {1, 0, 0x00, 0x0F, 0xAC, 4, 1, 0, 0x00, 0x0F, 0xAC, 4, 1, 0, 0x00, 0x10, 0x18, 2}),
         privacy, {false, false, false, false, false, false}},
        {"WPA enterprise", wpa(1), privacy, {false, false, true, false, false, false}},
        {"WPA PSK", wpa(2), privacy, {false, false, false, false, false, false}},
        {"not the WPA vendor type", element(221, {0x00, 0x50, 0xF2, 2, 1, 1}), privacy,
         {false, false, false, true, false, false}},
        {"no capability: privacy from the elements", rsn({psk}), std::nullopt, {false, true, false, false, false, false}},
        {"no capability and no elements", {}, std::nullopt, {false, false, false, false, false, true}},
    };
    for (const auto& c : cases) expectFlags(securityFromElements(c.elements, c.capability), c.flags, c.name);
}

TEST(Nl80211ConversionsTest, SsidFromElements) {
    const auto named = ssidFromElements(concat({element(0, {'c', 'a', 'f', 0xC3, 0xA9}), element(1, {0x82})}));
    EXPECT_EQ(named.ssid, "caf\xC3\xA9");
    EXPECT_EQ(named.ssidData, (ByteVector{'c', 'a', 'f', 0xC3, 0xA9}));

    // "Müller Café" in Latin-1 is a name, not a hidden network.
    const ByteVector latin1Bytes{'M', 0xFC, 'l', 'l', 'e', 'r', ' ', 'C', 'a', 'f', 0xE9};
    const auto latin1 = ssidFromElements(element(0, latin1Bytes));
    // Each byte that is not valid UTF-8 becomes one replacement character, EF BF BD. The text is
    // then lossy, so ssidData must keep the original bytes.
    EXPECT_EQ(latin1.ssid, "M\xEF\xBF\xBDller Caf\xEF\xBF\xBD");
    EXPECT_EQ(latin1.ssidData, latin1Bytes);

    // An empty name, a name of NUL bytes, a missing SSID element and one cut short all count as
    // hidden, and then both fields stay empty.
    for (const auto& hidden : {element(0, {}), element(0, {0, 0, 0, 0}), element(1, {0x82}), ByteVector{0, 5, 'a'}}) {
        const auto fields = ssidFromElements(hidden);
        EXPECT_FALSE(fields.ssid);
        EXPECT_FALSE(fields.ssidData);
    }
}

TEST(Nl80211ConversionsTest, MbmRoundsToWholeDbm) {
    // Halves round away from zero: -45.5 becomes -46 and 1.5 becomes 2, while -45.49 becomes -45.
    // Results are held to -128..127. The INT32 extremes are included because adding or subtracting
    // 50 for rounding would overflow 32 bits there.
    const std::pair<std::int32_t, int> cases[] = {
        {-4550, -46}, {-4549, -45}, {-4450, -45}, {-4400, -44}, {0, 0}, {149, 1}, {150, 2}, {-30, 0}, {-50, -1},
        {-12800, -128}, {-20000, -128}, {INT32_MIN, -128}, {INT32_MAX, 127},
    };
    for (const auto& [mbm, dbm] : cases) EXPECT_EQ(dbmFromMbm(mbm), dbm) << mbm;
}

TEST(Nl80211ConversionsTest, SignalInAnyUnit) {
    // The quality scale maps 0..100 onto -100..-40 dBm, 0.6 dB a step: 75 gives -100 + 45 = -55,
    // and 1 gives -99.4, rounded to -99. Values above 100 count as 100.
    const std::pair<std::uint8_t, int> unspecified[] = {{0, -100}, {1, -99}, {50, -70}, {75, -55}, {100, -40}, {255, -40}};
    // The cast prints the number in a failure message; a std::uint8_t would be printed as a
    // character.
    for (const auto& [quality, dbm] : unspecified) EXPECT_EQ(dbmFromUnspecifiedSignal(quality), dbm) << int{quality};

    ScanEntry entry;
    EXPECT_EQ(signalDbm(entry), unknownSignalDbm);
    entry.signalUnspec = 80;
    EXPECT_EQ(signalDbm(entry), -52);
    entry.signalMbm = -6100;  // dBm wins where the driver gives both
    EXPECT_EQ(signalDbm(entry), -61);
}

TEST(Nl80211ConversionsTest, NoiseFromSurveyElseFloor) {
    // Each survey entry holds the frequency, the noise if known, and whether the channel is in
    // use.
    const std::vector<SurveyEntry> surveys{{2412, -90, false}, {5180, std::nullopt, false}, {5200, -88, true}};
    EXPECT_EQ(estimateNoise(2412u, surveys), -90);
    EXPECT_EQ(estimateNoise(5180u, surveys), -88);  // no noise of its own: the in-use channel's
    EXPECT_EQ(estimateNoise(std::nullopt, surveys), -88);
    // The noise of 2412 is not borrowed, because that channel is neither the one asked for nor in
    // use.
    EXPECT_EQ(estimateNoise(2437u, {{2412, -90, false}}), fallbackNoiseDbm);
    EXPECT_EQ(estimateNoise(2437u, {}), -95);
}

TEST(Nl80211ConversionsTest, PlatformNetworkFromScanEntry) {
    ScanEntry entry;
    entry.bssid = {0xAA, 0xBB, 0xCC, 0x0D, 0xE0, 0xFF};
    entry.frequency = 5180;
    entry.signalMbm = -6750;
    entry.beaconInterval = 100;
    entry.capability = 0x0011;
    // The elements supply what the other fields lack: HT and VHT together give 80 MHz, and the two
    // key types set both personal flags.
    entry.elements = concat({element(0, {'l', 'a', 'b'}), element(7, {'C', 'A', ' ', 36, 4, 23}), htOperation(1),
                             vhtOperation(1, 42, 0), rsn({psk, sae})});

    const auto found = toPlatformNetwork(entry, {{5180, -92, false}});
    ASSERT_TRUE(found);
    const PlatformNetwork& network = *found;
    EXPECT_EQ(network.bssid, "aa:bb:cc:0d:e0:ff");
    EXPECT_EQ(network.ssid, "lab");
    EXPECT_EQ(network.ssidData, (ByteVector{'l', 'a', 'b'}));
    ASSERT_TRUE(network.channel);
    EXPECT_EQ(network.channel->number, 36);
    EXPECT_EQ(network.channel->bandCode, 2);
    EXPECT_EQ(network.channel->widthCode, 3);
    // -67.5 dBm rounds away from zero, as in the rounding test.
    EXPECT_EQ(network.rssi, -68);
    EXPECT_EQ(network.noise, -92);
    EXPECT_EQ(network.beaconInterval, 100);
    // The element bytes are passed on unchanged, the ones already evaluated included.
    EXPECT_EQ(network.informationElementData, entry.elements);
    EXPECT_FALSE(network.countryCode);  // the Country element is the parser's business
    EXPECT_TRUE(network.security.wpa2Personal);
    EXPECT_TRUE(network.security.wpa3Personal);

    // An entry with nothing filled in still yields a network, only without a channel. That differs
    // from a frequency outside the bands, for which there is no network at all.
    ScanEntry bare;
    const auto minimal = toPlatformNetwork(bare, {});
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->bssid, "00:00:00:00:00:00");
    EXPECT_FALSE(minimal->channel);  // the pass's channel 1 stands in
    EXPECT_FALSE(minimal->ssid);
    EXPECT_FALSE(minimal->informationElementData);
    EXPECT_EQ(minimal->rssi, -100);
    EXPECT_EQ(minimal->noise, -95);
    EXPECT_TRUE(minimal->security.open);

    // A hidden entry takes the name another entry of its BSSID carries.
    ScanEntry hidden = entry;
    hidden.elements = element(0, {});
    const ByteVector name{'l', 'a', 'b'};
    const auto named = toPlatformNetwork(hidden, {}, netlink::Bytes(name));
    EXPECT_EQ(named->ssid, "lab");
    EXPECT_EQ(named->ssidData, name);
    // The borrowed name fills only the name fields. The element data still shows the empty SSID
    // that was received.
    EXPECT_EQ(named->informationElementData, hidden.elements);
}

TEST(Nl80211ConversionsTest, FrequenciesOutsideTheRecordsBandsAreLeftOut) {
    struct Case {
        std::uint32_t mhz;
        std::optional<int> channel;
    };
    // 4.9 GHz keeps its channel numbers, whose centre frequency the rules read from 4000 MHz.
    const Case cases[] = {{4920, 184}, {5180, 36}, {2484, 14}, {58320, std::nullopt}, {60480, std::nullopt},
                          {868, std::nullopt}, {902, std::nullopt}, {3000, std::nullopt}};
    for (const auto& c : cases) {
        ScanEntry entry;
        entry.frequency = c.mhz;
        const auto network = toPlatformNetwork(entry, {});
        ASSERT_EQ(network.has_value(), c.channel.has_value()) << c.mhz;
        if (network) {
            EXPECT_EQ(network->channel->number, *c.channel) << c.mhz;
        }
    }
}

TEST(Nl80211ConversionsTest, LinkState) {
    InterfaceReply interface;
    interface.index = 4;
    interface.name = "wlan4";
    interface.type = NL80211_IFTYPE_STATION;
    interface.ssid = ByteVector{'l', 'a', 'b'};
    interface.frequency = 5975;
    interface.channelWidth = NL80211_CHAN_WIDTH_80;
    ScanEntry associated;
    associated.bssid = {0x02, 0, 0, 0, 0x03, 0};
    associated.signalMbm = -3000;
    // The station signal of -31 differs by one from the scan entry's -30, so the checks below can
    // tell which source was used.
    StationReply station{std::nullopt, -31, 1201.0, 6};

    const auto link = linkStateFrom(interface, associated, station, {{5975, -93, true}});
    EXPECT_EQ(link.interfaceName, "wlan4");
    EXPECT_EQ(link.interfaceIndex, 4u);
    EXPECT_EQ(link.ssid, "lab");
    EXPECT_EQ(link.bssid, "02:00:00:00:03:00");
    EXPECT_EQ(link.rssi, -31);
    EXPECT_EQ(link.noise, -93);
    EXPECT_DOUBLE_EQ(link.transmitRate, 1201.0);
    EXPECT_EQ(link.phyMode, 6);
    ASSERT_TRUE(link.channel);
    // (5975 - 5950) / 5 = 5, in the 6 GHz band.
    EXPECT_EQ(link.channel->number, 5);
    EXPECT_EQ(link.channel->bandCode, 3);
    EXPECT_EQ(link.channel->widthCode, 3);

    // Without a station reply the scan entry's signal serves; without an
    // interface SSID the entry's SSID element; without a width the elements.
    interface.ssid.reset();
    interface.channelWidth.reset();
    // The HE element says 160 MHz while the interface said 80, so the expected code 4 can only
    // come from the elements.
    associated.elements = concat({element(0, {'n', 'e', 't'}), heOperation(3)});
    const auto partial = linkStateFrom(interface, associated, std::nullopt, {});
    EXPECT_EQ(partial.ssid, "net");
    EXPECT_EQ(partial.rssi, -30);
    EXPECT_EQ(partial.noise, -95);
    EXPECT_EQ(partial.transmitRate, 0.0);
    EXPECT_EQ(partial.phyMode, 0);
    EXPECT_EQ(partial.channel->widthCode, 4);

    // Not associated, under a name that is not UTF-8: the kernel allows any
    // bytes but "/", ":" and blanks.
    InterfaceReply idle;
    // 0xFF is never valid in UTF-8, and 0xC3 lacks the continuation byte it needs before "n". Each
    // is replaced on its own, which makes two replacement characters.
    idle.name = "wl\xFF\xC3n0";
    const auto alone = linkStateFrom(idle, std::nullopt, std::nullopt, {});
    EXPECT_EQ(alone.interfaceName, "wl\xEF\xBF\xBD\xEF\xBF\xBDn0");
    EXPECT_FALSE(alone.ssid);
    EXPECT_FALSE(alone.bssid);
    EXPECT_FALSE(alone.channel);
    // Without an association the signal is 0, not the -100 that stands for an unknown signal in a
    // scan entry.
    EXPECT_EQ(alone.rssi, 0);
}

}  // namespace
}  // namespace orvanescope
