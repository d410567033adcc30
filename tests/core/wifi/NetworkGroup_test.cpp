/*
 * Pins down what a NetworkGroup derives from its members in three cases: none, one, and three that
 * differ. Each test fills the records by hand, puts them into a const group and reads the derived
 * values. In the last case the fields are spread so that the rules pull apart: the largest
 * difference, the strongest signal and the first member point to different records.
 */
#include "core/wifi/NetworkGroup.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

// Noise is fixed at -95, so the signal-to-noise difference is signal + 95 unless a test sets noise
// again.
WiFiAccessPoint member(std::string bssid, int signal, int channel, ChannelWidth width, WiFiBand band) {
    WiFiAccessPoint ap;
    ap.bssid = std::move(bssid);
    ap.signal = signal;
    ap.noise = -95;
    ap.channel = channel;
    ap.width = width;
    ap.band = band;
    return ap;
}

TEST(NetworkGroupTest, EmptyGroup) {
    // The fourth field is left out, so isExpanded shows its default.
    const NetworkGroup g{"k", "k", {}};
    EXPECT_TRUE(g.isExpanded);
    EXPECT_FALSE(g.isMultiBSSID());
    EXPECT_EQ(g.bestSignal(), -100);
    EXPECT_EQ(g.displayBSSID(), "");
    EXPECT_EQ(g.displayVendor(), "");
    EXPECT_EQ(g.displayChannels(), "");
    EXPECT_EQ(g.displayWidths(), "");
    EXPECT_EQ(g.displayBands(), "");
    EXPECT_EQ(g.displayModes(), "");
    // Without members the group counts as secure, while the one with an open member in
    // SeveralMembers does not.
    EXPECT_TRUE(g.isSecure());
    EXPECT_EQ(g.securityDisplay(), "");
    EXPECT_EQ(g.generation(), WiFiGeneration::unknown);
    EXPECT_EQ(g.colorHex(), "#30D158");
    EXPECT_EQ(g.bestMaxRate(), 0.0);
    EXPECT_EQ(g.bestSNR(), 0);
    EXPECT_FALSE(g.avgUtilization());
    EXPECT_FALSE(g.totalStations());
    EXPECT_EQ(g.displayCountry(), "\xE2\x80\x94");
    EXPECT_EQ(g.displayBeacon(), "\xE2\x80\x94");
}

TEST(NetworkGroupTest, SingleMember) {
    auto ap = member("aa:bb:CC:00:00:01", -120, 6, ChannelWidth::forty, WiFiBand::twoPointFour);
    ap.vendor = "Cisco";
    ap.mode = "802.11n/g/b";
    ap.security = WiFiSecurity::wpa3Personal;
    ap.colorHex = "#007AFF";
    ap.maxRate = 300;
    ap.beaconInterval = 100;
    // With the signal at -120 the difference is -30: a negative value is passed on, not raised to
    // the 0 of an empty group.
    ap.noise = -90;
    const NetworkGroup g{"Home", "Home", {ap}};
    EXPECT_FALSE(g.isMultiBSSID());
    EXPECT_EQ(g.bestSignal(), -120);  // not clamped to the empty-group value
    EXPECT_EQ(g.displayBSSID(), "aa:bb:CC:00:00:01");
    EXPECT_EQ(g.displayVendor(), "Cisco");
    EXPECT_EQ(g.displayChannels(), "6");
    EXPECT_EQ(g.displayWidths(), "40 MHz");
    EXPECT_EQ(g.displayBands(), "2.4 GHz");
    EXPECT_EQ(g.displayModes(), "802.11n/g/b");
    EXPECT_TRUE(g.isSecure());
    EXPECT_EQ(g.securityDisplay(), "WPA3 (SAE)");
    EXPECT_EQ(g.colorHex(), "#007AFF");
    EXPECT_EQ(g.bestMaxRate(), 300.0);
    EXPECT_EQ(g.bestSNR(), -30);
    // Beacon intervals count in units of 1.024 ms, so 100 units are 102.4 ms, shown without the
    // fraction.
    EXPECT_EQ(g.displayBeacon(), "102 ms");
}

TEST(NetworkGroupTest, SeveralMembers) {
    auto a = member("a", -70, 149, ChannelWidth::twenty, WiFiBand::five);
    auto b = member("b", -50, 36, ChannelWidth::oneSixty, WiFiBand::twoPointFour);
    auto c = member("c", -60, 36, ChannelWidth::twenty, WiFiBand::five);
    a.security = WiFiSecurity::wpa2Personal;
    b.security = WiFiSecurity::open;
    c.security = WiFiSecurity::wpa2Personal;
    a.generation = WiFiGeneration::wifi5;
    b.generation = WiFiGeneration::wifi6e;
    a.utilization = 10;
    c.utilization = 15;
    a.stations = 3;
    a.countryCode = "US";
    c.countryCode = "US";
    a.mode = "";
    b.mode = "802.11ax";
    c.mode = "802.11ac/n/a";
    a.noise = -100;  // SNR 30, larger than the strongest member's 45? no: b has 45
    b.noise = -95;
    c.noise = -110;  // SNR 50: the largest difference, not the strongest member's
    a.maxRate = 866.7;
    b.maxRate = 2401.9;
    a.vendor = "Cisco";
    b.vendor = "Apple";
    c.vendor = "Cisco";
    // Zero in the first member gives the placeholder, although the second has a usable 100.
    a.beaconInterval = 0;
    b.beaconInterval = 100;

    const NetworkGroup g{"Net", "Net", {a, b, c}};
    EXPECT_TRUE(g.isMultiBSSID());
    EXPECT_EQ(g.bestSignal(), -50);
    EXPECT_EQ(g.displayBSSID(), "<Multiple values>");
    // Channel 36 occurs twice but is listed once. The order is numeric; as text, 149 would come
    // first.
    EXPECT_EQ(g.displayChannels(), "36, 149");
    // Unlike the channels, the widths do not ascend by number.
    EXPECT_EQ(g.displayWidths(), "160 MHz, 20 MHz");
    EXPECT_EQ(g.displayBands(), "2.4 GHz, 5 GHz");
    // The empty mode of the first member is left out instead of adding a blank item.
    EXPECT_EQ(g.displayModes(), "802.11ac/n/a, 802.11ax");
    EXPECT_FALSE(g.isSecure());
    const std::string security = g.securityDisplay();
    // The order of the distinct values is not fixed, so both are accepted.
    EXPECT_TRUE(security == "WPA2 (PSK), Open" || security == "Open, WPA2 (PSK)") << security;
    const std::string vendors = g.displayVendor();
    EXPECT_TRUE(vendors == "Apple, Cisco" || vendors == "Cisco, Apple") << vendors;
    EXPECT_EQ(g.generation(), WiFiGeneration::wifi6e);
    // Members without a value are not counted: (10 + 15) / 2 is 12.5, cut to 12. Counting the
    // second as zero would give 8.
    EXPECT_EQ(g.avgUtilization(), 12);
    EXPECT_EQ(g.totalStations(), 3);
    EXPECT_EQ(g.displayCountry(), "US");
    EXPECT_EQ(g.bestSNR(), 50);
    EXPECT_DOUBLE_EQ(g.bestMaxRate(), 2401.9);
    EXPECT_EQ(g.displayBeacon(), "\xE2\x80\x94");  // only the first member counts
}

}  // namespace
}  // namespace orvanescope
