/*
 * Checks the plain text report line by line, and the redacted copy of a snapshot. Expected reports
 * are lists of lines built from shared rules, title and header, and the exported text is split at
 * newlines to compare with them. Dates go through one UTC formatter on both sides. The redaction
 * test works on the snapshot's fields and ends with a report of a redacted copy.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/base/Utf8.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"
#include "support/CommaLocale.hpp"

namespace orvanescope {
namespace {

using testing::completeSnapshot;
using testing::emptySnapshot;

// Spells out runs of blanks by count, so column widths can be read and added up in the expected
// lines.
std::string sp(std::size_t n) { return std::string(n, ' '); }

// Splits at newlines only and keeps empty lines. Text ending in a newline yields an extra empty
// last line, so a stray final newline would be noticed.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each round looks for the next newline from start; the step then moves start just past it.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Built on first use and then shared. The fixed language and zone keep the date text independent
// of the machine's settings.
const DateFormatter& utcDates() {
    static const DateFormatter dates("en_US", "UTC");
    return dates;
}

// Made with the formatter the report is given, so the tests check the label, the date style and
// the place of the line, not the wording of dates.
std::string captureLine() {
    return "Capture Time:       " +
           utcDates().format(testing::march1st(), DateFormatter::Style::completeDateStandardTime);
}

const std::string heavy(80, '=');
const std::string light(80, '-');
const std::string title = sp(22) + "ORVANESCOPE SPECTRUM & RF SNAPSHOT" + sp(23);
// Each title is padded to its column, separator included: 25 + 19 + 13 + 9 + 10 + 11 + 16 = 103.
const std::string header =
    "SSID" + sp(21) + "BSSID" + sp(14) + "VENDOR" + sp(7) + "CHAN" + sp(5) + "SIGNAL" + sp(4) + "SNR" + sp(8) +
    "SECURITY" + sp(8);

TEST(SnapshotTextReportTest, FullReportLineByLine) {
    WiFiEnvironmentSnapshot s = completeSnapshot();
    // This row overfills its columns: the name has 30 characters, and the vendor and security
    // texts are 20 long.
    auto second = testing::row("aa:bb:cc:dd:ee:02", -80, 6, "2.4 GHz", "WPA2/WPA3 Enterprise",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    second.vendor = "Hewlett Packard Ent.";
    second.snr = 15;
    s.accessPoints.push_back(second);
    s.issues.push_back({"CRITICAL", "Open network", "No encryption."});

    // Findings are numbered in the order in which the snapshot holds them; the critical one is not
    // moved to the front.
    const std::vector<std::string> expected = {
        heavy,
        title,
        heavy,
        captureLine(),
        "Hardware Interface: wlan0",
        "Total Scan Cycles:  42",
        "Networks Observed:  2",
        light,
        "CURRENT LINK TELEMETRY",
        "Associated SSID:    Home",
        "Associated BSSID:   AA:BB:CC:00:00:01",
        "Operating Channel:  Channel 36 (5 GHz, 80 MHz)",
        "Signal Strength:    -52 dBm",
        "Transmit Rate:      866.5 Mbps",
        "Standard:           Wi-Fi 6 (802.11ax)",
        light,
        "RF ASSESSMENT & DIAGNOSTIC FINDINGS (2 rules triggered)",
        " [WARNING] 1. Co-channel congestion",
        "     3 networks share channel 36.",
        " [CRITICAL] 2. Open network",
        "     No encryption.",
        light,
        "OBSERVED ACCESS POINTS (2)",
        header,
        std::string(105, '-'),
        "Home" + sp(21) + "AA:BB:CC:00:00:01" + sp(2) + "Apple" + sp(8) + "36" + sp(7) + "-52 dBm" + sp(3) +
            "40 dB" + sp(6) + "WPA3 (SAE)" + sp(6),
        // The SSID is cut to 23; the long vendor and security push the line on.
        "ABCDEFGHIJKLMNOPQRSTUVW" + sp(2) + "aa:bb:cc:dd:ee:02" + sp(2) + "Hewlett Packard Ent." + sp(1) + "6" + sp(8) +
            "-80 dBm" + sp(3) + "15 dB" + sp(6) + "WPA2/WPA3 Enterprise",
        heavy,
    };
    const std::string text = s.exportText(utcDates());
    EXPECT_EQ(linesOf(text), expected);
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(title.size(), 79u);
    EXPECT_EQ(header.size(), 103u);
    EXPECT_EQ(expected[25].size(), 103u);
    // The vendor with its blank takes 21 places instead of 13 and the security text 20 instead of
    // 16, so the row is 103 + 8 + 4 = 115 long.
    EXPECT_EQ(expected[26].size(), 115u);
}

TEST(SnapshotTextReportTest, WithoutLinkValuesFindingsOrRows) {
    // Link lines without a value are left out, except the two that say None. The findings block
    // goes together with its heading and its closing rule.
    const std::vector<std::string> expected = {
        heavy,
        title,
        heavy,
        captureLine(),
        "Hardware Interface: wlan0",
        "Total Scan Cycles:  0",
        "Networks Observed:  0",
        light,
        "CURRENT LINK TELEMETRY",
        "Associated SSID:    None (Not Associated)",
        "Associated BSSID:   None",
        light,
        "OBSERVED ACCESS POINTS (0)",
        header,
        std::string(105, '-'),
        heavy,
    };
    EXPECT_EQ(linesOf(emptySnapshot().exportText(utcDates())), expected);

    // A channel without its band is no operating channel.
    WiFiEnvironmentSnapshot s = completeSnapshot();
    s.currentBand.reset();
    EXPECT_EQ(s.exportText(utcDates()).find("Operating Channel"), std::string::npos);
    s.issues.resize(1);
    // The heading has no singular form, so one finding still reads "1 rules".
    EXPECT_NE(s.exportText(utcDates()).find("\nRF ASSESSMENT & DIAGNOSTIC FINDINGS (1 rules triggered)\n"),
              std::string::npos);
}

TEST(SnapshotTextReportTest, TransmitRateIgnoresTheLocale) {
    // Stays in scope until the test ends, so each export below runs while it is active.
    const testing::CommaLocale comma;
    WiFiEnvironmentSnapshot s = emptySnapshot();
    for (const auto& [rate, line] : {std::pair{866.66, "Transmit Rate:      866.7 Mbps"},
                                     {1201.0, "Transmit Rate:      1201.0 Mbps"},
                                     {0.5, "Transmit Rate:      0.5 Mbps"}}) {
        // One decimal is written in each case: 866.66 is rounded to 866.7 and 1201 keeps its .0,
        // with a point and without digit grouping.
        s.currentTxRate = rate;
        EXPECT_NE(s.exportText(utcDates()).find(std::string("\n") + line + "\n"), std::string::npos) << line;
    }
}

TEST(SnapshotTextReportTest, ColumnsCountCodePointsAndOutsideTextStaysOnItsLine) {
    WiFiEnvironmentSnapshot s = emptySnapshot();
    std::string umlauts;
    for (int i = 0; i < 25; ++i) umlauts += "\xC3\x84";  // Ä
    s.accessPoints.push_back(testing::row("aa:bb:cc:dd:ee:01", -45, 6, "2.4 GHz", "Open", umlauts));
    s.accessPoints.push_back(testing::row("aa:bb:cc:dd:ee:02", -45, 6, "2.4 GHz", "Open", "\xF0\x9F\x93\xB6 Cafe"));
    // Besides the newline and the tab, the name holds a two-byte control character that also has
    // to become a single blank.
    s.accessPoints.push_back(testing::row("aa:bb:cc:dd:ee:03", -45, 6, "2.4 GHz", "Open", "Evil\nNet\t\xC2\x85x"));
    s.accessPoints[2].vendor = "A\r\nB";
    s.issues.push_back({"INFO", "Two\nlines", "one\xE2\x80\xA8two"});

    const std::vector<std::string> lines = linesOf(s.exportText(utcDates()));
    ASSERT_EQ(lines.size(), 23u);  // 16 + the findings block (4 + 2) + 3 rows
    // Counted from the end: the closing rule is last, so the rows stand at size - 4 to size - 2.
    const std::string& cut = lines[lines.size() - 4];
    // Each letter takes two bytes, so 23 letters are 46 bytes, and with two blanks the column is
    // 48 bytes but 25 code points.
    EXPECT_EQ(cut.substr(0, 48), umlauts.substr(0, 46) + "  ");  // 23 of 25, a filling blank, the separator
    for (std::size_t i = lines.size() - 4; i < lines.size() - 1; ++i) {
        // The byte lengths of the rows differ; only their count of code points is the same.
        EXPECT_EQ(utf8CodePointCount(lines[i]), 103u) << lines[i];
    }
    // The name becomes 11 characters, one blank for each character replaced, and 14 more blanks
    // fill the column to 25.
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 25), "Evil Net  x" + sp(14));
    // Carriage return and newline are replaced one by one, which leaves two blanks between the
    // letters.
    EXPECT_NE(lines[lines.size() - 2].find("A  B" + sp(8) + " 6"), std::string::npos);
    EXPECT_EQ(lines[13], " [INFO] 1. Two lines");
    // The separator between the words is three bytes long but one character, so one blank takes
    // its place.
    EXPECT_EQ(lines[14], "     one two");
}

TEST(SnapshotRedactionTest, MasksNamesBssidsAndNotesOnly) {
    WiFiEnvironmentSnapshot s = completeSnapshot();
    // A name that reads like a placeholder is masked like the others.
    s.accessPoints.push_back(testing::row("aa:bb:cc:dd:ee:02", -70, 6, "2.4 GHz", "Open", "Hidden Network"));
    s.accessPoints.push_back(testing::row("aa:bb:cc:dd:ee:03", -75));
    s.accessPoints[1].notes = " ";

    const WiFiEnvironmentSnapshot r = s.redacted();
    EXPECT_EQ(r.associatedSSID, "[REDACTED_SSID]");
    EXPECT_EQ(r.associatedBSSID, "XX:XX:XX:XX:XX:XX");
    ASSERT_EQ(r.accessPoints.size(), 3u);
    for (const auto& row : r.accessPoints) {
        EXPECT_EQ(row.ssid, "[REDACTED_SSID]");
        EXPECT_EQ(row.bssid, "XX:XX:XX:XX:XX:XX");
    }
    EXPECT_EQ(r.accessPoints[0].notes, "[REDACTED_NOTE]");
    EXPECT_EQ(r.accessPoints[1].notes, "[REDACTED_NOTE]");  // blanks are a note
    // An empty note stays empty, so the copy still shows which rows had a note.
    EXPECT_EQ(r.accessPoints[2].notes, "");

    // Everything else is kept: undo the masks and the copy equals the original.
    WiFiEnvironmentSnapshot unmasked = r;
    unmasked.associatedSSID = s.associatedSSID;
    unmasked.associatedBSSID = s.associatedBSSID;
    for (std::size_t i = 0; i < s.accessPoints.size(); ++i) {
        unmasked.accessPoints[i].ssid = s.accessPoints[i].ssid;
        unmasked.accessPoints[i].bssid = s.accessPoints[i].bssid;
        unmasked.accessPoints[i].notes = s.accessPoints[i].notes;
    }
    EXPECT_EQ(unmasked, s);
    EXPECT_EQ(s.accessPoints[0].ssid, "Home");  // the original is untouched
    // Redacting twice changes nothing more, so a copy may be redacted again.
    EXPECT_EQ(r.redacted(), r);

    const WiFiEnvironmentSnapshot bare = emptySnapshot().redacted();
    // Absent values stay absent instead of receiving a mask, so the report still says that there
    // was no link.
    EXPECT_FALSE(bare.associatedSSID || bare.associatedBSSID);
    EXPECT_NE(bare.exportText(utcDates()).find("Associated SSID:    None (Not Associated)\nAssociated BSSID:   None\n"),
              std::string::npos);
}

}  // namespace
}  // namespace orvanescope
