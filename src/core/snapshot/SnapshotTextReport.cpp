// The fixed-width text report of a snapshot.

#include <string>
#include <vector>

#include "core/base/BidiText.hpp"
#include "core/base/NumberText.hpp"
#include "core/snapshot/ReportText.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope {

namespace {

using report::singleLine;

// The longest label below, "Hardware Interface:", has 19 characters, so a width of 20 still leaves
// one blank before its value. A longer label would run into its value unless this grows with it.
constexpr std::size_t labelWidth = 20;

// How the report writes a value from outside (and every column of the table): as it stands for
// the file and the clipboard, or, for the screen, as a directional isolate of its own so that a
// right-to-left name keeps its neighbours in their places. The blanks that pad a column count
// the value alone and stay outside the isolate.
struct Fields {
    // Off by default, so Fields{} writes plain values; exportDisplayText turns it on.
    bool isolated = false;

    std::string operator()(std::string_view value) const {
        return isolated ? directionalIsolate(value) : std::string(value);
    }
    // The result of report::padded is the value followed by its blanks, and cutting off the first
    // value.size() bytes leaves only the blanks. For "36" in a column of 8, six blanks follow the
    // (possibly isolated) value. The padded text must never be shorter than the value, or substr
    // would throw.
    std::string padded(std::string_view value, std::size_t width) const {
        return (*this)(value) + report::padded(value, width).substr(value.size());
    }
};

// Only the value goes through `field`; the label is fixed text of the report and needs no isolate.
std::string labelled(const Fields& field, std::string_view label, std::string_view value) {
    return report::padded(label, labelWidth) + field(value);
}

// Seven columns, left-aligned, one blank between; a long value pushes the rest
// of its line to the right.
std::string tableLine(const Fields& field, std::string_view ssid, std::string_view bssid, std::string_view vendor,
                      std::string_view channel, std::string_view signal, std::string_view snr,
                      std::string_view security) {
    // The widths add up to 97, and the six separating blanks bring a full line to 103 columns.
    return field.padded(ssid, 24) + ' ' + field.padded(bssid, 18) + ' ' + field.padded(vendor, 12) + ' ' +
           field.padded(channel, 8) + ' ' + field.padded(signal, 9) + ' ' + field.padded(snr, 10) + ' ' +
           field.padded(security, 16);
}

// The one builder behind all three exports. They differ only in the date format and in `field`, so
// a line added here reaches the file, the clipboard and the screen alike.
std::string reportText(const WiFiEnvironmentSnapshot& s, const DateFormatter& dates, const Fields& field) {
    const std::string heavyRule(80, '=');
    const std::string lightRule(80, '-');
    std::vector<std::string> lines;
    // At most 22 lines are fixed, so 24 covers them; each finding takes two lines and each access
    // point one.
    lines.reserve(24 + 2 * s.issues.size() + s.accessPoints.size());

    lines.push_back(heavyRule);
    lines.push_back(std::string(22, ' ') + "ORVANESCOPE SPECTRUM & RF SNAPSHOT" + std::string(23, ' '));
    lines.push_back(heavyRule);
    lines.push_back(
        labelled(field, "Capture Time:", dates.format(s.timestamp, DateFormatter::Style::completeDateStandardTime)));
    lines.push_back(labelled(field, "Hardware Interface:", singleLine(s.interfaceName)));
    lines.push_back(labelled(field, "Total Scan Cycles:", formatInt(s.scanCycles)));
    lines.push_back(labelled(field, "Networks Observed:", formatInt(static_cast<long long>(s.accessPoints.size()))));
    lines.push_back(lightRule);

    lines.push_back("CURRENT LINK TELEMETRY");
    // Only an absent value selects the fixed wording. An SSID that is present but empty is still
    // written as a value.
    lines.push_back(labelled(field, "Associated SSID:",
                             s.associatedSSID ? singleLine(*s.associatedSSID) : "None (Not Associated)"));
    lines.push_back(labelled(field, "Associated BSSID:", s.associatedBSSID ? singleLine(*s.associatedBSSID) : "None"));
    // The three are printed together or not at all. Snapshot::make sets them together, but each is
    // optional on its own, so all must be tested before they are dereferenced.
    if (s.currentChannel && s.currentBand && s.currentWidth) {
        lines.push_back(labelled(field, "Operating Channel:",
                                 "Channel " + formatInt(*s.currentChannel) + " (" + singleLine(*s.currentBand) +
                                     ", " + singleLine(*s.currentWidth) + ")"));
    }
    if (s.currentSignal) lines.push_back(labelled(field, "Signal Strength:", formatInt(*s.currentSignal) + " dBm"));
    if (s.currentTxRate) {
        lines.push_back(labelled(field, "Transmit Rate:", formatFixed(*s.currentTxRate, 1) + " Mbps"));
    }
    if (s.currentStandard) lines.push_back(labelled(field, "Standard:", singleLine(*s.currentStandard)));

    // Without findings the whole section is left out, its rule and heading included.
    if (!s.issues.empty()) {
        lines.push_back(lightRule);
        lines.push_back("RF ASSESSMENT & DIAGNOSTIC FINDINGS (" + formatInt(static_cast<long long>(s.issues.size())) +
                        " rules triggered)");
        long long number = 0;
        for (const WiFiEnvironmentSnapshot::WiFiAssessmentSnapshot& issue : s.issues) {
            // The number is raised before it is printed, so findings count from 1. Brackets,
            // number and dot stay outside the isolates, which keeps them in place around a
            // right-to-left title.
            lines.push_back(" [" + field(singleLine(issue.severity)) + "] " + formatInt(++number) + ". " +
                            field(singleLine(issue.title)));
            lines.push_back("     " + field(singleLine(issue.message)));
        }
    }

    lines.push_back(lightRule);
    lines.push_back("OBSERVED ACCESS POINTS (" + formatInt(static_cast<long long>(s.accessPoints.size())) + ")");
    // The headings are fixed texts and are written plain even for the screen. Isolates do not
    // count towards the padding, so they still line up with the rows.
    lines.push_back(tableLine(Fields{}, "SSID", "BSSID", "VENDOR", "CHAN", "SIGNAL", "SNR", "SECURITY"));
    lines.push_back(std::string(105, '-'));
    for (const WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot& row : s.accessPoints) {
        const std::string ssid = singleLine(row.ssid);
        // The name is cut to 23 for a column of 24, so a long SSID cannot push the other columns.
        // The cut comes before the isolate is added, so it cannot remove the closing mark. The
        // other texts are not cut and may lengthen their line.
        lines.push_back(tableLine(field, report::prefix(ssid, 23), singleLine(row.bssid), singleLine(row.vendor),
                                  formatInt(row.channel), formatInt(row.signal) + " dBm", formatInt(row.snr) + " dB",
                                  singleLine(row.security)));
    }
    lines.push_back(heavyRule);

    return report::joinedLines(lines);
}

}  // namespace

std::string WiFiEnvironmentSnapshot::exportText() const { return exportText(DateFormatter()); }

std::string WiFiEnvironmentSnapshot::exportText(const DateFormatter& dates) const {
    return reportText(*this, dates, Fields{});
}

std::string WiFiEnvironmentSnapshot::exportDisplayText(const DateFormatter& dates) const {
    return reportText(*this, dates, Fields{true});
}

}  // namespace orvanescope
