#pragma once
// What the right-hand inspector shows, as texts computed from one access-point
// record and the current list: the environment overview, the Summary,
// Telemetry and Notes tabs, and the alert for a missing sibling application.
// Everything here is a pure function of its arguments.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/DateFormatter.hpp"
#include "core/base/Time.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

// A label and its value, one line of an inspector section.
struct InfoRowText {
    std::string label;
    std::string value;
    friend bool operator==(const InfoRowText&, const InfoRowText&) = default;
};

// Section titles read in capitals whatever the user's locale.
std::string inspectorSectionTitle(std::string_view title);

// --- Environment overview -------------------------------------------------

struct BandCounts {
    int total = 0;
    int twoPointFour = 0;
    int five = 0;
    int six = 0;
    friend bool operator==(const BandCounts&, const BandCounts&) = default;
};

// Counted over the unfiltered list: the overview describes the whole source.
BandCounts bandCounts(const std::vector<WiFiAccessPoint>& accessPoints);
// "12 APs"
std::string accessPointCountText(int count);
// "QUALIFIED ASSESSMENTS (0)"
std::string assessmentHeadingText(std::size_t issueCount);

inline constexpr std::string_view kOverviewTitle = "RF Assessment";
inline constexpr std::string_view kOverviewPlaceholder = "No RF anomalies detected in current scan.";
inline constexpr std::string_view kOverviewHint = "Select an Access Point to inspect detailed telemetry";
inline constexpr std::string_view kConnectedBadge = "CONNECTED";

// --- Summary tab ----------------------------------------------------------

inline constexpr std::string_view kRadioSectionTitle = "Radio & Channel";
inline constexpr std::string_view kProtocolSectionTitle = "Protocol & Identity";
inline constexpr std::string_view kCopyBSSIDHelp = "Copy BSSID";
inline constexpr std::string_view kDiagnoseRouteTitle = "Diagnose Route in KPT\u2026";
// How long the copy button shows its checkmark after a copy.
inline constexpr int kCopiedBSSIDMarkMs = 1500;

// The protected-management-frames word from the first RSN element (ID 48), or
// "Not reported" when there is none or it does not name one.
std::string pmfText(const std::vector<InformationElement>& elements);

struct SummaryMetrics {
    std::string signal;  // dBm
    std::string snr;     // dB
    std::string quality;
    Tint qualityColor;
};
SummaryMetrics summaryMetrics(const WiFiAccessPoint& ap);
// "Radio & Channel": channel, band, width, centre frequency, and the
// co-channel count of the crowded-channel rule (same channel, same band).
std::vector<InfoRowText> radioChannelRows(const WiFiAccessPoint& ap, const std::vector<WiFiAccessPoint>& accessPoints);
// "Protocol & Identity" without the BSSID row: generation, security, PMF, vendor.
std::vector<InfoRowText> protocolIdentityRows(const WiFiAccessPoint& ap);

// --- Telemetry tab --------------------------------------------------------

inline constexpr std::string_view kTimelineSectionTitle = "Observed Timeline";
inline constexpr std::string_view kCapabilitiesSectionTitle = "Advertised Capabilities";
inline constexpr std::string_view kElementsSectionTitle = "Information Elements (IE)";
inline constexpr std::string_view kNoElementsText = "No raw TLV frames captured by nl80211 driver.";

// Statistics over the signal history; an empty history reports the current
// signal as minimum, maximum and average.
struct HistoryStatistics {
    int samples = 0;
    std::optional<TimePoint> first;
    std::optional<TimePoint> last;
    int minimum = 0;
    int maximum = 0;
    int average = 0;  // truncated toward zero
};
HistoryStatistics historyStatistics(const WiFiAccessPoint& ap);

// A time of day in the standard style, or "Just now" when none was observed.
std::string observedTimeText(const std::optional<TimePoint>& time, const DateFormatter& formatter);
// "-61 dBm"
std::string dBmText(int dBm);
// "100 TU (102.4 ms)", or "Not reported" below 1.
std::string beaconIntervalText(int beaconInterval);
// 802.11k: an RM Enabled Capabilities element (ID 70) in the beacons.
std::string neighborReportText(const std::vector<InformationElement>& elements);
// 802.11v: an Extended Capabilities element (ID 127), whatever it holds.
std::string bssTransitionText(const std::vector<InformationElement>& elements);
// "[48]"
std::string elementIdLabel(int id);

std::vector<InfoRowText> observedTimelineRows(const WiFiAccessPoint& ap, const DateFormatter& formatter);
std::vector<InfoRowText> advertisedCapabilityRows(const WiFiAccessPoint& ap);

// --- Notes tab ------------------------------------------------------------

inline constexpr std::string_view kNotesSectionTitle = "Deployment Notes";
inline constexpr std::string_view kNotesPlaceholder = "Add custom location / hardware tag\u2026";
inline constexpr std::string_view kNotesDisclaimer =
    "User-entered annotations are stored locally and kept strictly separate from empirical radio measurements.";
inline constexpr std::string_view kQuickLabelsHeading = "QUICK LABELS";
inline constexpr std::array<std::string_view, 4> kQuickTags{"Office", "Living Room", "Ceiling AP", "Mesh Node"};

// The annotation after pressing a quick tag: the tag alone on an empty
// annotation, else appended after " · ". Tags already present are appended again.
std::string annotationWithTag(std::string_view annotation, std::string_view tag);

// --- Sibling application alert ----------------------------------------------

inline constexpr std::string_view kBridgeAlertTitle = "Keelpath Not Found";
inline constexpr std::string_view kBridgeAlertVisit = "Visit Tarnwell";
inline constexpr std::string_view kBridgeAlertOK = "OK";

// The host of an absolute URL ("https://example.org:8443/x" gives "example.org");
// empty when the text has no authority part.
std::string urlHost(std::string_view url);
std::string bridgeAlertMessage(std::string_view downloadURL);

}  // namespace orvanescope
