/*
 * Checks the strings and numbers the inspector shows for one access point: summary metrics, radio
 * and protocol rows, signal history, advertised capabilities, annotation tags and the download
 * alert. Most tests build a WiFiAccessPoint by hand, pass it to a text function and compare the
 * exact wording. The co-channel test also runs assessAccessPoint on the same list, because the row
 * and the finding have to agree on which networks share a channel.
 */
#include "core/inspect/InspectorTexts.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "core/base/UnicodeText.hpp"
#include "core/state/RFAssessment.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono;

// Sets just the fields that identify an access point and its channel; signal, noise, history and
// the rest keep their defaults, so a test that depends on them has to set them itself.
WiFiAccessPoint accessPoint(std::string bssid, int channel, WiFiBand band = WiFiBand::twoPointFour) {
    WiFiAccessPoint ap;
    ap.bssid = std::move(bssid);
    ap.channel = channel;
    ap.band = band;
    return ap;
}

// The length is fixed at 0 and the title is the same for every id, so results in these tests can
// depend on the id and the details alone.
InformationElement element(int id, std::string details = {}) { return {id, 0, "Element", std::move(details)}; }

TEST(InspectorTextsTest, SectionTitlesAreUpperCasedWithoutLocale) {
    EXPECT_EQ(inspectorSectionTitle("Radio & Channel"), "RADIO & CHANNEL");
    EXPECT_EQ(inspectorSectionTitle("Information Elements (IE)"), "INFORMATION ELEMENTS (IE)");
    // No Turkish dotted capital I, and sharp s grows into two letters.
    EXPECT_EQ(inspectorSectionTitle("istasyon stra\u00DFe"), "ISTASYON STRASSE");
    EXPECT_EQ(unicodeUppercased("\u00E9t\u00E9"), "\u00C9T\u00C9");
}

TEST(InspectorTextsTest, OverviewCountsTheWholeListByBand) {
    EXPECT_EQ(bandCounts({}), (BandCounts{0, 0, 0, 0}));
    const std::vector<WiFiAccessPoint> list{accessPoint("a", 1), accessPoint("b", 36, WiFiBand::five),
                                            accessPoint("c", 6), accessPoint("d", 37, WiFiBand::six),
                                            accessPoint("e", 40, WiFiBand::five)};
    // The total comes first and 6 GHz last. Channel 37 is counted under 6 GHz because its band
    // field says so; the channel number does not decide.
    EXPECT_EQ(bandCounts(list), (BandCounts{5, 2, 2, 1}));
    EXPECT_EQ(accessPointCountText(0), "0 APs");
    EXPECT_EQ(accessPointCountText(12), "12 APs");
    EXPECT_EQ(assessmentHeadingText(0), "QUALIFIED ASSESSMENTS (0)");
}

TEST(InspectorTextsTest, SummaryMetricsAndQualityBoundaries) {
    struct Case {
        int signal;
        const char* word;
        NamedColor color;
    };
    // Each pair sits on both sides of a boundary: -55, -68 and -80 still belong to the better
    // grade, and one dBm less drops to the next.
    const Case cases[] = {{-55, "Excellent", NamedColor::green}, {-56, "Good", NamedColor::cyan},
                          {-68, "Good", NamedColor::cyan},       {-69, "Fair", NamedColor::yellow},
                          {-80, "Fair", NamedColor::yellow},     {-81, "Poor", NamedColor::red},
                          {-20, "Excellent", NamedColor::green}};
    for (const Case& c : cases) {
        WiFiAccessPoint ap;
        ap.signal = c.signal;
        ap.noise = -95;
        const SummaryMetrics metrics = summaryMetrics(ap);
        EXPECT_EQ(metrics.quality, c.word) << c.signal;
        EXPECT_EQ(metrics.qualityColor.color, c.color) << c.signal;
        EXPECT_EQ(metrics.signal, std::to_string(c.signal));
        // SNR is signal minus noise, and the noise is -95 here, so a signal of -55 gives -55 -
        // (-95) = 40.
        EXPECT_EQ(metrics.snr, std::to_string(c.signal + 95));
    }
    // A noise floor of 0 is shown as it comes: the SNR equals the signal.
    WiFiAccessPoint silent;
    silent.signal = -61;
    EXPECT_EQ(summaryMetrics(silent).snr, "-61");
}

// Finds the row by its label, so the tests using it do not depend on the row's position.
std::string coChannelRow(const WiFiAccessPoint& ap, const std::vector<WiFiAccessPoint>& list) {
    for (const InfoRowText& row : radioChannelRows(ap, list)) {
        if (row.label == "Co-Channel APs") return row.value;
    }
    // An empty string differs from the "0" of a row that counted nobody, so a renamed or dropped
    // label fails the comparisons instead of passing as zero.
    return {};
}

// The inspector's row and the crowded-channel finding count the same networks:
// the same channel in the same band, other BSSIDs.
TEST(InspectorTextsTest, CoChannelRowAgreesWithTheCrowdedChannelRule) {
    const WiFiAccessPoint selected = accessPoint("aa:bb", 1);
    std::vector<WiFiAccessPoint> list{selected, accessPoint("cc", 1), accessPoint("dd", 1),
                                      // 6 GHz channel 1 is thousands of MHz away; 2.4 GHz 6 is another channel.
                                      accessPoint("s1", 1, WiFiBand::six), accessPoint("s2", 1, WiFiBand::six),
                                      accessPoint("ee", 6)};
    // The list contains the selected access point itself, which is not counted; "cc" and "dd"
    // remain.
    EXPECT_EQ(coChannelRow(selected, list), "2");
    // With three networks on the channel, the selected one included, the finding must not appear
    // yet.
    for (const AssessmentIssue& issue : assessAccessPoint(selected, list)) {
        EXPECT_EQ(issue.title.find("Too Many Networks"), std::string::npos) << issue.title;
    }

    // Same BSSID in another case is another access point; the same BSSID is itself.
    list.push_back(accessPoint("AA:BB", 1));
    list.push_back(selected);
    // "AA:BB" raises the count from 2 to 3, while the second copy of the selected entry adds
    // nothing, since entries are told apart by exact BSSID.
    EXPECT_EQ(coChannelRow(selected, list), "3");
    const std::vector<AssessmentIssue> issues = assessAccessPoint(selected, list);
    // This has to be an ASSERT: front() on an empty vector is undefined, so the test must stop
    // here if there are no issues.
    ASSERT_FALSE(issues.empty());
    EXPECT_EQ(issues.front().title, "Too Many Networks on Channel 1");
    // The message includes the selected network, the row does not: 3 others plus itself make 4.
    EXPECT_NE(issues.front().message.find("shared by 4 networks"), std::string::npos) << issues.front().message;

    EXPECT_EQ(coChannelRow(selected, {selected}), "0");
    EXPECT_EQ(coChannelRow(selected, {}), "0");
}

TEST(InspectorTextsTest, PmfComesFromTheFirstRsnElementOnly) {
    struct Case {
        std::vector<InformationElement> elements;
        const char* expected;
    };
    // The first element with id 48 decides even when it lacks the marker and a later one has it. A
    // marker with nothing after it yields an empty text, which is distinct from "Not reported".
    const Case cases[] = {
        {{}, "Not reported"},
        {{element(0, "PMF: Required")}, "Not reported"},
        {{element(48, "Version 1; Pairwise: CCMP; PMF: Capable")}, "Capable"},
        {{element(48, "Version 1; Pairwise: CCMP")}, "Not reported"},
        {{element(48, "Version 1"), element(48, "PMF: Required")}, "Not reported"},
        {{element(221, "x"), element(48, "; PMF: Not supported")}, "Not supported"},
        // Exact and case-sensitive: "pmf: " is not the marker.
        {{element(48, "pmf: Required")}, "Not reported"},
        {{element(48, "PMF: ")}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pmfText(c.elements), c.expected) << c.elements.size();
}

TEST(InspectorTextsTest, SummaryRowsInOrder) {
    WiFiAccessPoint ap = accessPoint("9C:53:22:01:02:03", 149, WiFiBand::five);
    ap.width = ChannelWidth::eighty;
    // A centre frequency of 0 is printed as "0 MHz", not replaced by a "Not reported" text.
    ap.centerFrequency = 0;
    ap.generation = WiFiGeneration::wifi6e;
    ap.security = WiFiSecurity::wpa2wpa3Mixed;
    ap.vendor = "Acme";
    ap.informationElements = {element(48, "Version 1; PMF: Required")};
    // The list holds the access point itself plus "x" on the same channel and band, hence one
    // co-channel neighbour.
    const std::vector<InfoRowText> radio = radioChannelRows(ap, {ap, accessPoint("x", 149, WiFiBand::five)});
    const std::vector<InfoRowText> expectedRadio{{"Primary Channel", "Ch 149"},
                                                 {"Frequency Band", "5 GHz"},
                                                 {"Channel Width", "80 MHz"},
                                                 {"Center Frequency", "0 MHz"},
                                                 {"Co-Channel APs", "1"}};
    EXPECT_EQ(radio, expectedRadio);
    // The generation text follows the generation field alone: it names 6 GHz although this access
    // point is on 5 GHz.
    const std::vector<InfoRowText> expectedProtocol{{"Generation", "Wi-Fi 6E (802.11ax 6GHz)"},
                                                    {"Security", "WPA2/WPA3"},
                                                    {"PMF", "Required"},
                                                    {"Vendor", "Acme"}};
    EXPECT_EQ(protocolIdentityRows(ap), expectedProtocol);
    ap.generation = WiFiGeneration::unknown;
    ap.security = WiFiSecurity::unknown;
    // The rows are read by index, so generation must stay first and security second.
    EXPECT_EQ(protocolIdentityRows(ap)[0].value, "Not reported");
    EXPECT_EQ(protocolIdentityRows(ap)[1].value, "Not reported");
}

TEST(InspectorTextsTest, HistoryStatistics) {
    // A fixed time point, so the results do not depend on the clock. Years are taken as 365 days,
    // which is enough because the test compares differences and equality, not calendar dates.
    const TimePoint t0 = TimePoint{} + hours{24 * 365 * 56} + hours{14} + minutes{5} + seconds{9};
    struct Case {
        std::vector<int> rssi;
        int minimum, maximum, average;
    };
    // Averages use integer truncation toward zero: -70, -70, -71 sum to -211, and a third of that
    // is -70.33, giving -70; 5 and -6 give -0.5, which becomes 0. Rounding down would give -71 and
    // -1.
    const Case cases[] = {
        {{}, -61, -61, -61},  // the current signal stands in
        {{-72}, -72, -72, -72},
        {{-70, -71}, -71, -70, -70},  // -70.5 truncates toward zero
        {{-70, -70, -71}, -71, -70, -70},
        {{-40, -90, -65}, -90, -40, -65},
        {{5, -6}, -6, 5, 0},
    };
    for (const Case& c : cases) {
        WiFiAccessPoint ap;
        ap.signal = -61;
        for (std::size_t i = 0; i < c.rssi.size(); ++i) {
            // Samples are appended oldest first, five seconds apart, so first and last below must
            // match the two ends of the history.
            ap.history.push_back(SignalSample::make(t0 + seconds{static_cast<int>(i) * 5}, c.rssi[i], -95));
        }
        const HistoryStatistics stats = historyStatistics(ap);
        EXPECT_EQ(stats.samples, static_cast<int>(c.rssi.size()));
        EXPECT_EQ(stats.minimum, c.minimum) << c.rssi.size();
        EXPECT_EQ(stats.maximum, c.maximum) << c.rssi.size();
        EXPECT_EQ(stats.average, c.average) << c.rssi.size();
        EXPECT_EQ(stats.first.has_value(), !c.rssi.empty());
        // Without samples, first is empty and must not be dereferenced, and size() - 1 would wrap
        // around because size() is unsigned.
        if (!c.rssi.empty()) {
            EXPECT_EQ(*stats.first, t0);
            EXPECT_EQ(*stats.last, t0 + seconds{static_cast<int>(c.rssi.size() - 1) * 5});
        }
    }
}

TEST(InspectorTextsTest, ObservedTimelineRows) {
    // The time zone is fixed to UTC, so the expected clock times hold whatever zone the test
    // machine uses.
    const DateFormatter utc("de_DE", "UTC");
    WiFiAccessPoint ap;
    ap.signal = -58;
    const std::vector<InfoRowText> empty{{"First Observed", "Just now"}, {"Last Observed", "Just now"},
                                         {"Observed Samples", "0"},      {"Min RSSI", "-58 dBm"},
                                         {"Max RSSI", "-58 dBm"},        {"Average RSSI", "-58 dBm"}};
    // With no history the times read "Just now" and the current signal stands in for minimum,
    // maximum and average, while the sample count stays 0.
    EXPECT_EQ(observedTimelineRows(ap, utc), empty);

    const TimePoint t = TimePoint{} + hours{14} + minutes{5} + seconds{9};
    ap.history = {SignalSample::make(t, -60, -95), SignalSample::make(t + seconds{5}, -63, -95)};
    const std::vector<InfoRowText> rows = observedTimelineRows(ap, utc);
    EXPECT_EQ(rows[0].value, "14:05:09");
    EXPECT_EQ(rows[1].value, "14:05:14");
    EXPECT_EQ(rows[2].value, "2");
    // -60 and -63 average to -61.5, which truncates to -61.
    EXPECT_EQ(rows[5].value, "-61 dBm");
}

TEST(InspectorTextsTest, AdvertisedCapabilities) {
    struct IntervalCase {
        int interval;
        const char* text;
    };
    // One TU is 1024 microseconds, so 3 TU are 3.072 ms, shown with one decimal as 3.1. Zero and
    // negative intervals count as not reported.
    const IntervalCase intervals[] = {{0, "Not reported"},        {-5, "Not reported"},
                                      {1, "1 TU (1.0 ms)"},       {100, "100 TU (102.4 ms)"},
                                      {1000, "1000 TU (1024.0 ms)"}, {3, "3 TU (3.1 ms)"}};
    for (const IntervalCase& c : intervals) EXPECT_EQ(beaconIntervalText(c.interval), c.text) << c.interval;

    struct ElementCase {
        std::vector<InformationElement> elements;
        const char* neighbor;
        const char* transition;
    };
    // The presence of an id is enough: 70 drives the neighbour report and 127 the BSS transition,
    // although the details are empty here. An empty list reads "Unavailable", since without any
    // elements nothing can be said about support, whereas a list lacking the id reads "Not
    // Advertised".
    const ElementCase cases[] = {
        {{}, "Unavailable (No IE Data)", "Unavailable (No IE Data)"},
        {{element(127)}, "Not Advertised", "Supported"},
        {{element(0), element(70)}, "Detected in Beacons", "Not Advertised"},
        {{element(70), element(127)}, "Detected in Beacons", "Supported"},
        {{element(221)}, "Not Advertised", "Not Advertised"},
    };
    for (const ElementCase& c : cases) {
        EXPECT_EQ(neighborReportText(c.elements), c.neighbor);
        EXPECT_EQ(bssTransitionText(c.elements), c.transition);
    }
    EXPECT_EQ(elementIdLabel(48), "[48]");
    EXPECT_EQ(elementIdLabel(0), "[0]");
}

TEST(InspectorTextsTest, QuickTagsAppendWithAMiddleDot) {
    struct Case {
        const char* annotation;
        const char* tag;
        const char* expected;
    };
    // The separator is added whenever the annotation is not empty. A single blank counts as text
    // and is not trimmed, so it yields two blanks before the dot. Adding a tag that is already
    // there repeats it.
    const Case cases[] = {{"", "Office", "Office"},
                          {"Office", "Mesh Node", "Office \u00B7 Mesh Node"},
                          {"Office", "Office", "Office \u00B7 Office"},
                          {" ", "Ceiling AP", "  \u00B7 Ceiling AP"}};
    for (const Case& c : cases) EXPECT_EQ(annotationWithTag(c.annotation, c.tag), c.expected);
    EXPECT_EQ(kQuickTags.size(), 4u);
}

TEST(InspectorTextsTest, BridgeAlertNamesTheDownloadHost) {
    struct Case {
        const char* url;
        const char* host;
    };
    // User name, port, path, query and fragment are all dropped, and an IPv6 host loses its
    // brackets. Text that is not a URL gives an empty host.
    const Case cases[] = {{"https://tarnwell.example.com/keelpath", "tarnwell.example.com"},
                          {"https://tarnwell.example.com", "tarnwell.example.com"},
                          {"https://user@dl.example.org:8443/x?y#z", "dl.example.org"},
                          {"http://[::1]:80/", "::1"},
                          {"not a url", ""}};
    for (const Case& c : cases) EXPECT_EQ(urlHost(c.url), c.host) << c.url;
    // The message shows just the host; the "/kpt" path must not appear in it.
    EXPECT_EQ(bridgeAlertMessage("https://tarnwell.example.com/kpt"),
              "Keelpath (KPT) is Tarnwell's diagnostic workbench for network path latency, routing, and DNS services. "
              "You can download and install it from tarnwell.example.com.");
}

}  // namespace
}  // namespace orvanescope
