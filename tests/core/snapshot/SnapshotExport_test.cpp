#include <gtest/gtest.h>

#include <chrono>

#include "core/snapshot/SnapshotExport.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

TEST(SnapshotExport, FormatsReadBackOnlyFromTheirExactTitles) {
    EXPECT_EQ(fromRawValue<SnapshotExportFormat>("Plain Text (.txt)"), SnapshotExportFormat::text);
    EXPECT_EQ(fromRawValue<SnapshotExportFormat>("JSON Data (.json)"), SnapshotExportFormat::json);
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
    const Case cases[] = {
        {SnapshotExportFormat::text, true, snapshot.redacted().exportText(dates)},
        {SnapshotExportFormat::text, false, snapshot.exportText(dates)},
        {SnapshotExportFormat::json, true, snapshot.redacted().exportJSON().text.value()},
        {SnapshotExportFormat::json, false, snapshot.exportJSON().text.value()},
    };
    for (const Case& c : cases) {
        const std::string content = snapshotExportContent(snapshot, c.redacted, c.format, dates).text.value();
        EXPECT_EQ(content, c.expected) << rawValue(c.format) << " redacted " << c.redacted;
        EXPECT_EQ(content.find("AA:BB:CC:00:00:01") == std::string::npos, c.redacted) << rawValue(c.format);
    }
}

TEST(SnapshotExport, AFileTextThatCannotBeWrittenIsAnErrorNotContent) {
    WiFiEnvironmentSnapshot snapshot = testing::completeSnapshot();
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

TEST(SnapshotExport, ProposedNameCarriesTheWholeSecondOfTheSave) {
    const TimePoint second{std::chrono::seconds{1772373909}};
    EXPECT_EQ(snapshotExportFileName(SnapshotExportFormat::text, second), "wifi-spectrum-snapshot-1772373909.txt");
    // Nine tenths past the second still names that second, never the next one.
    EXPECT_EQ(snapshotExportFileName(SnapshotExportFormat::json, second + 900ms),
              "wifi-spectrum-snapshot-1772373909.json");
    EXPECT_EQ(unixSeconds(second + 999999us), 1772373909);
}

}  // namespace
}  // namespace orvanescope
