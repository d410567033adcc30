/*
 * Pins the Markdown report of a snapshot diff character by character. Each test builds a baseline
 * and a comparison snapshot, hands both to WiFiSnapshotDiff and compares exportMarkdownReport with
 * one full string, so a change in wording, section order or blank lines fails. The formatter and
 * the report time are passed in, which keeps the result independent of the machine's clock and
 * time zone.
 */
#include <gtest/gtest.h>

#include "core/snapshot/WiFiSnapshotDiff.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"

namespace orvanescope {
namespace {

using testing::emptySnapshot;
using testing::row;

const DateFormatter& utcDates() {
    static const DateFormatter dates("en_US", "UTC");
    return dates;
}

// Expected dates go through the same formatter as the report, so the tests fix where a date stands
// and in which style, not how the formatter spells it.
std::string dateText(TimePoint t) { return utcDates().format(t, DateFormatter::Style::abbreviatedDateStandardTime); }

TEST(DiffMarkdownReportTest, TwoEmptySnapshotsGiveTwelveLines) {
    const TimePoint before = testing::march1st();
    const TimePoint after = before + std::chrono::hours{2};
    const TimePoint now = before + std::chrono::hours{3};
    const WiFiSnapshotDiff diff(emptySnapshot(before), emptySnapshot(after));
    // With no findings on either side the assessment section is left out, while the table keeps
    // its header and separator. The text ends without a newline.
    EXPECT_EQ(diff.exportMarkdownReport(utcDates(), now),
              "# Wi-Fi Environment Comparison Report\n"
              "Generated: " + dateText(now) + "\n"
              "\n"
              "## Overview\n"
              "- **Baseline Timestamp**: " + dateText(before) + "\n"
              "- **Comparison Timestamp**: " + dateText(after) + "\n"
              "- **Baseline APs**: 0 APs | **Comparison APs**: 0 APs\n"
              "- **Deltas**: +0 new, -0 disappeared, 0 changed, 0 steady\n"
              "\n"
              "## Access Point Changes\n"
              "| Status | SSID | BSSID | Channel | Signal (Base \u2192 Comp) | Vendor |\n"
              "| --- | --- | --- | --- | --- | --- |");
}

TEST(DiffMarkdownReportTest, FindingsAndEveryKindOfRow) {
    WiFiEnvironmentSnapshot base = emptySnapshot(), comparison = emptySnapshot();
    // AA:04 is entered twice: the baseline count reads 5, yet one Disappeared row is expected,
    // with the first entry's -58 dBm rather than -99.
    base.accessPoints = {row("AA:01", -70, 36, "5 GHz", "WPA2 (PSK)", "Moved"), row("AA:02", -60, 6),
                         row("AA:03", -60, 6), row("AA:04", -58, 11, "2.4 GHz", "Open", "Gone"),
                         row("AA:04", -99)};  // duplicates still count as rows
    // aa:03 pairs with the baseline's AA:03 despite the case and is printed in the comparison's
    // spelling. A raw pipe or newline would break a table row, so the last name must come out as
    // Fresh\|Pipe Name.
    comparison.accessPoints = {row("AA:01", -65, 40, "5 GHz", "WPA2 (PSK)", "Moved"), row("AA:02", -62, 6),
                               row("aa:03", -60, 6), row("AA:05", -55, 149, "5 GHz", "Open", "Fresh|Pipe\nName")};
    comparison.accessPoints.back().vendor = "Acme | Co";
    base.issues = {{"WARNING", "T", "old"}, {"INFO", "Gone", "fixed"}};
    // T keeps its severity and title while its text goes from old to M: it counts as persistent
    // and shows the newer text.
    comparison.issues = {{"WARNING", "T", "M"}, {"CRITICAL", "Fresh", "line\nbreak"}};

    const WiFiSnapshotDiff diff(base, comparison);
    const TimePoint now = testing::march1st();
    EXPECT_EQ(diff.exportMarkdownReport(utcDates(), now),
              "# Wi-Fi Environment Comparison Report\n"
              "Generated: " + dateText(now) + "\n"
              "\n"
              "## Overview\n"
              "- **Baseline Timestamp**: " + dateText(base.timestamp) + "\n"
              "- **Comparison Timestamp**: " + dateText(comparison.timestamp) + "\n"
              "- **Baseline APs**: 5 APs | **Comparison APs**: 4 APs\n"
              "- **Deltas**: +1 new, -1 disappeared, 1 changed, 2 steady\n"
              "\n"
              "## Assessment & Diagnostic Changes\n"
              "- **[NEW WARNING]** [CRITICAL] Fresh: line break\n"
              "- **[RESOLVED]** [INFO] Gone: fixed\n"
              "- **[PERSISTENT]** [WARNING] T: M\n"
              "\n"
              "## Access Point Changes\n"
              "| Status | SSID | BSSID | Channel | Signal (Base \u2192 Comp) | Vendor |\n"
              "| --- | --- | --- | --- | --- | --- |\n"
              "| New AP | Fresh\\|Pipe Name | `AA:05` | Ch 149 | -55 dBm | Acme \\| Co |\n"
              "| Disappeared | Gone | `AA:04` | Ch 11 | -58 dBm | Vendor |\n"
              "| Changed | Moved | `AA:01` | Ch 36 \u2192 Ch 40 | -70 \u2192 -65 dBm (+5 dB) | Vendor |\n"
              "| Unchanged | Net | `aa:03` | Ch 6 | -60 \u2192 -60 dBm (+0 dB) | Vendor |\n"
              "| Unchanged | Net | `AA:02` | Ch 6 | -60 \u2192 -62 dBm (-2 dB) | Vendor |");
}

}  // namespace
}  // namespace orvanescope
