/*
 * Checks how WiFiEnvironmentSnapshot::make turns live telemetry, access points and assessment
 * issues into the plain values of a snapshot. The link tests change one telemetry object step by
 * step and rebuild the snapshot each time, to find which readings become empty optionals. The last
 * test passes rows and findings through and checks their text forms, their fallbacks and their
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"

namespace orvanescope {
namespace {

using testing::march1st;

// Leaves the access points and issues empty so that a test sees the link fields alone. The scan
// count is fixed at 7, a value the first test looks for.
WiFiEnvironmentSnapshot fromTelemetry(const HardwareTelemetry& t) {
    return WiFiEnvironmentSnapshot::make(march1st(), t.interfaceName, 7, t, {}, {});
}

TEST(SnapshotBuilderTest, InitialTelemetryGivesOnlyInterfaceAndStandard) {
    const WiFiEnvironmentSnapshot s = fromTelemetry(HardwareTelemetry{});
    EXPECT_EQ(s.timestamp, march1st());
    EXPECT_EQ(s.interfaceName, "Wi-Fi");
    EXPECT_EQ(s.scanCycles, 7);
    // These are optionals, so the test is for presence: a channel stored as 0 would count as
    // present and fail here.
    EXPECT_FALSE(s.associatedSSID || s.associatedBSSID || s.currentChannel || s.currentBand || s.currentWidth ||
                 s.currentSignal || s.currentTxRate);
    EXPECT_EQ(s.currentStandard, "Wi-Fi 6 (802.11ax)");
    EXPECT_TRUE(s.accessPoints.empty());
    EXPECT_TRUE(s.issues.empty());
}

TEST(SnapshotBuilderTest, LinkFieldRules) {
    HardwareTelemetry t;
    t.associatedSSID = "Home";
    t.associatedBSSID = "aa:bb:cc:dd:ee:ff";
    t.band = WiFiBand::six;
    t.width = ChannelWidth::oneSixty;

    // Band and width are set above, yet they must vanish together with the channel: without a
    // positive channel none of the three is reported.
    t.channel = 0;
    EXPECT_FALSE(fromTelemetry(t).currentChannel || fromTelemetry(t).currentBand || fromTelemetry(t).currentWidth);
    t.channel = -3;
    EXPECT_FALSE(fromTelemetry(t).currentChannel || fromTelemetry(t).currentBand || fromTelemetry(t).currentWidth);
    // The lowest positive channel is enough to bring back channel, band and width, which places
    // the boundary between 0 and 1.
    t.channel = 1;
    const WiFiEnvironmentSnapshot s = fromTelemetry(t);
    EXPECT_EQ(s.currentChannel, 1);
    EXPECT_EQ(s.currentBand, "6 GHz");
    EXPECT_EQ(s.currentWidth, "160 MHz");
    EXPECT_EQ(s.associatedSSID, "Home");
    EXPECT_EQ(s.associatedBSSID, "aa:bb:cc:dd:ee:ff");

    struct SignalCase {
        int rssi;
        std::optional<std::int64_t> expected;
    };
    // Zero alone means no reading. A positive value such as 5 is passed on unchanged, so the rule
    // is not that a signal must be negative.
    for (const SignalCase c : {SignalCase{0, std::nullopt}, {-1, -1}, {-67, -67}, {5, 5}}) {
        t.rssi = c.rssi;
        EXPECT_EQ(fromTelemetry(t).currentSignal, c.expected) << c.rssi;
    }

    struct RateCase {
        double rate;
        std::optional<double> expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A rate must be finite and above zero. NaN and infinity need their own cases: a check for
    // rate <= 0 is false for both and would let them through.
    for (const RateCase c : {RateCase{0, std::nullopt}, {-5, std::nullopt}, {std::nan(""), std::nullopt},
                             {inf, std::nullopt}, {0.5, 0.5}, {1201, 1201}}) {
        t.txRate = c.rate;
        EXPECT_EQ(fromTelemetry(t).currentTxRate, c.expected) << c.rate;
    }

    // An unknown generation leaves the link's standard empty, whereas an access point row with the
    // same value reads "Not reported" in the next test.
    t.standard = WiFiGeneration::unknown;
    EXPECT_FALSE(fromTelemetry(t).currentStandard);
    t.standard = WiFiGeneration::wifi6e;
    EXPECT_EQ(fromTelemetry(t).currentStandard, "Wi-Fi 6E (802.11ax 6GHz)");
}

TEST(SnapshotBuilderTest, RowsAndFindingsMapInOrder) {
    WiFiAccessPoint ap;
    ap.bssid = "aa:bb:cc:dd:ee:01";
    ap.ssid = "Cafe";
    ap.vendor = "Ubiquiti";
    // Signal and noise together give the row's ratio: -61 - (-94) = 33.
    ap.signal = -61;
    ap.noise = -94;
    ap.channel = 149;
    ap.band = WiFiBand::five;
    ap.width = ChannelWidth::eighty;
    ap.security = WiFiSecurity::wpa2wpa3Mixed;
    ap.generation = WiFiGeneration::unknown;
    ap.isCurrentNetwork = true;
    ap.annotations = "by the window";

    // The copy keeps the name Cafe, so the placeholder expected for it can come only from the
    // hidden flag, not from an empty name.
    WiFiAccessPoint hidden = ap;
    hidden.bssid = "aa:bb:cc:dd:ee:02";
    hidden.isHidden = true;
    WiFiAccessPoint unnamed = ap;
    unnamed.bssid = "aa:bb:cc:dd:ee:03";
    unnamed.ssid = "";
    // A single space is not an empty name: the row keeps it as it is and gets no placeholder.
    WiFiAccessPoint blank = ap;
    blank.bssid = "aa:bb:cc:dd:ee:04";
    blank.ssid = " ";

    // One issue of each severity used here, with error mapping to the word CRITICAL. The order
    // runs from mild to severe, so sorting by severity would show up in the checks on the indices.
    const std::vector<AssessmentIssue> issues = {
        {"Weak", "Signal is weak.", AssessmentSeverity::info},
        {"Legacy", "WPA is old.", AssessmentSeverity::warning},
        {"Open", "No encryption.", AssessmentSeverity::error},
    };
    const WiFiEnvironmentSnapshot s = WiFiEnvironmentSnapshot::make(march1st(), "wlan0", 3, HardwareTelemetry{},
                                                                    {ap, hidden, unnamed, blank}, issues);

    ASSERT_EQ(s.accessPoints.size(), 4u);
    const auto& r = s.accessPoints[0];
    EXPECT_EQ(r.ssid, "Cafe");
    EXPECT_EQ(r.bssid, "aa:bb:cc:dd:ee:01");
    EXPECT_EQ(r.vendor, "Ubiquiti");
    EXPECT_EQ(r.channel, 149);
    EXPECT_EQ(r.band, "5 GHz");
    EXPECT_EQ(r.width, "80 MHz");
    EXPECT_EQ(r.signal, -61);
    EXPECT_EQ(r.noise, -94);
    EXPECT_EQ(r.snr, 33);
    EXPECT_EQ(r.security, "WPA2/WPA3");
    EXPECT_EQ(r.standard, "Not reported");
    EXPECT_TRUE(r.isAssociated);
    EXPECT_EQ(r.notes, "by the window");
    EXPECT_EQ(s.accessPoints[1].ssid, "Hidden Network");
    EXPECT_EQ(s.accessPoints[2].ssid, "Hidden Network");
    EXPECT_EQ(s.accessPoints[3].ssid, " ");
    EXPECT_EQ(s.accessPoints[3].bssid, "aa:bb:cc:dd:ee:04");

    ASSERT_EQ(s.issues.size(), 3u);
    EXPECT_EQ(s.issues[0], (WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot{"INFO", "Weak", "Signal is weak."}));
    EXPECT_EQ(s.issues[1].severity, "WARNING");
    EXPECT_EQ(s.issues[2].severity, "CRITICAL");
    EXPECT_EQ(s.issues[2].title, "Open");
}

}  // namespace
}  // namespace orvanescope
