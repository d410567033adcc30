/*
 * Pins down the demo beacons at each stage of their path. A table of beacons is encoded into raw
 * element bytes, the bytes are parsed into base records that are built once and shared, and
 * accessPoints adds a history and a current reading for a given time. Telemetry is then derived
 * from those records. Time enters only as a step of 2.5 seconds, so readings repeat within a step,
 * and only the sample identities differ between calls. Expected bytes are assembled here
 * independently of the encoder, so a change to the table or the encoding shows up as a mismatch.
 */
#include "core/wifi/DemoData.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "core/wifi/OUIRegistry.hpp"
#include "support/ElementBytes.hpp"

namespace orvanescope {
namespace {

using namespace orvanescope::testing;
using namespace std::chrono_literals;
using Demo = OrvanescopeDemoData;

const Bytes wmm{0x00, 0x50, 0xF2, 0x02, 0x01, 0x01, 0x80, 0x00};
// The high bit marks a basic rate and the low seven bits count units of 500 kb/s: 0x8C is 12
// units, shown later as "6(B)", and 0x12 is 18 units, shown as "9".
const Bytes ofdmRates{0x8C, 0x12, 0x98, 0x24, 0xB0, 0x48, 0x60, 0x6C};
const Bytes rmEnabled{0x73, 0xD0, 0x00, 0x00, 0x0C};
const Bytes extendedCapabilities{0x04, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x40};
// The first byte of this body, and of heOperation, is the extension number that tells elements
// with ID 255 apart.
const Bytes heCapabilities = join({{0x23}, repeated(0x11, 21)});
const Bytes heOperation{0x24, 0x04, 0x00, 0x00, 0x3F, 0x00, 0xFC, 0xFF};
const Bytes htCapabilities = join({{0xEF, 0x09, 0x17, 0xFF, 0xFF}, repeated(0x00, 21)});

// Builds an RSN body: version, group cipher, one pairwise cipher, the AKM list, then the
// capabilities. The same cipher serves as group and pairwise. Counts and capabilities are
// little-endian, so 0x00C0 is written as C0 00. In that field 0x80 says that protected management
// frames are supported and 0x40 that they are required.
Bytes rsn(std::uint8_t cipher, std::initializer_list<std::uint8_t> akms, std::uint16_t pmf) {
    Bytes body{0x01, 0x00, 0x00, 0x0F, 0xAC, cipher, 0x01, 0x00, 0x00, 0x0F, 0xAC, cipher,
               static_cast<std::uint8_t>(akms.size()), 0x00};
    // Each suite is the three-byte OUI 00:0F:AC plus a type. The number of suites must match the
    // count written just before.
    for (auto akm : akms) body.insert(body.end(), {0x00, 0x0F, 0xAC, akm});
    body.insert(body.end(), {static_cast<std::uint8_t>(pmf & 0xFF), static_cast<std::uint8_t>(pmf >> 8)});
    return body;
}

// The element of `id` at position `index` among those of that ID.
const InformationElement& nth(const WiFiAccessPoint& ap, int id, std::size_t index = 0) {
    for (const auto& element : ap.informationElements) {
        // The decrement runs only when the ID matches, so index counts elements of that ID and not
        // positions in the list. The reference points into the access point, which must outlive
        // it.
        if (element.id == id && index-- == 0) return element;
    }
    // Throwing makes a missing element fail the test at once, as there is nothing valid to refer
    // to.
    throw std::out_of_range("no such element");
}

// 72 samples at 2.5 seconds make a history of three minutes. The set proves that no BSSID occurs
// twice.
TEST(DemoDataTest, ConstantsAndTable) {
    EXPECT_EQ(Demo::sampleInterval, Seconds(2.5));
    EXPECT_EQ(Demo::historyCount, 72);
    // Stops the test here on a wrong size, because the lines below index up to 13.
    ASSERT_EQ(Demo::beacons.size(), 14u);
    EXPECT_EQ(Demo::beacons[0].ssid, "Tarnwell-Studio-5G");
    EXPECT_EQ(Demo::beacons[0].bssid, "00:11:32:4A:8C:10");
    EXPECT_EQ(Demo::beacons[13].bssid, "00:18:0A:33:44:55");
    std::set<std::string_view> bssids;
    for (const auto& beacon : Demo::beacons) {
        bssids.insert(beacon.bssid);
        EXPECT_EQ(beacon.country, "US");
    }
    EXPECT_EQ(bssids.size(), 14u);
}

// Whole byte strings are compared, so the order of the elements is part of the expectation.
// Channel load is stored as a share of 255 and rounded up, so that it reads back as the percentage
// it came from: 18 % becomes 46, and 46 / 255 is 18.04 %. With DSSS rates there are twelve rates,
// of which element 1 takes eight and element 50 the other four.
TEST(DemoDataTest, ElementBytesFollowTheBeaconByteForByte) {
    // 5 GHz, 80 MHz, HT + VHT + HE, WPA3, BSS load (6 stations, 18 % → ⌈45.9⌉ = 46).
    EXPECT_EQ(Demo::beacons[0].elementBytes(),
              join({element(0, textBytes("Tarnwell-Studio-5G")), element(1, ofdmRates), element(5, {0x00, 0x03, 0x00, 0x00}),
                    element(7, {'U', 'S', 0x20, 36, 25, 0x1E}), element(11, {6, 0, 46, 0xD0, 0x03}),
                    element(45, htCapabilities), element(61, join({{36}, repeated(0x00, 21)})),
                    element(48, rsn(4, {8}, 0x00C0)), element(70, rmEnabled), element(127, extendedCapabilities),
                    element(191, {0x92, 0x01, 0x80, 0x33, 0xFA, 0xFF, 0x00, 0x00, 0xFA, 0xFF, 0x00, 0x20}),
                    element(192, {1, 42, 0x00, 0xFC, 0xFF}), element(255, heCapabilities), element(255, heOperation),
                    element(221, wmm)}));

    // 6 GHz, 320 MHz, HE + EHT, GCMP-256: no HT or VHT on 6 GHz; 4 % → ⌈10.2⌉ = 11.
    EXPECT_EQ(Demo::beacons[4].elementBytes(),
              join({element(0, textBytes("Lab-Wi-Fi7")), element(1, ofdmRates), element(5, {0x00, 0x03, 0x00, 0x00}),
                    element(7, {'U', 'S', 0x20, 1, 59, 0x1E}), element(11, {1, 0, 11, 0xD0, 0x03}),
                    element(48, rsn(9, {8}, 0x00C0)), element(70, rmEnabled), element(127, extendedCapabilities),
                    element(255, heCapabilities), element(255, heOperation),
                    element(255, join({{0x6C}, repeated(0x22, 16)})), element(255, {0x6A, 0x05, 0x00, 0x00, 0x00, 0x00}),
                    element(221, wmm)}));

    // 2.4 GHz with DSSS rates, HT, WPA (TKIP): no RSN element, its pairwise value unused.
    EXPECT_EQ(Demo::beacons[11].elementBytes(),
              join({element(0, textBytes("Printer-Setup")),
                    element(1, {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24}), element(50, {0x30, 0x48, 0x60, 0x6C}),
                    element(3, {3}), element(5, {0x00, 0x03, 0x00, 0x00}), element(7, {'U', 'S', 0x20, 1, 11, 0x1E}),
                    element(42, {0x00}), element(45, htCapabilities), element(61, join({{3}, repeated(0x00, 21)})),
                    element(221, {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01,
                                  0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02}),
                    element(70, rmEnabled), element(127, extendedCapabilities), element(221, wmm)}));

    // Transition mode lists both AKMs; the hidden beacon writes an empty SSID.
    const Bytes cafe = Demo::beacons[6].elementBytes();
    // AKM 2 is PSK and 8 is SAE. The element is searched for within the beacon, so this check
    // leaves its position open.
    const Bytes cafeRsn = element(48, rsn(4, {2, 8}, 0x0080));
    EXPECT_NE(std::search(cafe.begin(), cafe.end(), cafeRsn.begin(), cafeRsn.end()), cafe.end());
    const Bytes hidden = Demo::beacons[13].elementBytes();
    // ID 0 followed by length 0: the SSID element is still present when the name is hidden, only
    // without content.
    EXPECT_EQ(Bytes(hidden.begin(), hidden.begin() + 2), (Bytes{0x00, 0x00}));
}

TEST(DemoDataTest, VHTOperationMarksEightyMegahertzAndUpAndTheCentreChannel) {
    const auto& bases = Demo::baseAccessPoints();
    // Finds the element by its ID and length, 192 and 5, and returns the five body bytes after
    // them. An empty result means that the beacon has no such element.
    auto vhtOperation = [](const Demo::Beacon& beacon) {
        const Bytes bytes = beacon.elementBytes();
        const Bytes marker{192, 5};
        auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
        return at == bytes.end() ? Bytes{} : Bytes(at + 2, at + 7);
    };
    // The first byte is 1 from 80 MHz up and 0 below. The centre is that of the surrounding 80 MHz
    // block even for a 40 MHz beacon: channel 52 lies in 52 to 64, so 58 is written and not 54.
    EXPECT_EQ(vhtOperation(Demo::beacons[8]), (Bytes{0, 58, 0x00, 0xFC, 0xFF}));  // 40 MHz, channel 52
    EXPECT_EQ(vhtOperation(Demo::beacons[0]), (Bytes{1, 42, 0x00, 0xFC, 0xFF}));  // 80 MHz, channel 36
    EXPECT_EQ(nth(bases[8], 192).details, "802.11ac VHT Operation (5 bytes)");
}

// The table states what the parser and the rules should make of each beacon, in the order of
// Demo::beacons. The frequency is that of the primary channel: channel 36 gives 5000 + 5 * 36 =
// 5180, not the middle of its 80 MHz block. Utilization and stations come from the same element,
// so they are present or absent together. Element counts follow from the features: the ninth
// beacon has 12 where the first has 15, being without BSS Load and the two HE elements.
TEST(DemoDataTest, BaseRecordsAreDerivedByTheParserAndRules) {
    using G = WiFiGeneration;
    using S = WiFiSecurity;
    const struct {
        G generation;
        S security;
        const char* mode;
        double maxRate;
        int centre;
        const char* cipher;
        std::optional<int> utilization;
        std::optional<int> stations;
        const char* vendor;  // built-in registry rows only
        std::size_t elements;
    } expected[] = {
        {G::wifi6, S::wpa3Personal, "802.11a/n/ac/ax", 1201, 5180, "CCMP-128", 18, 6, "Unknown", 15},
        {G::wifi6, S::wpa3Personal, "802.11a/n/ac/ax", 1201, 5745, "CCMP-128", 11, 3, "Unknown", 15},
        {G::wifi6, S::wpa2Personal, "802.11b/g/n/ax", 287, 2412, "CCMP-128", 32, 14, "Unknown", 16},
        {G::wifi6e, S::wpa3Personal, "802.11ax", 2402, 6135, "GCMP-256", 8, 3, "Ubiquiti", 11},
        {G::wifi7, S::wpa3Personal, "802.11ax/be", 5764, 6295, "GCMP-256", 4, 1, "Netgear", 13},
        {G::wifi6, S::enterprise, "802.11a/n/ac/ax", 1201, 5745, "CCMP-256", 24, 8, "Ubiquiti", 15},
        {G::wifi6, S::wpa2wpa3Mixed, "802.11b/g/n/ax", 287, 2437, "CCMP-128", 41, 9, "Unknown", 16},
        {G::wifi6, S::wpa3Personal, "802.11a/n/ac/ax", 2402, 5500, "CCMP-128", 12, 2, "Ubiquiti", 15},
        {G::wifi5, S::wpa2Personal, "802.11a/n/ac", 400, 5260, "CCMP-128", std::nullopt, std::nullopt, "Google", 12},
        {G::wifi4, S::open, "802.11b/g/n", 144, 2462, "None", 58, 19, "Unknown", 13},
        {G::wifi4, S::wpa2Personal, "802.11b/g/n", 300, 2437, "CCMP-128", std::nullopt, std::nullopt, "Netgear", 13},
        {G::wifi4, S::wpaPersonal, "802.11b/g/n", 144, 2422, "TKIP", std::nullopt, std::nullopt, "Unknown", 13},
        {G::wifi6, S::wpa2Personal, "802.11a/n/ac/ax", 1201, 5220, "CCMP-128", 22, 3, "eero", 15},
        {G::wifi6e, S::wpa3Personal, "802.11ax", 1201, 6615, "CCMP-128", std::nullopt, std::nullopt, "Unknown", 10},
    };
    // Must stay a reference, because the end of the test compares its address with that of a
    // second call.
    const auto& bases = Demo::baseAccessPoints();
    // The table has 14 rows, and the loop below indexes it by the size of the records, so a
    // different size must stop the test first.
    ASSERT_EQ(bases.size(), 14u);
    for (std::size_t i = 0; i < bases.size(); ++i) {
        SCOPED_TRACE("beacon " + std::to_string(i + 1));
        const auto& ap = bases[i];
        const auto& beacon = Demo::beacons[i];
        const auto& e = expected[i];
        EXPECT_EQ(ap.generation, e.generation);
        EXPECT_EQ(ap.security, e.security);
        EXPECT_EQ(ap.mode, e.mode);
        EXPECT_EQ(ap.maxRate, e.maxRate);
        EXPECT_EQ(ap.centerFrequency, e.centre);
        EXPECT_EQ(ap.encryption, e.cipher);
        EXPECT_EQ(ap.utilization, e.utilization);
        EXPECT_EQ(ap.stations, e.stations);
        EXPECT_EQ(ap.vendor, e.vendor);
        EXPECT_EQ(ap.informationElements.size(), e.elements);

        EXPECT_EQ(ap.bssid, beacon.bssid);
        EXPECT_EQ(ap.signal, beacon.signal);
        EXPECT_EQ(ap.noise, beacon.noise);
        EXPECT_EQ(ap.channel, beacon.channel);
        EXPECT_EQ(ap.band, beacon.band);
        EXPECT_EQ(ap.width, beacon.width);
        EXPECT_EQ(ap.countryCode, "US");
        EXPECT_EQ(ap.beaconInterval, 100);
        // Only the first beacon is marked as the current network, which is what telemetry later
        // picks up.
        EXPECT_EQ(ap.isCurrentNetwork, i == 0);
        EXPECT_EQ(ap.annotations, beacon.note);
        EXPECT_EQ(ap.colorHex, beacon.color);
        // Base records carry no samples. The history depends on the time and is added by
        // accessPoints.
        EXPECT_TRUE(ap.history.empty());
    }
    EXPECT_EQ(&Demo::baseAccessPoints(), &bases);  // built once
}

// Follows the bytes through to the texts shown for each element. Titles are compared in beacon
// order, and the details show the decoded fields.
TEST(DemoDataTest, ElementTextsOfTheFirstAndTheHiddenBeacon) {
    const auto& first = Demo::baseAccessPoints()[0];
    std::vector<std::string> titles;
    for (const auto& element : first.informationElements) titles.emplace_back(element.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"SSID", "Supported Rates", "TIM (Traffic Indication Map)", "Country",
                                                "BSS Load", "HT Capabilities", "HT Operation", "RSNE",
                                                "RM Enabled Capabilities", "Extended Capabilities", "VHT Capabilities",
                                                "VHT Operation", "HE Capabilities (Wi-Fi 6)", "HE Operation (Wi-Fi 6)",
                                                "Vendor Specific (Unknown)"}));
    EXPECT_EQ(first.ssid, "Tarnwell-Studio-5G");
    EXPECT_EQ(nth(first, 0).details, "Tarnwell-Studio-5G");
    EXPECT_EQ(nth(first, 1).details, "6(B), 9, 12(B), 18, 24(B), 36, 48, 54 Mbps");
    EXPECT_EQ(nth(first, 7).details, "Country Code: US");
    EXPECT_EQ(nth(first, 11).details, "Stations: 6; Channel Utilization: 18%");
    EXPECT_EQ(nth(first, 48).details, "Pairwise: CCMP-128; AKM: SAE; PMF: Required");
    EXPECT_EQ(nth(first, 221).details, "OUI: 00:50:F2, Type: 2, Length: 8");

    const auto& hidden = Demo::baseAccessPoints()[13];
    // The record keeps the empty name. The placeholder text appears only in the details of the
    // SSID element.
    EXPECT_EQ(hidden.ssid, "");
    EXPECT_TRUE(hidden.isHidden);
    EXPECT_EQ(nth(hidden, 0).details, "<Wildcard / Hidden>");

    const auto& bases = Demo::baseAccessPoints();
    EXPECT_EQ(nth(bases[2], 48).details, "Pairwise: CCMP-128; AKM: PSK; PMF: Capable");
    EXPECT_EQ(nth(bases[10], 48).details, "Pairwise: CCMP-128; AKM: PSK; PMF: Not supported");
    // This beacon has two elements with ID 221. The first is the 22-byte WPA element, and the
    // second has the same content as the WMM element of the other beacons.
    EXPECT_EQ(nth(bases[11], 221, 0).details, "OUI: 00:50:F2, Type: 1, Length: 22");
    for (const auto& element : bases[9].informationElements) EXPECT_NE(element.id, 48);  // open: no RSN
}

// Works on Unicode scalars: a text of one character gives its code point, so "A" is 65, and an
// empty text gives 0.
TEST(DemoDataTest, SeedOfABSSID) {
    EXPECT_EQ(Demo::seed("00:11:32:4A:8C:10"), 1351.0);
    EXPECT_EQ(Demo::seed(""), 0.0);
    EXPECT_EQ(Demo::seed("A"), 65.0);
    EXPECT_EQ(Demo::seed("\xC3\xA9"), 233.0);  // one scalar, U+00E9, not two bytes
}

// The newest sample belongs to the step of the requested time, and the others reach back 71 steps.
// At step 1 the history therefore runs from step -70 to step 1, which puts step 0 at index 70. The
// same step gives the same reading whichever window it is seen through: -41 and -91 both times.
TEST(DemoDataTest, HistoryOfTheFirstBeaconAtTheFirstSteps) {
    const TimePoint epoch{};
    const auto atStep0 = Demo::accessPoints(epoch);
    ASSERT_EQ(atStep0.size(), 14u);
    EXPECT_EQ(atStep0[0].signal, -41);
    EXPECT_EQ(atStep0[0].noise, -91);  // step 0 is a multiple of 17

    const auto atStep1 = Demo::accessPoints(epoch + 2500ms);
    const auto& history = atStep1[0].history;
    ASSERT_EQ(history.size(), 72u);
    EXPECT_EQ(history[70].rssi, -41);
    EXPECT_EQ(history[70].noise, -91);
    EXPECT_EQ(history[71].rssi, -40);
    EXPECT_EQ(history[71].noise, -92);
    EXPECT_EQ(atStep1[0].signal, -40);
    EXPECT_EQ(atStep1[0].noise, -92);
    EXPECT_EQ(history[71].timestamp, epoch + 2500ms);
    EXPECT_EQ(history[0].timestamp, epoch - 70 * 2500ms);
}

// A time belongs to the step that began at or before it. One nanosecond before a boundary is still
// the previous step, and 2499.999 ms after it is still the same one.
TEST(DemoDataTest, StepsFromWholeMillisecondsWithBoundariesInTheirStep) {
    // 2026-12-31 09:00:00 UTC is step 715 978 080 exactly (1 789 945 200 s / 2.5).
    const TimePoint boundary{std::chrono::seconds(1'789'945'200)};
    const long long k = 715'978'080;
    // Reads the step back from the newest sample of the first record. The timestamp is returned by
    // value, since the list it comes from is gone when the lambda ends.
    auto newest = [](TimePoint at) { return Demo::accessPoints(at)[0].history.back().timestamp; };
    const TimePoint stepStart{std::chrono::milliseconds(k * 2500)};
    ASSERT_EQ(stepStart, boundary);
    EXPECT_EQ(newest(boundary), boundary);
    EXPECT_EQ(newest(boundary + 2499ms), boundary);
    EXPECT_EQ(newest(boundary + 2499999us), boundary);
    EXPECT_EQ(newest(boundary - 1ns), boundary - 2500ms);
    EXPECT_EQ(newest(boundary + 2500ms), boundary + 2500ms);
    // Division that truncates toward zero would place this time in step 0. Rounding down gives
    // step -1, which starts 2.5 seconds before the epoch.
    EXPECT_EQ(newest(TimePoint{} - 1ms), TimePoint{} - 2500ms);  // before 1970 the step is still the floor
}

TEST(DemoDataTest, SeventyTwoSamplesOldestFirstWithTheNoiseBump) {
    const TimePoint at{std::chrono::milliseconds(1'789'945'201'234LL)};
    const auto records = Demo::accessPoints(at);
    ASSERT_EQ(records.size(), 14u);
    // The time is 1234 ms into its step, so the division drops the remainder and yields 715 978
    // 080.
    const long long k = 1'789'945'201'234LL / 2500;
    int bumps = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& ap = records[i];
        const auto& beacon = Demo::beacons[i];
        ASSERT_EQ(ap.history.size(), 72u);
        for (std::size_t j = 0; j < ap.history.size(); ++j) {
            // Index 0 is 71 steps before the newest and index 71 is step k itself, so timestamps
            // rise by 2500 ms from one sample to the next.
            const long long s = k - 71 + static_cast<long long>(j);
            const auto& sample = ap.history[j];
            EXPECT_EQ(sample.timestamp, TimePoint{std::chrono::milliseconds(s * 2500)});
            // Noise stays at the beacon's value except on steps divisible by 17, where it is one
            // higher.
            EXPECT_EQ(sample.noise, beacon.noise + (s % 17 == 0 ? 1 : 0));
            if (s % 17 == 0) ++bumps;
            // The allowed distance is the beacon's drift rounded to the nearest whole number plus
            // one: a drift of 2.5 would allow 4.
            EXPECT_LE(std::abs(sample.rssi - beacon.signal), 1 + static_cast<int>(beacon.drift + 0.5)) << j;
        }
        // The current reading is the newest sample, so a list and a chart drawn from one record
        // agree at the right edge.
        EXPECT_EQ(ap.signal, ap.history.back().rssi);
        EXPECT_EQ(ap.noise, ap.history.back().noise);
        const auto& base = Demo::baseAccessPoints()[i];
        EXPECT_EQ(ap.bssid, base.bssid);
        EXPECT_EQ(ap.mode, base.mode);
        EXPECT_EQ(ap.informationElements, base.informationElements);
    }
    // 72 consecutive steps hold four or five multiples of 17, depending on where the window
    // starts. Changing the time at the top can therefore change this factor.
    EXPECT_EQ(bumps, 14 * 4);  // steps 715 978 018, 036, 054 and 072 of this window
}

// The two times lie 10 ms and 2490 ms into the same step, so every reading and timestamp must
// match.
TEST(DemoDataTest, TwoCallsWithinOneStepGiveEqualValuesWithNewIdentities) {
    const TimePoint at{std::chrono::milliseconds(1'789'945'200'000LL)};
    const auto a = Demo::accessPoints(at + 10ms);
    const auto b = Demo::accessPoints(at + 2490ms);
    std::set<Uuid> ids;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].signal, b[i].signal);
        EXPECT_EQ(a[i].noise, b[i].noise);
        for (std::size_t j = 0; j < a[i].history.size(); ++j) {
            EXPECT_EQ(a[i].history[j].rssi, b[i].history[j].rssi);
            EXPECT_EQ(a[i].history[j].noise, b[i].history[j].noise);
            EXPECT_EQ(a[i].history[j].timestamp, b[i].history[j].timestamp);
            ids.insert(a[i].history[j].id);
            ids.insert(b[i].history[j].id);
        }
    }
    // The set drops duplicates, so the full 2016 is reached only if no identity repeats within a
    // record, between records or between the two calls.
    EXPECT_EQ(ids.size(), 2u * 14u * 72u);
}

// Signal, noise, channel, band, width and standard are taken over from the record marked as
// current, and the transmit rate equals the 1201 expected as its maximum rate.
TEST(DemoDataTest, TelemetryFollowsTheCurrentNetwork) {
    const auto records = Demo::accessPoints(TimePoint{std::chrono::seconds(1'789'945'200)});
    const auto telemetry = Demo::telemetry(records);
    EXPECT_EQ(telemetry.interfaceName, "wlan0");
    EXPECT_EQ(telemetry.associatedSSID, "Tarnwell-Studio-5G");
    EXPECT_EQ(telemetry.associatedBSSID, "00:11:32:4A:8C:10");
    EXPECT_EQ(telemetry.rssi, records[0].signal);
    EXPECT_EQ(telemetry.noise, records[0].noise);
    EXPECT_EQ(telemetry.txRate, 1201.0);
    EXPECT_EQ(telemetry.channel, 36);
    EXPECT_EQ(telemetry.band, WiFiBand::five);
    EXPECT_EQ(telemetry.width, ChannelWidth::eighty);
    EXPECT_EQ(telemetry.mcsIndex, 11);
    EXPECT_EQ(telemetry.spatialStreams, 2);
    EXPECT_EQ(telemetry.standard, WiFiGeneration::wifi6);

    // The first current record counts, wherever it stands.
    auto moved = records;
    // The first record has to lose its mark, or it would still win. With the fifth and seventh
    // marked, the fifth is used.
    moved[0].isCurrentNetwork = false;
    moved[4].isCurrentNetwork = true;
    moved[6].isCurrentNetwork = true;
    EXPECT_EQ(Demo::telemetry(moved).associatedBSSID, "2C:30:33:DE:F0:77");
    EXPECT_EQ(Demo::telemetry(moved).standard, WiFiGeneration::wifi7);

    // Without a current record the fields tested here keep the defaults of HardwareTelemetry,
    // except for the interface name, which is "wlan0" either way.
    const auto empty = Demo::telemetry({});
    EXPECT_EQ(empty.interfaceName, "wlan0");
    EXPECT_FALSE(empty.associatedSSID);
    EXPECT_FALSE(empty.associatedBSSID);
    EXPECT_EQ(empty.channel, 0);
    EXPECT_EQ(empty.band, WiFiBand::five);
    EXPECT_EQ(empty.width, ChannelWidth::twenty);
    EXPECT_EQ(empty.rssi, 0);
    EXPECT_EQ(empty.txRate, 0.0);
    EXPECT_EQ(empty.mcsIndex, 0);
    EXPECT_EQ(empty.spatialStreams, 1);
    EXPECT_EQ(empty.standard, WiFiGeneration::wifi6);
}

}  // namespace
}  // namespace orvanescope
