/*
 * Turns scan results and link telemetry into a self-contained record of plain texts and numbers,
 * masks such a record for sharing, and gives the text names of its keys. Snapshot::make copies the
 * link values, leaving out those that count as unreported, and passes each access point and
 * finding to the make function of its own type. Enum values become text at this step, so later
 * users of the record need not know the live types. Masking works on a finished record and returns
 * a new one.
 */
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

#include <cmath>
#include <utility>

#include "core/base/Ascii.hpp"

namespace orvanescope {

using Snapshot = WiFiEnvironmentSnapshot;
using RowSnapshot = WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot;
using FindingSnapshot = WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot;

// Everything is copied, so the row stays valid and unchanged when the access point is later
// updated or destroyed.
RowSnapshot RowSnapshot::make(const WiFiAccessPoint& ap) {
    RowSnapshot row;
    row.ssid = ap.displaySSID();
    row.bssid = ap.bssid;
    row.vendor = ap.vendor;
    row.channel = ap.channel;
    row.band = std::string(rawValue(ap.band));
    row.width = std::string(rawValue(ap.width));
    row.signal = ap.signal;
    row.noise = ap.noise;
    // One side is widened first, so the subtraction runs in 64 bits. A signal of -50 with a noise
    // of -90 gives 40.
    row.snr = static_cast<std::int64_t>(ap.signal) - ap.noise;
    row.security = std::string(rawValue(ap.security));
    row.standard = std::string(displayName(ap.generation));
    row.isAssociated = ap.isCurrentNetwork;
    row.notes = ap.annotations;
    return row;
}

// The values fill the members in their declared order. All three are strings, so a reordering in
// the struct would still compile and put the texts in the wrong members.
FindingSnapshot FindingSnapshot::make(const AssessmentIssue& issue) {
    return {asciiUppercased(rawValue(issue.severity)), issue.title, issue.message};
}

Snapshot Snapshot::make(TimePoint timestamp, std::string interfaceName, std::int64_t scanCycles,
                        const HardwareTelemetry& telemetry, const std::vector<WiFiAccessPoint>& accessPoints,
                        const std::vector<AssessmentIssue>& issues) {
    Snapshot snapshot;
    snapshot.timestamp = timestamp;
    snapshot.interfaceName = std::move(interfaceName);
    snapshot.scanCycles = scanCycles;
    snapshot.associatedSSID = telemetry.associatedSSID;
    snapshot.associatedBSSID = telemetry.associatedBSSID;
    // Channel, band and width stand or fall together: with a channel of 0 all three stay absent,
    // and the text report then drops its channel line.
    if (telemetry.channel >= 1) {
        snapshot.currentChannel = telemetry.channel;
        snapshot.currentBand = std::string(rawValue(telemetry.band));
        snapshot.currentWidth = std::string(rawValue(telemetry.width));
    }
    if (telemetry.rssi != 0) snapshot.currentSignal = telemetry.rssi;
    // An infinite rate would leave the whole file unwritable, so it counts as unreported.
    if (std::isfinite(telemetry.txRate) && telemetry.txRate > 0) snapshot.currentTxRate = telemetry.txRate;
    // An unknown standard of the link stays absent, whereas RowSnapshot::make stores the display
    // name for every generation, the unknown one included.
    if (telemetry.standard != WiFiGeneration::unknown) {
        snapshot.currentStandard = std::string(displayName(telemetry.standard));
    }
    snapshot.accessPoints.reserve(accessPoints.size());
    for (const WiFiAccessPoint& ap : accessPoints) snapshot.accessPoints.push_back(RowSnapshot::make(ap));
    snapshot.issues.reserve(issues.size());
    for (const AssessmentIssue& issue : issues) snapshot.issues.push_back(FindingSnapshot::make(issue));
    return snapshot;
}

// Masks a copy, so the original keeps its names. Afterwards all rows share one BSSID, and a
// WiFiSnapshotDiff, which matches by BSSID, would keep only the first of them; compare records
// before masking.
Snapshot Snapshot::redacted() const {
    Snapshot copy = *this;
    // An absent name stays absent, so the copy still shows whether the link reported one.
    if (copy.associatedSSID) copy.associatedSSID = "[REDACTED_SSID]";
    if (copy.associatedBSSID) copy.associatedBSSID = "XX:XX:XX:XX:XX:XX";
    for (RowSnapshot& row : copy.accessPoints) {
        row.ssid = "[REDACTED_SSID]";
        row.bssid = "XX:XX:XX:XX:XX:XX";
        // An empty note stays empty, since a mask there would suggest a note that was never
        // written.
        if (!row.notes.empty()) row.notes = "[REDACTED_NOTE]";
    }
    return copy;
}

// Each text equals the spelling of its enumerator. A new key needs a case here and an entry in the
// matching EnumTraits list in the header. The switch has no default, which lets compilers warn
// about a forgotten case; the empty text after it is reached only by a value outside the
// enumerators.
std::string_view rawValue(Snapshot::CodingKeys key) {
    using K = Snapshot::CodingKeys;
    switch (key) {
        case K::timestamp: return "timestamp";
        case K::interfaceName: return "interfaceName";
        case K::scanCycles: return "scanCycles";
        case K::associatedSSID: return "associatedSSID";
        case K::associatedBSSID: return "associatedBSSID";
        case K::currentChannel: return "currentChannel";
        case K::currentBand: return "currentBand";
        case K::currentWidth: return "currentWidth";
        case K::currentSignal: return "currentSignal";
        case K::currentTxRate: return "currentTxRate";
        case K::currentStandard: return "currentStandard";
        case K::accessPoints: return "accessPoints";
        case K::issues: return "issues";
    }
    return "";
}

// Names the keys of one access-point row, under the same rules as the snapshot's own keys.
std::string_view rawValue(RowSnapshot::CodingKeys key) {
    using K = RowSnapshot::CodingKeys;
    switch (key) {
        case K::ssid: return "ssid";
        case K::bssid: return "bssid";
        case K::vendor: return "vendor";
        case K::channel: return "channel";
        case K::band: return "band";
        case K::width: return "width";
        case K::signal: return "signal";
        case K::noise: return "noise";
        case K::snr: return "snr";
        case K::security: return "security";
        case K::standard: return "standard";
        case K::isAssociated: return "isAssociated";
        case K::notes: return "notes";
    }
    return "";
}

// Names the keys of one finding; the empty text again stands for a value that is no enumerator.
std::string_view rawValue(FindingSnapshot::CodingKeys key) {
    using K = FindingSnapshot::CodingKeys;
    switch (key) {
        case K::severity: return "severity";
        case K::title: return "title";
        case K::message: return "message";
    }
    return "";
}

}  // namespace orvanescope
