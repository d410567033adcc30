// The Markdown report of a snapshot diff.

#include <string>
#include <vector>

#include "core/base/NumberText.hpp"
#include "core/snapshot/ReportText.hpp"
#include "core/snapshot/SnapshotComparison.hpp"
#include "core/snapshot/WiFiSnapshotDiff.hpp"

namespace orvanescope {

namespace {

using report::singleLine;
using report::tableCell;

// Both views get wrapped in std::string where they are used, because operator+ does not join a
// std::string with a string_view.
constexpr std::string_view arrow = " \u2192 ";
constexpr std::string_view missing = "\u2014";

std::string_view tag(WiFiSnapshotDiff::AssessmentDelta::DeltaKind kind) {
    using K = WiFiSnapshotDiff::AssessmentDelta::DeltaKind;
    switch (kind) {
        case K::newWarning: return "[NEW WARNING]";
        case K::resolved: return "[RESOLVED]";
        case K::persistent: return "[PERSISTENT]";
    }
    return "";
}

// Relies on which channels are present, not on the kind of change. With 6 in the baseline and 11
// in the comparison the cell reads "Ch 6 → Ch 11"; with 6 in both it is just "Ch 6".
std::string markdownChannelCell(const WiFiSnapshotDiff::APDelta& a) {
    if (a.baseChannel && a.compChannel) {
        if (*a.baseChannel != *a.compChannel) {
            return "Ch " + formatInt(*a.baseChannel) + std::string(arrow) + "Ch " + formatInt(*a.compChannel);
        }
        return "Ch " + formatInt(*a.compChannel);
    }
    // From here on at most one side has a channel. An access point seen in one snapshot shows that
    // side's number without an arrow, and the dash is left for when neither side has one.
    if (a.baseChannel) return "Ch " + formatInt(*a.baseChannel);
    if (a.compChannel) return "Ch " + formatInt(*a.compChannel);
    return std::string(missing);
}

// Unlike the channel cell, the two readings are not compared here: the arrow form depends on
// signalDelta being set. When it is absent, only the comparison reading is shown, even if the
// baseline has one.
std::string markdownSignalCell(const WiFiSnapshotDiff::APDelta& a) {
    if (a.baseSignal && a.compSignal) {
        if (a.signalDelta) {
            return formatInt(*a.baseSignal) + std::string(arrow) + formatInt(*a.compSignal) + " dBm (" +
                   signedDifference(*a.signalDelta) + " dB)";
        }
        return formatInt(*a.compSignal) + " dBm";
    }
    if (a.baseSignal) return formatInt(*a.baseSignal) + " dBm";
    if (a.compSignal) return formatInt(*a.compSignal) + " dBm";
    return std::string(missing);
}

}  // namespace

// Reads the clock once and hands it on, so the other overload builds the report from the time it
// is given.
std::string WiFiSnapshotDiff::exportMarkdownReport() const {
    return exportMarkdownReport(DateFormatter(), Clock::now());
}

std::string WiFiSnapshotDiff::exportMarkdownReport(const DateFormatter& dates, TimePoint now) const {
    const auto date = [&](TimePoint t) { return dates.format(t, DateFormatter::Style::abbreviatedDateStandardTime); };
    // Sizes and counts may differ in integer type; the cast gives formatInt the same type for each
    // of them.
    const auto count = [](auto n) { return formatInt(static_cast<long long>(n)); };

    std::vector<std::string> lines;
    // At most 14 lines are fixed text, blank ones included, so 16 plus one per delta avoids
    // regrowth.
    lines.reserve(16 + assessmentDeltas_.size() + apDeltas_.size());
    lines.push_back("# Wi-Fi Environment Comparison Report");
    lines.push_back("Generated: " + date(now));
    lines.emplace_back();
    lines.push_back("## Overview");
    lines.push_back("- **Baseline Timestamp**: " + date(base_.timestamp));
    lines.push_back("- **Comparison Timestamp**: " + date(comparison_.timestamp));
    lines.push_back("- **Baseline APs**: " + count(base_.accessPoints.size()) + " APs | **Comparison APs**: " +
                    count(comparison_.accessPoints.size()) + " APs");
    lines.push_back("- **Deltas**: +" + count(addedCount()) + " new, -" + count(removedCount()) + " disappeared, " +
                    count(modifiedCount()) + " changed, " + count(unchangedCount()) + " steady");
    lines.emplace_back();
    // Without assessment deltas the heading and its closing blank line are left out too. The
    // access point table below is always written, with no rows if there are no deltas.
    if (!assessmentDeltas_.empty()) {
        lines.push_back("## Assessment & Diagnostic Changes");
        for (const AssessmentDelta& d : assessmentDeltas_) {
            lines.push_back("- **" + std::string(tag(d.kind)) + "** [" + singleLine(d.severity) + "] " +
                            singleLine(d.title) + ": " + singleLine(d.message));
        }
        lines.emplace_back();
    }
    lines.push_back("## Access Point Changes");
    lines.push_back("| Status | SSID | BSSID | Channel | Signal (Base \u2192 Comp) | Vendor |");
    lines.push_back("| --- | --- | --- | --- | --- | --- |");
    for (const APDelta& a : apDeltas_) {
        // The six cells must stay in step with the heading and separator rows above. Rows keep the
        // order of apDeltas_.
        lines.push_back("| " + std::string(rawValue(a.kind)) + " | " + tableCell(a.ssid) + " | `" +
                        tableCell(a.bssid) + "` | " + markdownChannelCell(a) + " | " + markdownSignalCell(a) + " | " +
                        tableCell(a.vendor) + " |");
    }

    return report::joinedLines(lines);
}

}  // namespace orvanescope
