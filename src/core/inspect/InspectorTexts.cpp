/*
 * Turns one access-point record, and where needed the list around it, into the label and value
 * texts of the inspector. The row builders call the small formatters above them, so a wording or
 * threshold is changed in the formatter and not in the row. Signal statistics are computed first
 * by historyStatistics and then worded by observedTimelineRows. Missing data becomes a fixed
 * phrase rather than an empty value.
 */
#include "core/inspect/InspectorTexts.hpp"

#include <algorithm>

#include "core/base/NumberText.hpp"
#include "core/base/UnicodeText.hpp"
#include "core/state/RFAssessment.hpp"
#include "core/wifi/RadioEnums.hpp"

namespace orvanescope {

namespace {
// Three different kinds of absence: a single value that is missing, no elements to judge by, and
// elements that are there without the one looked for.
constexpr std::string_view kNotReported = "Not reported";
constexpr std::string_view kNoElementData = "Unavailable (No IE Data)";
constexpr std::string_view kNotAdvertised = "Not Advertised";

constexpr int kRSNElementID = 48;
constexpr int kRMEnabledCapabilitiesID = 70;
constexpr int kExtendedCapabilitiesID = 127;

// Tests presence only and never reads the element's content. It is also false for an empty list,
// so callers that tell "no data" from "not advertised" must check for emptiness first.
bool hasElement(const std::vector<InformationElement>& elements, int id) {
    return std::any_of(elements.begin(), elements.end(), [id](const InformationElement& e) { return e.id == id; });
}
}  // namespace

std::string inspectorSectionTitle(std::string_view title) { return unicodeUppercased(title); }

// The total is the list size, while a record whose band is `all` adds to none of the three bands.
// Five records with one such entry give a total of 5 and band counts that sum to 4.
BandCounts bandCounts(const std::vector<WiFiAccessPoint>& accessPoints) {
    BandCounts counts;
    counts.total = static_cast<int>(accessPoints.size());
    for (const WiFiAccessPoint& ap : accessPoints) {
        switch (ap.band) {
            case WiFiBand::twoPointFour: ++counts.twoPointFour; break;
            case WiFiBand::five: ++counts.five; break;
            case WiFiBand::six: ++counts.six; break;
            case WiFiBand::all: break;
        }
    }
    return counts;
}

std::string accessPointCountText(int count) { return formatInt(count) + " APs"; }

std::string assessmentHeadingText(std::size_t issueCount) {
    return "QUALIFIED ASSESSMENTS (" + formatInt(static_cast<long long>(issueCount)) + ")";
}

// Only the first RSN element is looked at, even if a later one names PMF. The result is everything
// after the marker up to the end of the details: "x, PMF: Required" gives "Required", and any text
// following the word would be shown with it.
std::string pmfText(const std::vector<InformationElement>& elements) {
    const auto rsn = std::find_if(elements.begin(), elements.end(),
                                  [](const InformationElement& e) { return e.id == kRSNElementID; });
    if (rsn == elements.end()) return std::string(kNotReported);
    constexpr std::string_view marker = "PMF: ";
    const std::string_view details = rsn->details;
    const std::size_t at = details.find(marker);
    if (at == std::string_view::npos) return std::string(kNotReported);
    return std::string(details.substr(at + marker.size()));
}

// The quality is read once, so that the word and its colour come from the same grade.
SummaryMetrics summaryMetrics(const WiFiAccessPoint& ap) {
    const SignalQuality quality = ap.signalQuality();
    return {formatInt(ap.signal), formatInt(ap.snr()), std::string(rawValue(quality)), color(quality)};
}

std::vector<InfoRowText> radioChannelRows(const WiFiAccessPoint& ap, const std::vector<WiFiAccessPoint>& accessPoints) {
    return {
        {"Primary Channel", "Ch " + formatInt(ap.channel)},
        {"Frequency Band", std::string(rawValue(ap.band))},
        {"Channel Width", std::string(rawValue(ap.width))},
        {"Center Frequency", formatInt(ap.centerFrequency) + " MHz"},
        {"Co-Channel APs", formatInt(coChannelCount(ap, accessPoints))},
    };
}

std::vector<InfoRowText> protocolIdentityRows(const WiFiAccessPoint& ap) {
    return {
        {"Generation", std::string(displayName(ap.generation))},
        {"Security", std::string(rawValue(ap.security))},
        {"PMF", pmfText(ap.informationElements)},
        {"Vendor", ap.vendor},
    };
}

// First and last are taken from the ends of the history, not searched for by timestamp, so they
// are right only while samples are kept oldest first.
HistoryStatistics historyStatistics(const WiFiAccessPoint& ap) {
    HistoryStatistics stats;
    stats.samples = static_cast<int>(ap.history.size());
    // Must come before front(), back() and the division below, none of which is defined for an
    // empty history. The two times stay unset, which observedTimeText words as "Just now".
    if (ap.history.empty()) {
        stats.minimum = stats.maximum = stats.average = ap.signal;
        return stats;
    }
    stats.first = ap.history.front().timestamp;
    stats.last = ap.history.back().timestamp;
    // Signed, and divided by a size cast to signed: an unsigned divisor could turn the negative
    // sum into a huge positive number. Samples of -61 and -62 sum to -123 and average -61.
    long long sum = 0;
    // Seeded from a real sample. Starting at 0 would leave the maximum at 0, since readings in dBm
    // are normally negative.
    stats.minimum = stats.maximum = ap.history.front().rssi;
    for (const SignalSample& sample : ap.history) {
        stats.minimum = std::min(stats.minimum, sample.rssi);
        stats.maximum = std::max(stats.maximum, sample.rssi);
        sum += sample.rssi;
    }
    // C++ integer division truncates toward zero, as the average is meant to.
    stats.average = static_cast<int>(sum / static_cast<long long>(ap.history.size()));
    return stats;
}

std::string observedTimeText(const std::optional<TimePoint>& time, const DateFormatter& formatter) {
    if (!time) return "Just now";
    return formatter.format(*time, DateFormatter::Style::standardTime);
}

std::string dBmText(int dBm) { return formatInt(dBm) + " dBm"; }

// A time unit is 1.024 ms, so an interval of 100 reads "100 TU (102.4 ms)".
std::string beaconIntervalText(int beaconInterval) {
    if (beaconInterval < 1) return std::string(kNotReported);
    return formatInt(beaconInterval) + " TU (" + formatFixed(beaconInterval * 1.024, 1) + " ms)";
}

std::string neighborReportText(const std::vector<InformationElement>& elements) {
    // An empty list says nothing about the access point, so it must not fall through to "Not
    // Advertised".
    if (elements.empty()) return std::string(kNoElementData);
    return hasElement(elements, kRMEnabledCapabilitiesID) ? "Detected in Beacons" : std::string(kNotAdvertised);
}

std::string bssTransitionText(const std::vector<InformationElement>& elements) {
    if (elements.empty()) return std::string(kNoElementData);
    return hasElement(elements, kExtendedCapabilitiesID) ? "Supported" : std::string(kNotAdvertised);
}

std::string elementIdLabel(int id) { return "[" + formatInt(id) + "]"; }

std::vector<InfoRowText> observedTimelineRows(const WiFiAccessPoint& ap, const DateFormatter& formatter) {
    const HistoryStatistics stats = historyStatistics(ap);
    return {
        {"First Observed", observedTimeText(stats.first, formatter)},
        {"Last Observed", observedTimeText(stats.last, formatter)},
        {"Observed Samples", formatInt(stats.samples)},
        {"Min RSSI", dBmText(stats.minimum)},
        {"Max RSSI", dBmText(stats.maximum)},
        {"Average RSSI", dBmText(stats.average)},
    };
}

std::vector<InfoRowText> advertisedCapabilityRows(const WiFiAccessPoint& ap) {
    return {
        {"Beacon Interval", beaconIntervalText(ap.beaconInterval)},
        {"802.11k (Neighbor Report)", neighborReportText(ap.informationElements)},
        {"802.11v (BSS Transition)", bssTransitionText(ap.informationElements)},
    };
}

// Only a truly empty annotation takes the tag alone; one made of blanks still gets the separator.
// "Office" with the tag "Mesh Node" becomes "Office · Mesh Node".
std::string annotationWithTag(std::string_view annotation, std::string_view tag) {
    if (annotation.empty()) return std::string(tag);
    std::string joined(annotation);
    joined += " \u00B7 ";
    joined += tag;
    return joined;
}

std::string urlHost(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    // The path, query and fragment go first, because they may hold an '@' or ':' that would
    // mislead the searches below.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // A bracketed host contains colons itself, so it has to be handled before the port is cut at
    // the first colon. "[a:b]:80" gives "a:b"; without a closing bracket the whole remainder is
    // returned.
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        return std::string(close == std::string_view::npos ? rest.substr(1) : rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

// Only the host enters the sentence; the scheme, port and path of the download URL are not shown.
std::string bridgeAlertMessage(std::string_view downloadURL) {
    return "Keelpath (KPT) is Tarnwell's diagnostic workbench for network path latency, routing, and DNS services. "
           "You can download and install it from " +
           urlHost(downloadURL) + ".";
}

}  // namespace orvanescope
