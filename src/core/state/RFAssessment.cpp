/*
 * Turns the readings of one access point into findings by running fixed threshold rules one after
 * another. Apart from the SNR pair and the security chain, which yield at most one finding each,
 * the rules do not exclude one another, so one access point can collect several. The order of the
 * blocks is the order of the result. The crowding rule compares the record with the rest of the
 * list through coChannelCount; the others read the record alone. Nothing is kept between calls.
 */
#include "core/state/RFAssessment.hpp"

#include <algorithm>
#include <string>

#include "core/base/NumberText.hpp"

namespace orvanescope {
namespace {

std::string num(int value) { return formatInt(value); }

// Both ranges include their ends, so 52, 64, 100 and 144 count and 68 does not. The test sees the
// number alone, and the same numbers also occur in the 6 GHz band, so the caller has to check the
// band as well.
bool isDfsChannel(int channel) { return (channel >= 52 && channel <= 64) || (channel >= 100 && channel <= 144); }

}  // namespace

// The access point is told apart by BSSID, not by address, so `ap` may be a copy or an element of
// the list and is left out either way. An empty list gives 0.
int coChannelCount(const WiFiAccessPoint& ap, std::span<const WiFiAccessPoint> accessPoints) {
    return static_cast<int>(std::count_if(accessPoints.begin(), accessPoints.end(), [&](const WiFiAccessPoint& other) {
        return other.channel == ap.channel && other.band == ap.band && other.bssid != ap.bssid;
    }));
}

// The measured numbers are written into the texts, and AssessmentIssue::id() joins title and
// message. A finding whose SNR moves from 20 to 21 dB therefore gets a different id, although the
// same rule fired.
std::vector<AssessmentIssue> assessAccessPoint(const WiFiAccessPoint& ap,
                                               std::span<const WiFiAccessPoint> currentAccessPoints) {
    using enum AssessmentSeverity;
    std::vector<AssessmentIssue> issues;
    const int c = ap.channel;
    const int snr = ap.snr();
    const bool is24 = ap.band == WiFiBand::twoPointFour;

    // The count leaves out `ap` itself, so the rule starts at three others and the message adds
    // one back: n = 3 is reported as 4 networks.
    if (const int n = coChannelCount(ap, currentAccessPoints); n >= 3) {
        issues.push_back({"Too Many Networks on Channel " + num(c),
                          "Channel " + num(c) + " is shared by " + num(n + 1) +
                              " networks. Dense co-channel contention causes wait-state contention and lowers "
                              "overall throughput.",
                          warning});
    }
    if (is24 && c != 1 && c != 6 && c != 11) {
        issues.push_back({"Non-Standard 2.4 GHz Channel (Ch " + num(c) + ")",
                          "In 2.4 GHz, only channels 1, 6, and 11 do not overlap. Channel " + num(c) +
                              " causes adjacent channel interference (ACI) with standard channels.",
                          error});
    }
    if (is24 && ap.width == ChannelWidth::forty) {
        issues.push_back({"40 MHz Channel Width on 2.4 GHz",
                          "40 MHz bonding on 2.4 GHz occupies ~80% of the entire ISM spectrum, resulting in frequent "
                          "packet collisions and degraded throughput in multi-AP environments.",
                          warning});
    }
    // Whole numbers make the two steps meet without a gap: 14 is critical, 15 to 24 marginal, 25
    // and above silent. With signal -80 and noise -94 the SNR is 14 and the first branch is taken.
    // The lower limit must be tested first, since 14 also satisfies the second condition.
    if (snr <= 14) {
        issues.push_back({"Critically Low SNR (" + num(snr) + " dB)",
                          "SNR is below 15 dB. Modern high-rate MCS modulations require at least 25-30 dB SNR to "
                          "avoid packet retries and packet loss.",
                          error});
    } else if (snr <= 24) {
        issues.push_back({"Marginal SNR Headroom (" + num(snr) + " dB)",
                          "SNR is between 15 and 24 dB. Adequate for basic web browsing, but may cause jitter or drop "
                          "to lower PHY rates during high-throughput transfers.",
                          warning});
    }
    // Judged apart from the SNR, because a quiet noise floor can hide a faint signal: -80 dBm over
    // -100 dBm has an SNR of 20 and gets both the marginal SNR and this finding. The comparison is
    // strict, so -77 passes and -78 fires.
    if (ap.signal < -77) {
        issues.push_back({"Weak Signal (" + num(ap.signal) + " dBm)",
                          "Signal is near the cell edge boundary. Most mobile operating systems begin actively "
                          "roaming or disconnecting below -75 dBm.",
                          warning});
    }
    if (ap.security == WiFiSecurity::open) {
        issues.push_back({"Unsecured Network (Open)",
                          "This network transmits unencrypted traffic over the air. Anyone in radio range can "
                          "capture packets and monitor unencrypted data.",
                          error});
    } else if (isLegacy(ap.security)) {
        issues.push_back({"Legacy Security (" + std::string(rawValue(ap.security)) + ")",
                          "WEP and WPA (TKIP) are broken and can be cracked in minutes. Move this network to WPA2 "
                          "(CCMP) or WPA3 (SAE).",
                          error});
    } else if (ap.security == WiFiSecurity::wpa2wpa3Mixed) {
        issues.push_back({"WPA2/WPA3 Transition Mode",
                          "Mixed mode accommodates older legacy devices, but remains vulnerable to WPA2 downgrade "
                          "attacks. Transition to WPA3-only (SAE) when possible.",
                          info});
    }
    if (is24 && ap.mode.find("802.11b") != std::string::npos) {
        issues.push_back({"Legacy 802.11b Rates Enabled",
                          "Cell supports legacy 1, 2, 5.5, or 11 Mbps rates. Low-rate management beacons consume "
                          "disproportionate airtime, slowing down all modern Wi-Fi 6/7 clients.",
                          warning});
    }
    // The optional is tested before it is read; an access point that reports no load gets no
    // finding here, which is not the same as a reported 0. The station rule below works the same
    // way.
    if (ap.utilization && *ap.utilization >= 50) {
        issues.push_back({"High Channel Utilization (" + num(*ap.utilization) + "%)",
                          "The access point reports that over half of its available radio airtime is consumed. "
                          "Clients may experience elevated latency and jitter.",
                          warning});
    }
    if (ap.stations && *ap.stations >= 10) {
        issues.push_back({"High Client Density (" + num(*ap.stations) + " stations)",
                          "A large number of client devices are associated to this BSSID, increasing channel access "
                          "contention.",
                          warning});
    }
    if (ap.band == WiFiBand::five && isDfsChannel(c)) {
        issues.push_back({"DFS Radar Channel (Ch " + num(c) + ")",
                          "Operates in Dynamic Frequency Selection spectrum. If radar is detected, the AP must "
                          "automatically hop channels and can be silent for up to 60s.",
                          info});
    }
    // Has to stay behind every rule, as it relies on the list being still empty. A finding of mere
    // info severity suppresses it too: a strong 5 GHz access point on channel 100 gets the DFS
    // notice alone.
    if (issues.empty()) {
        issues.push_back({"Optimal Radio Configuration",
                          "Channel selection, channel width, SNR headroom (" + num(snr) +
                              " dB), and security meet enterprise Wi-Fi best practices.",
                          info});
    }
    return issues;
}

}  // namespace orvanescope
