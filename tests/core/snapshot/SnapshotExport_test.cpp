/*
 * Checks the export of one snapshot as a text report or as JSON: the format titles, the file
 * content with and without redaction, the on-screen preview and the proposed file name. Content
 * comes back as a result with either text or an error, while the preview is always a string and
 * shows the error in its place. For text reports the preview adds direction marks around the
 * values, so the tests compare it with the content once those marks are removed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/base/BidiText.hpp"
#include "core/snapshot/SnapshotExport.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

TEST(SnapshotExport, FormatsReadBackOnlyFromTheirExactTitles) {
    EXPECT_EQ(fromRawValue<SnapshotExportFormat>("Plain Text (.txt)"), SnapshotExportFormat::text);
    EXPECT_EQ(fromRawValue<SnapshotExportFormat>("JSON Data (.json)"), SnapshotExportFormat::json);
    // Near misses on purpose: an empty string, a shortened title, another case and a trailing
    // space all have to be refused.
    for (const char* other : {"", "JSON", "json data (.json)", "Plain Text (.txt) "}) {
        EXPECT_FALSE(fromRawValue<SnapshotExportFormat>(other).has_value()) << other;
    }
    ASSERT_EQ(allCases<SnapshotExportFormat>().size(), 2u);
    EXPECT_EQ(allCases<SnapshotExportFormat>()[0], SnapshotExportFormat::text);
}

TEST(SnapshotExport, ContentFollowsFormatAndRedaction) {
    const WiFiEnvironmentSnapshot snapshot = testing::completeSnapshot();
    const DateFormatter dates("en_US", "UTC");
    struct Case {
        SnapshotExportFormat format;
        bool redacted;
        std::string expected;
    };
    // The expected texts come from the snapshot's own exporters, so this fixes which of them is
    // used and that redaction happens before the export, not the wording of the report.
    const Case cases[] = {
        {SnapshotExportFormat::text, true, snapshot.redacted().exportText(dates)},
        {SnapshotExportFormat::text, false, snapshot.exportText(dates)},
        {SnapshotExportFormat::json, true, snapshot.redacted().exportJSON().text.value()},
        {SnapshotExportFormat::json, false, snapshot.exportJSON().text.value()},
    };
    for (const Case& c : cases) {
        const std::string content = snapshotExportContent(snapshot, c.redacted, c.format, dates).text.value();
        EXPECT_EQ(content, c.expected) << rawValue(c.format) << " redacted " << c.redacted;
        // Works in both directions: the address must be gone when redacted is true and must be
        // present when it is false. The second half proves that the search text really occurs in
        // the data.
        EXPECT_EQ(content.find("AA:BB:CC:00:00:01") == std::string::npos, c.redacted) << rawValue(c.format);
    }
}

TEST(SnapshotExport, AFileTextThatCannotBeWrittenIsAnErrorNotContent) {
    WiFiEnvironmentSnapshot snapshot = testing::completeSnapshot();
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break the a of an0 would join \xFF. The byte 0xFF never occurs in valid UTF-8.
    snapshot.interfaceName = "wl\xFF" "an0";
    const DateFormatter dates("en_US", "UTC");
    // Masking keeps the interface name, so both forms of the file fail.
    for (bool redacted : {false, true}) {
        const SnapshotEncodeResult file = snapshotExportContent(snapshot, redacted, SnapshotExportFormat::json, dates);
        EXPECT_FALSE(file.ok());
        EXPECT_EQ(file.error, "Could not encode the snapshot: interfaceName: not valid UTF-8");
    }
    // The text report has no encoding to fail.
    EXPECT_TRUE(snapshotExportContent(snapshot, false, SnapshotExportFormat::text, dates).ok());
}

// Right-to-left and mixed names: Arabic, Hebrew, and Cyrillic with guillemets and Arabic.
WiFiEnvironmentSnapshot rightToLeftSnapshot() {
    // The names are written as UTF-8 bytes, so the test does not depend on the encoding in which
    // the compiler reads the source.
    WiFiEnvironmentSnapshot s = testing::completeSnapshot();
    s.associatedSSID = "\xD7\x91\xD7\x99\xD7\xAA";  // בית
    s.accessPoints = {
        testing::row("00:11:32:4a:8c:99", -50, 6, "2.4 GHz", "WPA2 (PSK)",
                     "\xD0\x9A\xD0\xB0\xD1\x84\xD0\xB5 \xC2\xAB\xD0\x9C\xD0\xB8\xD1\x80\xC2\xBB "
                     "\xD9\x85\xD9\x82\xD9\x87\xD9\x89"),  // Кафе «Мир» مقهى
        testing::row("00:11:32:4a:8c:9a", -60, 36, "5 GHz", "WPA3 (SAE)",
                     "\xD9\x85\xD9\x82\xD9\x87\xD9\x89 5"),  // مقهى 5
        testing::row("00:11:32:4a:8c:9b", -70, 149, "5 GHz", "Open", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"),  // שלום
    };
    return s;
}

TEST(SnapshotExport, ThePreviewSetsOffEachValueOfTheReportAndIsTheContentOtherwise) {
    const WiFiEnvironmentSnapshot snapshot = rightToLeftSnapshot();
    const DateFormatter dates("en_US", "UTC");
    // Wraps a value the way the preview is expected to: a first-strong isolate before it and the
    // closing mark after it, so its direction cannot reorder the text around it.
    const auto isolated = [](std::string_view value) {
        return std::string(kFirstStrongIsolate) + std::string(value) + std::string(kPopDirectionalIsolate);
    };
    const auto withoutMarks = [](std::string text) {
        for (std::string_view mark : {kFirstStrongIsolate, kPopDirectionalIsolate}) {
            // Searches from the start after each erase and stops when no mark is left, so the
            // number of marks does not matter.
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
        }
        return text;
    };
    for (bool redacted : {false, true}) {
        SCOPED_TRACE(redacted);
        const std::string content =
            snapshotExportContent(snapshot, redacted, SnapshotExportFormat::text, dates).text.value();
        const std::string preview = snapshotExportPreview(snapshot, redacted, SnapshotExportFormat::text, dates);
        // Removing the marks must give back the content byte for byte, so the preview may add
        // nothing else.
        EXPECT_EQ(withoutMarks(preview), content);
        EXPECT_EQ(preview.find('\n'), content.find('\n'));  // the same lines, one for one
        // Each cell of a row is an isolate of its own, its padding outside it.
        const WiFiEnvironmentSnapshot shown = redacted ? snapshot.redacted() : snapshot;
        for (const auto& row : shown.accessPoints) {
            // A BSSID of 17 characters gets 18 - 17 + 1 = 2 spaces before the vendor. The padding
            // is counted from the visible text, since counting the marks as well would shift the
            // columns.
            const std::string cells = isolated(row.bssid) + std::string(18 - row.bssid.size() + 1, ' ') +
                                      isolated(row.vendor);
            // The leading newline ties the name to the start of a line, so a match elsewhere in
            // the report does not count.
            EXPECT_NE(preview.find("\n" + isolated(row.ssid)), std::string::npos) << row.ssid;
            EXPECT_NE(preview.find(cells), std::string::npos) << row.bssid;
        }
        EXPECT_NE(preview.find("Associated SSID:    " + isolated(shown.associatedSSID.value())), std::string::npos);
        // The brackets and the running number belong to the report and stay outside; the severity
        // and the title are isolated separately.
        EXPECT_NE(preview.find(" [" + isolated("WARNING") + "] 1. " + isolated("Co-channel congestion")),
                  std::string::npos);
    }
    // The file text and the error show as they are.
    for (bool redacted : {false, true}) {
        // JSON is shown without marks, so the preview equals the file text exactly.
        EXPECT_EQ(snapshotExportPreview(snapshot, redacted, SnapshotExportFormat::json, dates),
                  snapshotExportContent(snapshot, redacted, SnapshotExportFormat::json, dates).text.value());
    }
    WiFiEnvironmentSnapshot broken = snapshot;
    broken.interfaceName = "wl\xFF" "an0";
    EXPECT_EQ(snapshotExportPreview(broken, false, SnapshotExportFormat::json, dates),
              "Could not encode the snapshot: interfaceName: not valid UTF-8");
}

TEST(SnapshotExport, ProposedNameCarriesTheWholeSecondOfTheSave) {
    const TimePoint second{std::chrono::seconds{1772373909}};
    // The format picks the extension and the time gives the number, so both are checked with one
    // fixed second.
    EXPECT_EQ(snapshotExportFileName(SnapshotExportFormat::text, second), "wifi-spectrum-snapshot-1772373909.txt");
    // Nine tenths past the second still names that second, never the next one.
    EXPECT_EQ(snapshotExportFileName(SnapshotExportFormat::json, second + 900ms),
              "wifi-spectrum-snapshot-1772373909.json");
    // One microsecond short of the next second still gives 1772373909: the fraction is dropped,
    // not rounded.
    EXPECT_EQ(unixSeconds(second + 999999us), 1772373909);
}

}  // namespace
}  // namespace orvanescope
