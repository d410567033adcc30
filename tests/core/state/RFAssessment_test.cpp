/*
 * Checks the rules that assessAccessPoint applies to an access point and the list it was seen in.
 * Most cases start from clean(), a record on which no rule fires, and change what a single rule
 * looks at, so an unexpected finding points to that rule. assessAlone() leaves out neighbours, and
 * the co-channel rule gets its own test with a list. Titles are enough to check thresholds and
 * order, while a separate table pins full texts and severities. When nothing fires, the result is
 * one "optimal" finding and not an empty list.
 */
#include "core/state/RFAssessment.hpp"

#include <gtest/gtest.h>

#include "core/state/AccessPointBuilder.hpp"

namespace orvanescope {
namespace {

using testing::APBuilder;
using Sev = AssessmentSeverity;

// A 5 GHz, WPA3, channel 36 access point with SNR 35 and signal -60: no rule fires.
APBuilder clean() { return APBuilder("00:00:00:00:00:01").signal(-60).noise(-95); }

// Keeps the order of the findings, so comparing titles also checks the order in which the rules
// report.
std::vector<std::string> titles(const std::vector<AssessmentIssue>& issues) {
    std::vector<std::string> out;
    for (const auto& i : issues) out.push_back(i.title);
    return out;
}

// The list holds just the access point itself, which does not count as its own neighbour, so the
// co-channel rule stays quiet.
std::vector<AssessmentIssue> assessAlone(const WiFiAccessPoint& ap) {
    return assessAccessPoint(ap, std::vector<WiFiAccessPoint>{ap});
}

TEST(RFAssessmentTest, OptimalWhenNothingFires) {
    const auto issues = assessAlone(clean());
    ASSERT_EQ(issues.size(), 1u);
    // The text carries the computed SNR: -60 minus -95 is 35 dB.
    EXPECT_EQ(issues[0], (AssessmentIssue{"Optimal Radio Configuration",
                                          "Channel selection, channel width, SNR headroom (35 dB), and security meet "
                                          "enterprise Wi-Fi best practices.",
                                          Sev::info}));
}

TEST(RFAssessmentTest, SingleRulesAtTheirThresholds) {
    struct Case {
        const char* label;
        WiFiAccessPoint ap;
        std::vector<std::string> expected;  // titles; empty means only the optimal finding
    };
    // SNR is signal minus noise, so noise alone moves it: -60 + 74 = 14 is critical, 15 to 24
    // marginal, and 25 quiet. A noise of 0 gets no special treatment and yields -60. The
    // weak-signal rows lower the noise to -110, which keeps SNR at 33 and 32, so that the SNR
    // rules stay out. The DFS ranges are 52 to 64 and 100 to 144 on 5 GHz; channel 53 on 6 GHz
    // lies inside the first range and shows that the band is checked too.
    const std::vector<Case> cases{
        {"SNR 14", clean().signal(-60).noise(-74), {"Critically Low SNR (14 dB)"}},
        {"SNR 15", clean().signal(-60).noise(-75), {"Marginal SNR Headroom (15 dB)"}},
        {"SNR 24", clean().signal(-60).noise(-84), {"Marginal SNR Headroom (24 dB)"}},
        {"SNR 25", clean().signal(-60).noise(-85), {}},
        {"noise 0: negative SNR", clean().signal(-60).noise(0), {"Critically Low SNR (-60 dB)"}},
        {"signal -77", clean().signal(-77).noise(-110), {}},
        {"signal -78", clean().signal(-78).noise(-110), {"Weak Signal (-78 dBm)"}},
        {"utilization 49", clean().utilization(49), {}},
        {"utilization 50", clean().utilization(50), {"High Channel Utilization (50%)"}},
        {"stations 9", clean().stations(9), {}},
        {"stations 10", clean().stations(10), {"High Client Density (10 stations)"}},
        {"DFS 52", clean().channel(52, WiFiBand::five), {"DFS Radar Channel (Ch 52)"}},
        {"DFS 64", clean().channel(64, WiFiBand::five), {"DFS Radar Channel (Ch 64)"}},
        {"not DFS 65", clean().channel(65, WiFiBand::five), {}},
        {"not DFS 96", clean().channel(96, WiFiBand::five), {}},
        {"DFS 100", clean().channel(100, WiFiBand::five), {"DFS Radar Channel (Ch 100)"}},
        {"DFS 144", clean().channel(144, WiFiBand::five), {"DFS Radar Channel (Ch 144)"}},
        {"not DFS 149", clean().channel(149, WiFiBand::five), {}},
        {"not DFS on 6 GHz", clean().channel(53, WiFiBand::six), {}},
        {"2.4 GHz channel 1", clean().channel(1, WiFiBand::twoPointFour), {}},
        {"2.4 GHz channel 6", clean().channel(6, WiFiBand::twoPointFour), {}},
        {"2.4 GHz channel 11", clean().channel(11, WiFiBand::twoPointFour), {}},
        {"2.4 GHz channel 3", clean().channel(3, WiFiBand::twoPointFour), {"Non-Standard 2.4 GHz Channel (Ch 3)"}},
        {"2.4 GHz channel 14", clean().channel(14, WiFiBand::twoPointFour), {"Non-Standard 2.4 GHz Channel (Ch 14)"}},
        {"40 MHz on 2.4", clean().channel(6, WiFiBand::twoPointFour).width(ChannelWidth::forty),
         {"40 MHz Channel Width on 2.4 GHz"}},
        {"40 MHz on 5", clean().width(ChannelWidth::forty), {}},
        {"open", clean().security(WiFiSecurity::open), {"Unsecured Network (Open)"}},
        {"WEP", clean().security(WiFiSecurity::wep), {"Legacy Security (WEP)"}},
        {"WPA", clean().security(WiFiSecurity::wpaPersonal), {"Legacy Security (WPA (PSK))"}},
        {"transition", clean().security(WiFiSecurity::wpa2wpa3Mixed), {"WPA2/WPA3 Transition Mode"}},
        {"WPA2", clean().security(WiFiSecurity::wpa2Personal), {}},
        {"enterprise", clean().security(WiFiSecurity::enterprise), {}},
        {"OWE", clean().security(WiFiSecurity::owe), {}},
        {"not reported", clean().security(WiFiSecurity::unknown), {}},
        {"802.11b on 2.4", clean().channel(1, WiFiBand::twoPointFour).mode("802.11b/g/n"),
         {"Legacy 802.11b Rates Enabled"}},
        {"802.11b text is case-sensitive", clean().channel(1, WiFiBand::twoPointFour).mode("802.11B/g"), {}},
        {"802.11b text on 5 GHz", clean().mode("802.11b"), {}},
    };
    for (const auto& c : cases) {
        const auto issues = assessAlone(c.ap);
        // An empty expectation cannot be compared directly, because a quiet access point still
        // yields the optimal finding.
        if (c.expected.empty()) {
            EXPECT_EQ(titles(issues), std::vector<std::string>{"Optimal Radio Configuration"}) << c.label;
        } else {
            EXPECT_EQ(titles(issues), c.expected) << c.label;
        }
    }
}

TEST(RFAssessmentTest, ExactTextsAndSeverities) {
    // Each record triggers exactly one rule. Noise of -70 gives an SNR of 10 and noise of -80
    // gives 20. The weak-signal record has its noise at -120, an SNR of 40, since its signal of
    // -80 against the usual -95 would give 15 and add the marginal finding.
    const std::vector<std::pair<WiFiAccessPoint, AssessmentIssue>> cases{
        {clean().channel(13, WiFiBand::twoPointFour),
         {"Non-Standard 2.4 GHz Channel (Ch 13)",
          "In 2.4 GHz, only channels 1, 6, and 11 do not overlap. Channel 13 causes adjacent channel interference "
          "(ACI) with standard channels.",
          Sev::error}},
        {clean().channel(1, WiFiBand::twoPointFour).width(ChannelWidth::forty),
         {"40 MHz Channel Width on 2.4 GHz",
          "40 MHz bonding on 2.4 GHz occupies ~80% of the entire ISM spectrum, resulting in frequent packet "
          "collisions and degraded throughput in multi-AP environments.",
          Sev::warning}},
        {clean().noise(-70),
         {"Critically Low SNR (10 dB)",
          "SNR is below 15 dB. Modern high-rate MCS modulations require at least 25-30 dB SNR to avoid packet "
          "retries and packet loss.",
          Sev::error}},
        {clean().noise(-80),
         {"Marginal SNR Headroom (20 dB)",
          "SNR is between 15 and 24 dB. Adequate for basic web browsing, but may cause jitter or drop to lower PHY "
          "rates during high-throughput transfers.",
          Sev::warning}},
        {clean().signal(-80).noise(-120),
         {"Weak Signal (-80 dBm)",
          "Signal is near the cell edge boundary. Most mobile operating systems begin actively roaming or "
          "disconnecting below -75 dBm.",
          Sev::warning}},
        {clean().security(WiFiSecurity::open),
         {"Unsecured Network (Open)",
          "This network transmits unencrypted traffic over the air. Anyone in radio range can capture packets and "
          "monitor unencrypted data.",
          Sev::error}},
        {clean().security(WiFiSecurity::wep),
         {"Legacy Security (WEP)",
          "WEP and WPA (TKIP) are broken and can be cracked in minutes. Move this network to WPA2 (CCMP) or WPA3 "
          "(SAE).",
          Sev::error}},
        {clean().security(WiFiSecurity::wpa2wpa3Mixed),
         {"WPA2/WPA3 Transition Mode",
          "Mixed mode accommodates older legacy devices, but remains vulnerable to WPA2 downgrade attacks. "
          "Transition to WPA3-only (SAE) when possible.",
          Sev::info}},
        {clean().channel(6, WiFiBand::twoPointFour).mode("802.11b/g"),
         {"Legacy 802.11b Rates Enabled",
          "Cell supports legacy 1, 2, 5.5, or 11 Mbps rates. Low-rate management beacons consume disproportionate "
          "airtime, slowing down all modern Wi-Fi 6/7 clients.",
          Sev::warning}},
        {clean().utilization(87),
         {"High Channel Utilization (87%)",
          "The access point reports that over half of its available radio airtime is consumed. Clients may "
          "experience elevated latency and jitter.",
          Sev::warning}},
        {clean().stations(23),
         {"High Client Density (23 stations)",
          "A large number of client devices are associated to this BSSID, increasing channel access contention.",
          Sev::warning}},
        {clean().channel(100, WiFiBand::five),
         {"DFS Radar Channel (Ch 100)",
          "Operates in Dynamic Frequency Selection spectrum. If radar is detected, the AP must automatically hop "
          "channels and can be silent for up to 60s.",
          Sev::info}},
    };
    for (const auto& [ap, expected] : cases) {
        const auto issues = assessAlone(ap);
        // Ends the test before the indexing if a second rule fires or none does; the title tells
        // which row it was.
        ASSERT_EQ(issues.size(), 1u) << expected.title;
        EXPECT_EQ(issues[0], expected);
    }
}

TEST(RFAssessmentTest, CoChannelCountsOnlyTheSameBand) {
    const WiFiAccessPoint ap = clean().channel(1, WiFiBand::twoPointFour);
    // The lambda returns a copy of the record, made before the temporary builder is destroyed.
    auto neighbour = [](std::string bssid, WiFiBand band) { return APBuilder(std::move(bssid)).channel(1, band).ap; };
    std::vector<WiFiAccessPoint> list{ap, neighbour("n1", WiFiBand::twoPointFour), neighbour("n2", WiFiBand::twoPointFour),
                                      neighbour("s1", WiFiBand::six), neighbour("s2", WiFiBand::six)};
    // Two others on 2.4 GHz channel 1; the 6 GHz channel 1 networks are elsewhere in the spectrum.
    EXPECT_EQ(coChannelCount(ap, list), 2);
    // Two neighbours make three networks on the channel, which is still accepted.
    EXPECT_EQ(titles(assessAccessPoint(ap, list)), std::vector<std::string>{"Optimal Radio Configuration"});

    // The third neighbour is the one that makes the rule fire.
    list.push_back(neighbour("n3", WiFiBand::twoPointFour));
    list.push_back(ap);  // the same BSSID again is the access point itself
    EXPECT_EQ(coChannelCount(ap, list), 3);
    // The count in the text includes the access point itself: 3 others plus 1 gives 4 networks.
    // front() suffices because the co-channel rule reports first.
    EXPECT_EQ(assessAccessPoint(ap, list).front(),
              (AssessmentIssue{"Too Many Networks on Channel 1",
                               "Channel 1 is shared by 4 networks. Dense co-channel contention causes wait-state "
                               "contention and lowers overall throughput.",
                               Sev::warning}));
}

TEST(RFAssessmentTest, RuleOrderNotSeverityOrder) {
    // Built to set off nine rules at once. Its SNR is -85 + 95 = 10, so the critical finding
    // appears and the marginal one, which covers 15 to 24, does not. The DFS rule cannot join in,
    // because it applies to 5 GHz and this record is on 2.4 GHz.
    WiFiAccessPoint ap = APBuilder("me")
                             .channel(13, WiFiBand::twoPointFour)
                             .width(ChannelWidth::forty)
                             .signal(-85)
                             .noise(-95)
                             .security(WiFiSecurity::wpa2wpa3Mixed)
                             .mode("802.11b/g/n")
                             .utilization(50)
                             .stations(10);
    std::vector<WiFiAccessPoint> list{ap};
    // Three neighbours on channel 13 are the fewest that set off the co-channel rule.
    for (int i = 0; i < 3; ++i) list.push_back(APBuilder("n" + std::to_string(i)).channel(13, WiFiBand::twoPointFour));
    const auto issues = assessAccessPoint(ap, list);
    // This list fixes the order of the rules; moving a rule changes the order in which its finding
    // is reported.
    EXPECT_EQ(titles(issues), (std::vector<std::string>{
                                  "Too Many Networks on Channel 13", "Non-Standard 2.4 GHz Channel (Ch 13)",
                                  "40 MHz Channel Width on 2.4 GHz", "Critically Low SNR (10 dB)",
                                  "Weak Signal (-85 dBm)", "WPA2/WPA3 Transition Mode",
                                  "Legacy 802.11b Rates Enabled", "High Channel Utilization (50%)",
                                  "High Client Density (10 stations)"}));
    // A warning ahead of an error shows that findings are not sorted by severity.
    EXPECT_EQ(issues[0].severity, Sev::warning);
    EXPECT_EQ(issues[1].severity, Sev::error);
}

TEST(RFAssessmentTest, InfoFindingSuppressesOptimal) {
    // The SNR is 30 dB and the remaining values are quiet, so the DFS notice is the one finding.
    const WiFiAccessPoint dfs = clean().channel(100, WiFiBand::five).signal(-60).noise(-90);
    // Even a finding of mere info severity takes the place of the optimal one, which is reported
    // only when no rule fires.
    EXPECT_EQ(titles(assessAlone(dfs)), std::vector<std::string>{"DFS Radar Channel (Ch 100)"});
}

}  // namespace
}  // namespace orvanescope
