// The fixed-width text report of a snapshot.

#include <string>
#include <vector>

#include "core/base/NumberText.hpp"
#include "core/snapshot/ReportText.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"

namespace orvanescope {

namespace {

using report::padded;
using report::singleLine;

constexpr std::size_t labelWidth = 20;

std::string labelled(std::string_view label, std::string_view value) {
    return padded(label, labelWidth) + std::string(value);
}

// Seven columns, left-aligned, one blank between; a long value pushes the rest
// of its line to the right.
std::string tableLine(std::string_view ssid, std::string_view bssid, std::string_view vendor,
                      std::string_view channel, std::string_view signal, std::string_view snr,
                      std::string_view security) {
    return padded(ssid, 24) + ' ' + padded(bssid, 18) + ' ' + padded(vendor, 12) + ' ' + padded(channel, 8) + ' ' +
           padded(signal, 9) + ' ' + padded(snr, 10) + ' ' + padded(security, 16);
}

}  // namespace

std::string WiFiEnvironmentSnapshot::exportText() const { return exportText(DateFormatter()); }

std::string WiFiEnvironmentSnapshot::exportText(const DateFormatter& dates) const {
    const std::string heavyRule(80, '=');
    const std::string lightRule(80, '-');
    std::vector<std::string> lines;
    lines.reserve(24 + 2 * issues.size() + accessPoints.size());

    lines.push_back(heavyRule);
    lines.push_back(std::string(22, ' ') + "ORVANESCOPE SPECTRUM & RF SNAPSHOT" + std::string(23, ' '));
    lines.push_back(heavyRule);
    lines.push_back(labelled("Capture Time:", dates.format(timestamp, DateFormatter::Style::completeDateStandardTime)));
    lines.push_back(labelled("Hardware Interface:", singleLine(interfaceName)));
    lines.push_back(labelled("Total Scan Cycles:", formatInt(scanCycles)));
    lines.push_back(labelled("Networks Observed:", formatInt(static_cast<long long>(accessPoints.size()))));
    lines.push_back(lightRule);

    lines.push_back("CURRENT LINK TELEMETRY");
    lines.push_back(labelled("Associated SSID:", associatedSSID ? singleLine(*associatedSSID) : "None (Not Associated)"));
    lines.push_back(labelled("Associated BSSID:", associatedBSSID ? singleLine(*associatedBSSID) : "None"));
    if (currentChannel && currentBand && currentWidth) {
        lines.push_back(labelled("Operating Channel:", "Channel " + formatInt(*currentChannel) + " (" +
                                                          singleLine(*currentBand) + ", " +
                                                          singleLine(*currentWidth) + ")"));
    }
    if (currentSignal) lines.push_back(labelled("Signal Strength:", formatInt(*currentSignal) + " dBm"));
    if (currentTxRate) lines.push_back(labelled("Transmit Rate:", formatFixed(*currentTxRate, 1) + " Mbps"));
    if (currentStandard) lines.push_back(labelled("Standard:", singleLine(*currentStandard)));

    if (!issues.empty()) {
        lines.push_back(lightRule);
        lines.push_back("RF ASSESSMENT & DIAGNOSTIC FINDINGS (" + formatInt(static_cast<long long>(issues.size())) +
                        " rules triggered)");
        long long number = 0;
        for (const WiFiAssessmentSnapshot& issue : issues) {
            lines.push_back(" [" + singleLine(issue.severity) + "] " + formatInt(++number) + ". " +
                            singleLine(issue.title));
            lines.push_back("     " + singleLine(issue.message));
        }
    }

    lines.push_back(lightRule);
    lines.push_back("OBSERVED ACCESS POINTS (" + formatInt(static_cast<long long>(accessPoints.size())) + ")");
    lines.push_back(tableLine("SSID", "BSSID", "VENDOR", "CHAN", "SIGNAL", "SNR", "SECURITY"));
    lines.push_back(std::string(105, '-'));
    for (const WiFiAccessPointSnapshot& row : accessPoints) {
        const std::string ssid = singleLine(row.ssid);
        lines.push_back(tableLine(report::prefix(ssid, 23), singleLine(row.bssid), singleLine(row.vendor),
                                  formatInt(row.channel), formatInt(row.signal) + " dBm", formatInt(row.snr) + " dB",
                                  singleLine(row.security)));
    }
    lines.push_back(heavyRule);

    return report::joinedLines(lines);
}

}  // namespace orvanescope
