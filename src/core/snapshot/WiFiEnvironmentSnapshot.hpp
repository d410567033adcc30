#pragma once
// A frozen record of one moment of the Wi-Fi environment: the link of the
// computer, the access points that passed the window's filters and the
// findings shown for the selected one. Its JSON form is the snapshot file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/DateFormatter.hpp"
#include "core/base/EnumText.hpp"
#include "core/base/Time.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/HardwareTelemetry.hpp"

namespace orvanescope {

struct SnapshotReadResult;
struct SnapshotEncodeResult;

struct WiFiEnvironmentSnapshot {
    // One access-point row, copied into plain texts and numbers.
    struct WiFiAccessPointSnapshot {
        std::string ssid;      // display name ("Hidden Network" for hidden or empty names)
        std::string bssid;     // as reported, case kept
        std::string vendor;
        std::int64_t channel = 0;
        std::string band;      // WiFiBand raw value
        std::string width;     // ChannelWidth raw value
        std::int64_t signal = 0;  // dBm
        std::int64_t noise = 0;   // dBm
        std::int64_t snr = 0;     // dB; read from files as written, never recomputed
        std::string security;  // WiFiSecurity raw value
        std::string standard;  // WiFiGeneration display name, "Not reported" included
        bool isAssociated = false;
        std::string notes;     // the user's annotation; empty when none

        enum class CodingKeys {
            ssid, bssid, vendor, channel, band, width, signal, noise, snr, security, standard, isAssociated, notes
        };

        static WiFiAccessPointSnapshot make(const WiFiAccessPoint& ap);
        friend bool operator==(const WiFiAccessPointSnapshot&, const WiFiAccessPointSnapshot&) = default;
    };

    // One finding of the RF assessment.
    struct WiFiAssessmentSnapshot {
        std::string severity;  // "INFO", "WARNING" or "CRITICAL" when built here
        std::string title;
        std::string message;

        enum class CodingKeys { severity, title, message };

        static WiFiAssessmentSnapshot make(const AssessmentIssue& issue);
        friend bool operator==(const WiFiAssessmentSnapshot&, const WiFiAssessmentSnapshot&) = default;
    };

    TimePoint timestamp;  // capture time
    std::string interfaceName;
    std::int64_t scanCycles = 0;
    // The link fields: absent when the link did not report them.
    std::optional<std::string> associatedSSID;
    std::optional<std::string> associatedBSSID;
    std::optional<std::int64_t> currentChannel;
    std::optional<std::string> currentBand;      // WiFiBand raw value
    std::optional<std::string> currentWidth;     // ChannelWidth raw value
    std::optional<std::int64_t> currentSignal;   // dBm
    std::optional<double> currentTxRate;         // Mbps
    std::optional<std::string> currentStandard;  // WiFiGeneration display name
    std::vector<WiFiAccessPointSnapshot> accessPoints;  // table order
    std::vector<WiFiAssessmentSnapshot> issues;         // rule order

    enum class CodingKeys {
        timestamp, interfaceName, scanCycles, associatedSSID, associatedBSSID, currentChannel, currentBand,
        currentWidth, currentSignal, currentTxRate, currentStandard, accessPoints, issues
    };

    // Applies the build rules to explicit inputs: the channel, band and width
    // of the link only for a channel of 1 or more, no signal for an RSSI of 0,
    // a transmit rate only when finite and above 0, no standard when unknown;
    // rows and findings map one to one, in order.
    static WiFiEnvironmentSnapshot make(TimePoint timestamp, std::string interfaceName, std::int64_t scanCycles,
                                        const HardwareTelemetry& telemetry,
                                        const std::vector<WiFiAccessPoint>& accessPoints,
                                        const std::vector<AssessmentIssue>& issues);

    // The snapshot file text: one object, keys sorted at every level, absent
    // link fields left out, dates as "2026-03-01T14:05:09Z", indented by two.
    // No text when the record holds something JSON cannot carry (a transmit
    // rate that is not finite, text that is not UTF-8), with the reason
    // ("accessPoints[3].vendor: not valid UTF-8"). Never throws.
    SnapshotEncodeResult exportJSON() const;

    // Reads a snapshot file's text strictly: required members present and of
    // their type, optional ones absent, null or of their type, every row and
    // finding whole; unknown members are ignored. Never throws.
    static SnapshotReadResult decode(std::string_view json);

    // A copy with network names, BSSIDs and notes masked.
    WiFiEnvironmentSnapshot redacted() const;

    // The fixed-width text report; the capture time in the user's locale and
    // time zone, or in those of `dates`.
    std::string exportText() const;
    std::string exportText(const DateFormatter& dates) const;
    // The same report for the screen: every value from outside and every
    // cell of the table a directional isolate of its own, so a right-to-left
    // name cannot reorder its line. Only marks are added to exportText().
    std::string exportDisplayText(const DateFormatter& dates) const;

    friend bool operator==(const WiFiEnvironmentSnapshot&, const WiFiEnvironmentSnapshot&) = default;
};

// The outcome of reading a snapshot: the snapshot, or the description of the
// first failure ("accessPoints[3].channel: expected an integer").
struct SnapshotReadResult {
    std::optional<WiFiEnvironmentSnapshot> snapshot;
    std::string error;

    bool ok() const { return snapshot.has_value(); }
};

// The outcome of writing a snapshot file's text: the text, or why there is none.
struct SnapshotEncodeResult {
    std::optional<std::string> text;
    std::string error;

    bool ok() const { return text.has_value(); }
};

std::string_view rawValue(WiFiEnvironmentSnapshot::CodingKeys key);
std::string_view rawValue(WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot::CodingKeys key);
std::string_view rawValue(WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot::CodingKeys key);

template <> struct EnumTraits<WiFiEnvironmentSnapshot::CodingKeys> {
    using K = WiFiEnvironmentSnapshot::CodingKeys;
    static constexpr std::array cases{K::timestamp,    K::interfaceName, K::scanCycles,     K::associatedSSID,
                                      K::associatedBSSID, K::currentChannel, K::currentBand, K::currentWidth,
                                      K::currentSignal, K::currentTxRate, K::currentStandard, K::accessPoints,
                                      K::issues};
};
template <> struct EnumTraits<WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot::CodingKeys> {
    using K = WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot::CodingKeys;
    static constexpr std::array cases{K::ssid,   K::bssid, K::vendor,   K::channel,  K::band,
                                      K::width,  K::signal, K::noise,   K::snr,      K::security,
                                      K::standard, K::isAssociated, K::notes};
};
template <> struct EnumTraits<WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot::CodingKeys> {
    using K = WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot::CodingKeys;
    static constexpr std::array cases{K::severity, K::title, K::message};
};

}  // namespace orvanescope
