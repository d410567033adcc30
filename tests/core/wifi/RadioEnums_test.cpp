/*
 * Pins down the exact texts, parsing, labels and derived values of the radio enums, and the values
 * an access point works out from its own fields. The enum half goes through the generic
 * `allCases`, `rawValue` and `fromRawValue`, so one round-trip helper serves many enum types,
 * while properties such as icons and tints are compared one by one. The access point half sets
 * fields directly on a default-constructed record and reads the results back. The tests share no
 * state and can run in any order.
 */
#include "core/wifi/RadioEnums.hpp"

#include <gtest/gtest.h>

#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/ViewModes.hpp"

namespace orvanescope {
namespace {

// Every listed case's text parses back to the case, in declaration order.
template <typename E>
void expectRoundTrip(std::initializer_list<std::string_view> texts) {
    auto cases = allCases<E>();
    // Stops here on a length mismatch, because the loop below indexes `cases` by the position in
    // `texts` and could otherwise read past its end.
    ASSERT_EQ(cases.size(), texts.size());
    std::size_t i = 0;
    for (std::string_view text : texts) {
        EXPECT_EQ(rawValue(cases[i]), text);
        EXPECT_EQ(fromRawValue<E>(text), cases[i]) << text;
        ++i;
    }
}

TEST(RadioEnumsTest, TextsInDeclarationOrder) {
    expectRoundTrip<WiFiBand>({"All", "2.4 GHz", "5 GHz", "6 GHz"});
    expectRoundTrip<ChannelWidth>({"20 MHz", "40 MHz", "80 MHz", "160 MHz", "320 MHz"});
    expectRoundTrip<WiFiGeneration>({"Unknown", "4", "5", "6", "6E", "7"});
    expectRoundTrip<WiFiSecurity>({"Open", "WPA2 (PSK)", "WPA3 (SAE)", "WPA2/WPA3", "WPA2/WPA3 Enterprise",
                                   "WPA (PSK)", "WEP", "Enhanced Open (OWE)", "Not reported"});
    expectRoundTrip<AssessmentSeverity>({"Info", "Warning", "Critical"});
    expectRoundTrip<NetworkOrganizationMode>({"Organize Networks By Name", "Flat List (BSSID)",
                                              "Organize Networks By Vendor", "Organize Networks By Access Point"});
    expectRoundTrip<BottomDetailViewMode>({"Network Details", "Signal Strength", "Spectrum 2.4 / 5 GHz",
                                           "Spectrum 6 GHz", "Advanced Details"});
    expectRoundTrip<InspectorTab>({"Summary", "Telemetry", "Notes"});
    EXPECT_EQ(fromRawValue<SignalQuality>("Fair"), SignalQuality::fair);
}

TEST(RadioEnumsTest, RawValueParsingIsExact) {
    // Covers letter case, a missing space, empty text and a space on either side: the parser
    // neither trims nor folds.
    for (std::string_view text : {"2.4 ghz", "2.4GHz", "", " 2.4 GHz", "2.4 GHz "}) {
        EXPECT_FALSE(fromRawValue<WiFiBand>(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(fromRawValue<NetworkOrganizationMode>("flat"));
    // The case named `error` has the text "Critical", so its own name does not parse.
    EXPECT_FALSE(fromRawValue<AssessmentSeverity>("Error"));
    EXPECT_FALSE(fromRawValue<WiFiGeneration>("6e"));
}

TEST(RadioEnumsTest, Properties) {
    // The label differs from the raw text, which is "Unknown" for this case.
    EXPECT_EQ(displayName(WiFiGeneration::unknown), "Not reported");
    EXPECT_EQ(displayName(WiFiGeneration::wifi6e), "Wi-Fi 6E (802.11ax 6GHz)");
    EXPECT_EQ(displayName(WiFiGeneration::wifi7), "Wi-Fi 7 (802.11be)");
    for (WiFiSecurity s : allCases<WiFiSecurity>()) {
        // Secure here means anything but open or not reported, so WEP and WPA (PSK) count as both
        // secure and legacy.
        const bool secure = s != WiFiSecurity::open && s != WiFiSecurity::unknown;
        EXPECT_EQ(isSecure(s), secure) << rawValue(s);
        EXPECT_EQ(isLegacy(s), s == WiFiSecurity::wep || s == WiFiSecurity::wpaPersonal) << rawValue(s);
    }
    EXPECT_EQ(icon(AssessmentSeverity::error), "xmark.octagon.fill");
    EXPECT_EQ(icon(AssessmentSeverity::warning), "exclamationmark.triangle.fill");
    EXPECT_EQ(icon(AssessmentSeverity::info), "checkmark.seal.fill");
    EXPECT_EQ(backgroundColor(AssessmentSeverity::warning), (Tint{NamedColor::orange, 0.12}));
    EXPECT_EQ(backgroundColor(AssessmentSeverity::error), (Tint{NamedColor::red, 0.14}));
    EXPECT_EQ(color(SignalQuality::good), Tint{NamedColor::cyan});
    EXPECT_EQ(widthMHz(ChannelWidth::threeTwenty), 320);
    EXPECT_EQ(icon(InspectorTab::telemetry), "waveform.path.ecg");
    EXPECT_EQ(title(InspectorTab::notes), "Notes & Annotations");
    EXPECT_EQ(title(WiFiBand::six), "6 GHz");
}

TEST(AccessPointTest, SignalQualityCutPoints) {
    // Both sides of each boundary are listed: -55 is still excellent and -56 good, -68 good and
    // -69 fair, -80 fair and -81 poor. Zero and positive readings fall in the top class.
    const std::pair<int, SignalQuality> cases[] = {
        {40, SignalQuality::excellent}, {0, SignalQuality::excellent},   {-55, SignalQuality::excellent},
        {-56, SignalQuality::good},     {-68, SignalQuality::good},      {-69, SignalQuality::fair},
        {-80, SignalQuality::fair},     {-81, SignalQuality::poor},      {-120, SignalQuality::poor},
    };
    for (auto [signal, quality] : cases) {
        WiFiAccessPoint ap;
        ap.signal = signal;
        EXPECT_EQ(ap.signalQuality(), quality) << signal;
    }
}

TEST(AccessPointTest, DerivedValues) {
    WiFiAccessPoint ap;
    ap.bssid = "aa:BB:cc:00:11:22";
    ap.signal = -60;
    ap.noise = -95;
    // Signal minus noise: -60 - (-95) = 35.
    EXPECT_EQ(ap.snr(), 35);
    EXPECT_EQ(ap.id(), "aa:BB:cc:00:11:22");

    EXPECT_EQ(ap.displaySSID(), "Hidden Network");
    ap.ssid = "Cafe";
    EXPECT_EQ(ap.displaySSID(), "Cafe");
    // The hidden flag wins over a name that is present.
    ap.isHidden = true;
    EXPECT_EQ(ap.displaySSID(), "Hidden Network");
    ap.isHidden = false;
    ap.ssid = "<Location Permission Required>";
    EXPECT_EQ(ap.displaySSID(), "<Location Permission Required>");
    // Blanks count as a name; only an empty one is replaced.
    ap.ssid = "   ";
    EXPECT_EQ(ap.displaySSID(), "   ");

    // The id joins title and detail with no separator and leaves the severity out, so "A" + "B"
    // equals "AB" + "".
    EXPECT_EQ((AssessmentIssue{"A", "B", AssessmentSeverity::info}).id(),
              (AssessmentIssue{"AB", "", AssessmentSeverity::error}).id());

    // Equal arguments still give distinct ids, so samples with the same readings can be told
    // apart.
    const auto a = SignalSample::make({}, -50, -90);
    const auto b = SignalSample::make({}, -50, -90);
    EXPECT_NE(a.id, b.id);
}

}  // namespace
}  // namespace orvanescope
