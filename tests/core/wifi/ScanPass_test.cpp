/*
 * Runs single scan passes over an in-memory client and checks what comes out: the link telemetry,
 * the access point records and the live status. A test fills an interface state with platform
 * values, wraps it in a client, and `runScanPass` turns the numeric channel and PHY codes,
 * optional names and raw element bytes into typed records. Several tests turn on the difference
 * between values withheld for lack of authorization and values that are simply absent, since the
 * two get different placeholders. The pass time is a fixed constant, so results do not depend on
 * the clock.
 */
#include "core/wifi/ScanPass.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/wifi/ColorAssignmentService.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "support/ElementBytes.hpp"

namespace orvanescope {
namespace {

using testing::Bytes;
using testing::element;
using testing::join;

// Handed to the pass in place of the current time, which lets a test compare a history timestamp
// exactly.
const TimePoint passTime = TimePoint{} + std::chrono::seconds(1'800'000'000);

// The channel gets band code 0, which leaves the band to be worked out from the number, and width
// code 1, which is 20 MHz. Tests that need other codes overwrite the channel afterwards.
PlatformNetwork network(std::optional<std::string> bssid, int channel, std::optional<std::string> ssid = "Net") {
    PlatformNetwork n;
    n.bssid = std::move(bssid);
    n.ssid = std::move(ssid);
    n.channel = PlatformChannel{channel, 0, 1};
    n.rssi = -60;
    n.noise = -95;
    return n;
}

InMemoryInterfaceState link(std::vector<PlatformNetwork> networks) {
    InMemoryInterfaceState state;
    state.networks = std::move(networks);
    return state;
}

// The client is a temporary that is gone once this returns, so the result must hold its own values
// and not refer back to the client.
ScanPassResult pass(InMemoryInterfaceState state, bool authorized = true) {
    return runScanPass(InMemoryWiFiClient(std::move(state)), authorized, passTime);
}

std::vector<std::string> bssids(const ScanPassResult& result) {
    std::vector<std::string> out;
    for (const auto& ap : result.accessPoints) out.push_back(ap.bssid);
    return out;
}

TEST(ScanPassTest, WithoutAnInterfaceHandsOverTheDefaultTelemetryAndNothingElse) {
    const ScanPassResult result = runScanPass(InMemoryWiFiClient(), true, passTime);
    EXPECT_EQ(result.telemetry.interfaceName, "Wi-Fi");
    EXPECT_EQ(result.telemetry.channel, 0);
    EXPECT_EQ(result.telemetry.standard, WiFiGeneration::wifi6);
    EXPECT_TRUE(result.accessPoints.empty());
}

TEST(ScanPassTest, LiveStatusSaysWhatThePassCouldDo) {
    InMemoryWiFiClient client;
    EXPECT_EQ(runScanPass(client, true, passTime).liveStatus, LiveScanStatus::noInterface);
    // Still no interface, yet the status changes: a radio that is switched off is reported ahead
    // of a missing interface.
    client.switchRadioOff();
    EXPECT_EQ(runScanPass(client, true, passTime).liveStatus, LiveScanStatus::radioOff);

    InMemoryInterfaceState state;
    // A single blank network is enough for a successful scan. It has neither BSSID nor name and
    // still yields a record, as the count of 1 below shows.
    state.networks = std::vector<PlatformNetwork>{PlatformNetwork{}};
    client.setInterface(state);
    EXPECT_EQ(runScanPass(client, true, passTime).liveStatus, LiveScanStatus::active);
    // Only what others' scans left: the records still come, the status says so.
    state.scanTrigger = {LiveScanStatus::scansNotPermitted};
    client.setInterface(state);
    const ScanPassResult cached = runScanPass(client, true, passTime);
    EXPECT_EQ(cached.liveStatus, LiveScanStatus::scansNotPermitted);
    EXPECT_EQ(cached.accessPoints.size(), 1u);
    // With no list at all the scan has failed, but the status still carries the trigger's more
    // specific reason.
    state.networks = std::nullopt;
    client.setInterface(state);
    EXPECT_EQ(runScanPass(client, true, passTime).liveStatus, LiveScanStatus::scansNotPermitted);
    // A refusal for another reason comes with the system's error number.
    state.scanTrigger = {LiveScanStatus::scanFailed, EOPNOTSUPP};
    client.setInterface(state);
    const ScanPassResult failed = runScanPass(client, true, passTime);
    EXPECT_EQ(failed.liveStatus, LiveScanStatus::scanFailed);
    EXPECT_EQ(failed.scanError, EOPNOTSUPP);
}

TEST(ScanPassTest, AFailedScanStillHandsOverTheLinkTelemetry) {
    InMemoryInterfaceState state;
    state.interfaceName = "wlp2s0";
    state.rssi = -48;
    // `nullopt` means the scan failed, which is different from an empty list, where a scan found
    // nothing. The link values are read independently of it.
    state.networks = std::nullopt;
    const ScanPassResult result = pass(state);
    EXPECT_EQ(result.telemetry.interfaceName, "wlp2s0");
    EXPECT_EQ(result.telemetry.rssi, -48);
    EXPECT_TRUE(result.accessPoints.empty());
}

TEST(ScanPassTest, LinkTelemetry) {
    InMemoryInterfaceState state;
    state.interfaceName = std::nullopt;
    state.ssid = "Home";
    // An empty BSSID is treated like a missing one, so the telemetry below holds no value instead
    // of an empty text.
    state.bssid = "";
    state.rssi = -51;
    state.noise = -92;
    state.transmitRate = 866.5;
    state.channel = PlatformChannel{36, 2, 3};
    state.activePHYMode = 5;

    HardwareTelemetry t = pass(state).telemetry;
    // A missing interface name falls back to the same "Wi-Fi" that the default telemetry uses.
    EXPECT_EQ(t.interfaceName, "Wi-Fi");
    EXPECT_EQ(t.associatedSSID, "Home");
    EXPECT_EQ(t.associatedBSSID, std::nullopt);  // withheld, but authorized
    EXPECT_EQ(t.rssi, -51);
    EXPECT_EQ(t.noise, -92);
    EXPECT_EQ(t.txRate, 866.5);
    EXPECT_EQ(t.channel, 36);
    EXPECT_EQ(t.band, WiFiBand::five);
    EXPECT_EQ(t.width, ChannelWidth::eighty);
    EXPECT_EQ(t.standard, WiFiGeneration::wifi5);
    EXPECT_EQ(t.mcsIndex, 0);
    EXPECT_EQ(t.spatialStreams, 1);

    state.ssid = std::nullopt;
    // Without authorization a missing name and an empty BSSID both turn into the placeholder text.
    // With authorization the same empty BSSID gave `nullopt` above.
    t = pass(state, false).telemetry;
    EXPECT_EQ(t.associatedSSID, "<Location Permission Required>");
    EXPECT_EQ(t.associatedBSSID, "<Location Permission Required>");

    // Without a channel the link falls back to number 0, 5 GHz and 20 MHz. That differs from a
    // channel with an unknown width code, which is taken as 80 MHz in the next test.
    state.channel = std::nullopt;
    t = pass(state).telemetry;
    EXPECT_EQ(t.channel, 0);
    EXPECT_EQ(t.band, WiFiBand::five);
    EXPECT_EQ(t.width, ChannelWidth::twenty);
}

TEST(ScanPassTest, LinkChannelCodesAndPHYMode) {
    struct Row {
        PlatformChannel channel;
        int phyMode;
        WiFiBand band;
        ChannelWidth width;
        WiFiGeneration standard;
    };
    // PHY mode 6 needs the band to settle the generation: on 6 GHz it is 6E, on 5 GHz plain 6.
    // Band code 0 falls back to the channel number, so 36 gives 5 GHz and 11 gives 2.4 GHz. Modes
    // 3 and 0 map to no known generation.
    const Row rows[] = {
        {{37, 3, 4}, 6, WiFiBand::six, ChannelWidth::oneSixty, WiFiGeneration::wifi6e},
        {{36, 2, 2}, 6, WiFiBand::five, ChannelWidth::forty, WiFiGeneration::wifi6},
        {{6, 1, 1}, 4, WiFiBand::twoPointFour, ChannelWidth::twenty, WiFiGeneration::wifi4},
        {{37, 3, 5}, 7, WiFiBand::six, ChannelWidth::threeTwenty, WiFiGeneration::wifi7},
        {{36, 0, 0}, 3, WiFiBand::five, ChannelWidth::eighty, WiFiGeneration::unknown},  // unknown width: 80
        {{11, 0, 9}, 0, WiFiBand::twoPointFour, ChannelWidth::eighty, WiFiGeneration::unknown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.channel.number);
        InMemoryInterfaceState state;
        state.channel = row.channel;
        state.activePHYMode = row.phyMode;
        const HardwareTelemetry t = pass(state).telemetry;
        EXPECT_EQ(t.band, row.band);
        EXPECT_EQ(t.width, row.width);
        EXPECT_EQ(t.standard, row.standard);
    }
}

TEST(ScanPassTest, NetworkChannelCodes) {
    struct Row {
        std::optional<PlatformChannel> channel;
        int number;
        WiFiBand band;
        ChannelWidth width;
    };
    // A known band code beats the number: channel 5 with code 3 is 6 GHz, though 5 is also a 2.4
    // GHz channel. Width codes 0 and 7 become 20 MHz here, where a link would get 80 MHz, and a
    // network without a channel is placed on channel 1.
    const Row rows[] = {
        {PlatformChannel{36, 0, 0}, 36, WiFiBand::five, ChannelWidth::twenty},  // unknown width: 20
        {PlatformChannel{11, 0, 2}, 11, WiFiBand::twoPointFour, ChannelWidth::forty},
        {PlatformChannel{149, 2, 3}, 149, WiFiBand::five, ChannelWidth::eighty},
        {PlatformChannel{5, 3, 4}, 5, WiFiBand::six, ChannelWidth::oneSixty},
        {PlatformChannel{37, 3, 5}, 37, WiFiBand::six, ChannelWidth::threeTwenty},
        {PlatformChannel{1, 1, 7}, 1, WiFiBand::twoPointFour, ChannelWidth::twenty},
        {std::nullopt, 1, WiFiBand::twoPointFour, ChannelWidth::twenty},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        PlatformNetwork n = network("aa:bb:cc:00:00:01", 0);
        n.channel = row.channel;
        // Copies the record, because the pass result it sits in is destroyed at the end of this
        // statement.
        const WiFiAccessPoint ap = pass(link({n})).accessPoints.at(0);
        EXPECT_EQ(ap.channel, row.number);
        EXPECT_EQ(ap.band, row.band);
        EXPECT_EQ(ap.width, row.width);
    }
}

TEST(ScanPassTest, PlaceholdersWhenAuthorized) {
    // Positions 2 and 5: the other networks use up positions 1, 3 and 4.
    const auto result = pass(link({network("aa:00:00:00:00:01", 1), network(std::nullopt, 6, std::nullopt),
                                   network("aa:00:00:00:00:03", 1), network("aa:00:00:00:00:04", 1),
                                   network("", 6, "")}));
    ASSERT_EQ(result.accessPoints.size(), 5u);
    // The indexes are zero-based, so 1 and 4 are the second and fifth networks, one with missing
    // values and one with empty ones. Both must be handled alike.
    for (const std::size_t i : {1u, 4u}) {
        const WiFiAccessPoint& ap = result.accessPoints[i];
        EXPECT_EQ(ap.ssid, "<Hidden Network>");
        EXPECT_EQ(ap.vendor, "Unknown");
        EXPECT_TRUE(ap.isHidden);
        EXPECT_EQ(ap.colorHex, ColorAssignmentService::unnamedColor);
    }
    // The made-up BSSID joins the channel and the one-based position, each padded to two digits:
    // channel 6 at position 2 gives "06-02". The position keeps two nameless networks on one
    // channel apart.
    EXPECT_EQ(result.accessPoints[1].bssid, "UNKNOWN-06-02");
    EXPECT_EQ(result.accessPoints[4].bssid, "UNKNOWN-06-05");
}

TEST(ScanPassTest, PlaceholdersWithoutAuthorization) {
    std::vector<PlatformNetwork> networks;
    // Eleven ordinary networks push the redacted one to position 12, which shows that a two-digit
    // position prints as it is. The last pair runs from 11 to 21, so no BSSID repeats and none is
    // skipped.
    for (int i = 1; i <= 11; ++i) networks.push_back(network("aa:00:00:00:00:" + std::to_string(10 + i), 1));
    PlatformNetwork redacted = network(std::nullopt, 149, std::nullopt);
    // Safe to dereference, since `network` always sets a channel.
    redacted.channel->bandCode = 2;
    networks.push_back(redacted);
    const auto result = pass(link(networks), false);
    const WiFiAccessPoint& ap = result.accessPoints.at(11);
    EXPECT_EQ(ap.bssid, "LOC-REDACTED-149-12");
    EXPECT_EQ(ap.vendor, "<Location Required>");
    EXPECT_EQ(ap.ssid, "<Location Permission Required>");
    // A name withheld for lack of permission does not make the network hidden; compare the
    // authorized case above, where the flag is set.
    EXPECT_FALSE(ap.isHidden);
    EXPECT_EQ(ap.colorHex, ColorAssignmentService::unnamedColor);
}

TEST(ScanPassTest, ABSSIDSeenBeforeInAnyLetterCaseIsSkippedButUsesUpItsPosition) {
    const auto result = pass(link({network("AA:BB:CC:00:11:22", 1), network("aa:bb:cc:00:11:22", 1),
                                   network(std::nullopt, 1)}));
    // The first spelling is the one kept. The skipped duplicate was position 2, so the nameless
    // network after it becomes 03, not 02.
    EXPECT_EQ(bssids(result), (std::vector<std::string>{"AA:BB:CC:00:11:22", "UNKNOWN-01-03"}));
}

TEST(ScanPassTest, NameFromTheSSIDBytes) {
    PlatformNetwork named = network("aa:00:00:00:00:01", 1, "");
    // The bytes are used because the name itself is empty. They are read as UTF-8, so the two-byte
    // é survives.
    named.ssidData = Bytes{0x43, 0x61, 0x66, 0xC3, 0xA9};  // "Café"
    PlatformNetwork garbled = network("aa:00:00:00:00:02", 1, std::nullopt);
    // Neither byte can occur in UTF-8, so no name can be decoded and the network counts as hidden.
    garbled.ssidData = Bytes{0xFF, 0xFE};
    const auto result = pass(link({named, garbled}));
    EXPECT_EQ(result.accessPoints[0].ssid, "Caf\xC3\xA9");
    EXPECT_FALSE(result.accessPoints[0].isHidden);
    EXPECT_EQ(result.accessPoints[1].ssid, "<Hidden Network>");
}

TEST(ScanPassTest, CurrentNetwork) {
    InMemoryInterfaceState state;
    state.ssid = "Office";
    state.bssid = "aa:00:00:00:00:01";
    state.channel = PlatformChannel{36, 2, 3};
    state.networks = std::vector{
        network("aa:00:00:00:00:01", 1, "Elsewhere"),  // the link's BSSID: current whatever its channel
        network("aa:00:00:00:00:02", 36, "Office"),    // the link's name and channel
        network("aa:00:00:00:00:03", 40, "Office"),    // the link's name on another channel
        network("AA:00:00:00:00:04", 36, "office"),    // exact comparisons only
    };
    const auto result = pass(state);
    std::vector<bool> current;
    for (const auto& ap : result.accessPoints) current.push_back(ap.isCurrentNetwork);
    // Either rule is enough: the first record matches by BSSID alone, the second by name and
    // channel together. The third fails on the channel and the fourth on the letter case of its
    // name.
    EXPECT_EQ(current, (std::vector<bool>{true, true, false, false}));

    // Withheld link values never match the placeholders the telemetry shows.
    state.ssid = std::nullopt;
    state.bssid = std::nullopt;
    // The network shares the link's channel 36, and both sides show the same placeholder name.
    // Comparing the displayed texts would wrongly mark it as current, so the match has to use the
    // values the platform gave.
    state.networks = std::vector{network(std::nullopt, 36, std::nullopt)};
    const auto redacted = pass(state, false);
    EXPECT_FALSE(redacted.accessPoints.at(0).isCurrentNetwork);
}

TEST(ScanPassTest, ARecordFromElementBytes) {
    const Bytes rsn{0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04,
                    0x01, 0x00, 0x00, 0x0F, 0xAC, 0x08, 0xC0, 0x00};
    PlatformNetwork n = network("f4:f2:6d:12:34:56", 37, "Lab");
    n.channel = PlatformChannel{37, 3, 4};
    n.countryCode = "DE";
    n.beaconInterval = 100;
    n.security.wpa3Personal = true;
    // Five elements are joined into one byte string, which the pass must split again; the record
    // is expected to list all five.
    n.informationElementData = join({
        element(0, testing::textBytes("Lab")),
        element(11, {4, 0, 51, 0, 0}),
        element(48, rsn),
        element(255, join({{35}, testing::repeated(0, 21)})),
        element(255, join({{108}, testing::repeated(0, 12)})),
    });
    PlatformNetwork bare = network("00:00:0c:00:00:01", 6, "Bare");
    // 40 MHz on 6 with its secondary channel below, as its HT Operation says.
    PlatformNetwork below = network("00:00:0c:00:00:02", 6, "Below");
    below.channel = PlatformChannel{6, 1, 2};
    // The announced centre is channel 4: a 40 MHz channel with primary 6 and its secondary below
    // is centred two channel numbers lower, 6 - 2 = 4.
    below.informationElementData = element(61, join({{6, 0x03}, testing::repeated(0, 20)}));

    InMemoryInterfaceState state;
    // Matching the first network's BSSID makes it the current one, which the telemetry check
    // further down depends on.
    state.bssid = "f4:f2:6d:12:34:56";
    state.channel = PlatformChannel{37, 3, 4};
    // On 6 GHz this mode alone would give generation 6E, so a telemetry standard of 7 can only
    // come from the current network's elements.
    state.activePHYMode = 6;
    state.networks = std::vector{n, bare, below};
    const auto result = pass(state);

    const WiFiAccessPoint& ap = result.accessPoints.at(0);
    EXPECT_EQ(ap.vendor, "TP-Link");
    EXPECT_EQ(ap.informationElements.size(), 5u);
    EXPECT_EQ(ap.generation, WiFiGeneration::wifi7);
    EXPECT_EQ(ap.security, WiFiSecurity::wpa3Personal);
    // This is the centre of primary channel 37, 5950 + 5 × 37 = 6135 MHz, not the centre of the
    // whole 160 MHz block.
    EXPECT_EQ(ap.centerFrequency, 6135);
    EXPECT_EQ(ap.countryCode, "DE");
    // Utilization arrives on a scale of 0 to 255 and is kept as a percentage: 51 of 255 is 20.
    EXPECT_EQ(ap.utilization, 20);
    EXPECT_EQ(ap.stations, 4);
    EXPECT_EQ(ap.maxRate, 2882);
    EXPECT_EQ(ap.beaconInterval, 100);
    // Only presence is checked, so the wording of these two texts can change without touching this
    // test.
    EXPECT_FALSE(ap.encryption.empty());
    EXPECT_FALSE(ap.mode.empty());
    // The colour depends on the name, so it is compared with the service's own answer and not with
    // a fixed value.
    EXPECT_EQ(ap.colorHex, ColorAssignmentService::color("Lab"));
    EXPECT_EQ(ap.annotations, "");
    // A fresh record starts its history with one sample, made from this pass's readings and the
    // time passed in.
    ASSERT_EQ(ap.history.size(), 1u);
    EXPECT_EQ(ap.history[0].timestamp, passTime);
    EXPECT_EQ(ap.history[0].rssi, -60);
    EXPECT_EQ(ap.history[0].noise, -95);
    // A current network with elements of a known generation sets the link's standard.
    EXPECT_EQ(result.telemetry.standard, WiFiGeneration::wifi7);

    const WiFiAccessPoint& plain = result.accessPoints.at(1);
    EXPECT_EQ(plain.vendor, "Cisco");
    EXPECT_TRUE(plain.informationElements.empty());
    EXPECT_EQ(plain.generation, WiFiGeneration::unknown);
    // With no elements to go by, generation, rate and country keep their empty values; the vendor
    // is still found, as it comes from the BSSID prefix.
    EXPECT_EQ(plain.maxRate, 0);
    EXPECT_EQ(plain.countryCode, "");
    EXPECT_FALSE(plain.announcedCenterChannel);
    EXPECT_FALSE(ap.announcedCenterChannel);  // 160 MHz: the plan leaves no choice
    EXPECT_EQ(result.accessPoints.at(2).announcedCenterChannel, 4);
}

// The client's own failures are the caller's to handle (the scanner publishes them as a failed scan).
TEST(ScanPassTest, ClientExceptionsPassThrough) {
    struct ThrowingClient final : WiFiClient {
        // Throws on the first thing a pass needs, before there is an interface to read from.
        const WiFiInterface* defaultInterface() const override { throw std::runtime_error("netlink gone"); }
    };
    EXPECT_THROW(runScanPass(ThrowingClient(), true, passTime), std::runtime_error);
}

}  // namespace
}  // namespace orvanescope
