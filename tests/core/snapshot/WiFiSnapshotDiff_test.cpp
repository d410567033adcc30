/*
 * Checks how two snapshots are compared, rows by BSSID and findings by title. The first argument
 * is the base and the second the comparison, and swapping them would turn added into removed and
 * reverse the sign of signal changes. Most tests hand short row lists to a helper that wraps them
 * in otherwise empty snapshots, then look at the kind, the values and the order of the resulting
 * deltas. Rows carry distinct signals where the order by strength matters and equal ones where
 * file order should decide.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/snapshot/WiFiSnapshotDiff.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"

namespace orvanescope {
namespace {

using testing::emptySnapshot;
using testing::row;
using APKind = WiFiSnapshotDiff::APDelta::DeltaKind;
using FindingKind = WiFiSnapshotDiff::AssessmentDelta::DeltaKind;

// Both snapshots are alike apart from their rows and have no findings, so whatever the diff
// reports comes from the two lists.
WiFiSnapshotDiff diffOfRows(std::vector<WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot> base,
                            std::vector<WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot> comparison) {
    WiFiEnvironmentSnapshot b = emptySnapshot(), c = emptySnapshot();
    b.accessPoints = std::move(base);
    c.accessPoints = std::move(comparison);
    return WiFiSnapshotDiff(b, c);
}

// Reduces a diff to its BSSIDs in result order, so one comparison checks both which rows are
// present and how they are sorted.
std::vector<std::string> bssids(const WiFiSnapshotDiff& diff) {
    std::vector<std::string> out;
    for (const auto& d : diff.apDeltas()) out.push_back(d.bssid);
    return out;
}

TEST(WiFiSnapshotDiffTest, KindsTheirTextsAndSymbols) {
    EXPECT_EQ(rawValue(APKind::added), "New AP");
    EXPECT_EQ(rawValue(APKind::removed), "Disappeared");
    EXPECT_EQ(systemImage(APKind::modified), "arrow.triangle.swap");
    EXPECT_EQ(systemImage(APKind::unchanged), "equal.circle");
    EXPECT_EQ(fromRawValue<APKind>("Changed"), APKind::modified);
    // The lookup is exact and case sensitive; an unknown text gives no value instead of a default
    // kind.
    EXPECT_EQ(fromRawValue<APKind>("changed"), std::nullopt);
    EXPECT_EQ(allCases<APKind>().size(), 4u);
    EXPECT_EQ(rawValue(FindingKind::newWarning), "New Warning");
    EXPECT_EQ(systemImage(FindingKind::resolved), "checkmark.seal.fill");
    EXPECT_EQ(fromRawValue<FindingKind>("Persistent"), FindingKind::persistent);
    EXPECT_EQ(allCases<FindingKind>().front(), FindingKind::newWarning);
}

TEST(WiFiSnapshotDiffTest, EmptyAndIdenticalSnapshots) {
    const WiFiSnapshotDiff empty(emptySnapshot(), emptySnapshot());
    EXPECT_TRUE(empty.apDeltas().empty());
    EXPECT_TRUE(empty.assessmentDeltas().empty());
    EXPECT_EQ(empty.addedCount() + empty.removedCount() + empty.modifiedCount() + empty.unchangedCount() +
                  empty.newIssuesCount() + empty.resolvedIssuesCount(),
              0);

    const WiFiEnvironmentSnapshot s = testing::completeSnapshot();
    const WiFiSnapshotDiff same(s, s);
    ASSERT_EQ(same.apDeltas().size(), 1u);
    // Rows that did not change are still listed, with a signal change of 0, so identical snapshots
    // do not give an empty diff.
    EXPECT_EQ(same.apDeltas()[0].kind, APKind::unchanged);
    EXPECT_EQ(same.apDeltas()[0].signalDelta, 0);
    ASSERT_EQ(same.assessmentDeltas().size(), 1u);
    EXPECT_EQ(same.assessmentDeltas()[0].kind, FindingKind::persistent);
}

TEST(WiFiSnapshotDiffTest, EveryKindWithItsValuesAndOrder) {
    // Same BSSID as a base row at -51. Only fields outside the steady rule differ, apart from a
    // signal change of 1, so the row has to stay unchanged.
    auto renamed = row("AA:00:00:00:00:04", -50, 36, "5 GHz", "WPA2 (PSK)", "New name");
    renamed.vendor = "Other";
    renamed.width = "80 MHz";
    renamed.standard = "Not reported";
    renamed.noise = -80;
    const WiFiSnapshotDiff diff = diffOfRows(
        {row("AA:00:00:00:00:01", -60), row("AA:00:00:00:00:02", -70, 11, "2.4 GHz", "Open", "Gone weak"),
         row("AA:00:00:00:00:03", -40, 1, "2.4 GHz", "WEP", "Gone strong"), row("AA:00:00:00:00:04", -51),
         row("AA:00:00:00:00:05", -65)},
        {row("AA:00:00:00:00:05", -60), row("AA:00:00:00:00:06", -70), renamed, row("AA:00:00:00:00:07", -40),
         row("AA:00:00:00:00:01", -62)});

    // Kinds come in the order added, removed, modified, unchanged, and within a kind the stronger
    // signal is first. Added rows run -40, -70 and removed rows -40, -70; the changed row follows,
    // then the unchanged ones at -50 and -62.
    EXPECT_EQ(bssids(diff), (std::vector<std::string>{"AA:00:00:00:00:07", "AA:00:00:00:00:06", "AA:00:00:00:00:03",
                                                      "AA:00:00:00:00:02", "AA:00:00:00:00:05", "AA:00:00:00:00:04",
                                                      "AA:00:00:00:00:01"}));
    EXPECT_EQ(diff.addedCount(), 2);
    EXPECT_EQ(diff.removedCount(), 2);
    EXPECT_EQ(diff.modifiedCount(), 1);
    EXPECT_EQ(diff.unchangedCount(), 2);

    const auto& added = diff.apDeltas()[0];
    EXPECT_EQ(added.kind, APKind::added);
    EXPECT_EQ(added.compSignal, -40);
    EXPECT_EQ(added.compChannel, 36);
    EXPECT_EQ(added.compBand, "5 GHz");
    EXPECT_EQ(added.compSecurity, "WPA2 (PSK)");
    // An added row has nothing on the base side, so those fields hold no value and no signal
    // change can be formed.
    EXPECT_FALSE(added.baseSignal || added.baseChannel || added.baseBand || added.baseSecurity || added.signalDelta);

    // Index 3 is the weaker of the two removed rows. Its name and vendor can only come from the
    // base.
    const auto& removed = diff.apDeltas()[3];
    EXPECT_EQ(removed.kind, APKind::removed);
    EXPECT_EQ(removed.ssid, "Gone weak");
    EXPECT_EQ(removed.vendor, "Vendor");
    EXPECT_EQ(removed.baseSignal, -70);
    EXPECT_EQ(removed.baseChannel, 11);
    EXPECT_EQ(removed.baseBand, "2.4 GHz");
    EXPECT_EQ(removed.baseSecurity, "Open");
    EXPECT_FALSE(removed.compSignal || removed.compChannel || removed.compBand || removed.compSecurity ||
                 removed.signalDelta);

    const auto& changed = diff.apDeltas()[4];
    EXPECT_EQ(changed.kind, APKind::modified);
    // Comparison minus base: -60 - (-65) = 5, so a positive value means the signal became
    // stronger.
    EXPECT_EQ(changed.signalDelta, 5);

    // Name, vendor, width, standard and noise take no part; the comparison's texts are shown.
    const auto& steady = diff.apDeltas()[5];
    EXPECT_EQ(steady.kind, APKind::unchanged);
    EXPECT_EQ(steady.ssid, "New name");
    EXPECT_EQ(steady.vendor, "Other");
    EXPECT_EQ(steady.baseSignal, -51);
    EXPECT_EQ(steady.compSignal, -50);
    EXPECT_EQ(steady.signalDelta, 1);
    // -62 - (-60) = -2, the largest drop that still counts as unchanged.
    EXPECT_EQ(diff.apDeltas()[6].signalDelta, -2);
}

TEST(WiFiSnapshotDiffTest, SteadyRuleBoundaries) {
    struct Case {
        WiFiEnvironmentSnapshot::WiFiAccessPointSnapshot base, comparison;
        APKind kind;
        std::optional<std::int64_t> delta;
    };
    const auto base = row("AA", -60);
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // A row is steady when channel, band and security are equal and the signal moved by at most 2
    // either way: -60 to -62 is unchanged, -60 to -63 is modified. A change of channel, band or
    // security alone is enough for modified, with a delta of 0. From the lowest to the highest
    // 64-bit value the true difference does not fit, so it is held at the maximum, and at the
    // minimum the other way round.
    const Case cases[] = {
        {base, row("AA", -62), APKind::unchanged, -2},
        {base, row("AA", -58), APKind::unchanged, 2},
        {base, row("AA", -63), APKind::modified, -3},
        {row("AA", -63), row("AA", -60), APKind::modified, 3},
        {base, row("AA", -60, 40), APKind::modified, 0},
        {base, row("AA", -60, 36, "6 GHz"), APKind::modified, 0},
        {base, row("AA", -60, 36, "5 GHz", "WPA3 (SAE)"), APKind::modified, 0},
        // File values at the 64-bit limits saturate instead of overflowing.
        {row("AA", min), row("AA", max), APKind::modified, max},
        {row("AA", max), row("AA", min), APKind::modified, min},
        {row("AA", max), row("AA", max), APKind::unchanged, 0},
    };
    for (const Case& c : cases) {
        const WiFiSnapshotDiff diff = diffOfRows({c.base}, {c.comparison});
        // Without exactly one delta the lookups at index 0 below would be out of range or would
        // judge the wrong row.
        ASSERT_EQ(diff.apDeltas().size(), 1u);
        EXPECT_EQ(diff.apDeltas()[0].kind, c.kind) << c.comparison.signal << " " << c.comparison.band;
        EXPECT_EQ(diff.apDeltas()[0].signalDelta, c.delta) << c.comparison.signal;
    }
}

TEST(WiFiSnapshotDiffTest, BssidsMatchIgnoringCaseAndTheFirstRowWins) {
    const WiFiSnapshotDiff lowerFirst = diffOfRows({row("aa:bb:cc:dd:ee:ff", -60)}, {row("AA:BB:CC:DD:EE:FF", -60)});
    // The spelling shown is the comparison's, whichever side is in lower case.
    EXPECT_EQ(bssids(lowerFirst), std::vector<std::string>{"AA:BB:CC:DD:EE:FF"});
    const WiFiSnapshotDiff upperFirst = diffOfRows({row("AA:BB:CC:DD:EE:FF", -60)}, {row("aa:bb:cc:dd:ee:ff", -60)});
    EXPECT_EQ(bssids(upperFirst), std::vector<std::string>{"aa:bb:cc:dd:ee:ff"});
    // Full case mapping, not only ASCII.
    EXPECT_EQ(diffOfRows({row("\xC3\xA9t\xC3\xA9", -60)}, {row("\xC3\x89T\xC3\x89", -60)}).apDeltas().size(), 1u);

    // Ignoring case, the base has one BSSID twice and the comparison has it twice as well, next to
    // two rows with an empty one. An empty BSSID is a key like any other, so its two rows also
    // fold into one.
    const WiFiSnapshotDiff duplicates =
        diffOfRows({row("aa:01", -60), row("AA:01", -80)}, {row("Aa:01", -61), row("aA:01", -90), row("", -50),
                                                            row("", -55)});
    ASSERT_EQ(duplicates.apDeltas().size(), 2u);
    EXPECT_EQ(duplicates.apDeltas()[0].kind, APKind::added);
    EXPECT_EQ(duplicates.apDeltas()[0].compSignal, -50);
    EXPECT_EQ(duplicates.apDeltas()[1].bssid, "Aa:01");
    // The values come from the first row on each side, -60 and -61; the later -80 and -90 are
    // dropped, not merged or averaged.
    EXPECT_EQ(duplicates.apDeltas()[1].baseSignal, -60);
    EXPECT_EQ(duplicates.apDeltas()[1].compSignal, -61);

    // Redacted snapshots share one BSSID: one delta at most.
    WiFiEnvironmentSnapshot redacted = testing::completeSnapshot();
    redacted.accessPoints.push_back(row("aa:bb", -70));
    // Redaction gives both rows the same BSSID, so the second is dropped as a duplicate.
    EXPECT_EQ(WiFiSnapshotDiff(redacted.redacted(), redacted.redacted()).apDeltas().size(), 1u);
}

TEST(WiFiSnapshotDiffTest, TiesKeepFileOrder) {
    // With all signals equal, added rows keep the comparison's order and removed rows the base's.
    // N2, N1 and N3 are in order even though C2, present on both sides, stands between them in the
    // input.
    const WiFiSnapshotDiff diff =
        diffOfRows({row("B3", -70), row("B1", -70), row("C2", -70)},
                   {row("N2", -70), row("N1", -70), row("C2", -70), row("N3", -70)});
    EXPECT_EQ(bssids(diff), (std::vector<std::string>{"N2", "N1", "N3", "B3", "B1", "C2"}));
}

TEST(WiFiSnapshotDiffTest, FindingsMatchByExactTitle) {
    WiFiEnvironmentSnapshot base = emptySnapshot(), comparison = emptySnapshot();
    // The titles "case" and "Case" differ only in their first letter, and "Persists" occurs twice
    // to show that a repeated title gives no second delta.
    base.issues = {{"INFO", "Persists", "old message"}, {"WARNING", "Fixed", "was bad"}, {"INFO", "case", "a"},
                   {"INFO", "Persists", "duplicate"}};
    comparison.issues = {{"CRITICAL", "Persists", "new message"}, {"WARNING", "Case", "b"},
                         {"WARNING", "Brand new", "c"}};
    const WiFiSnapshotDiff diff(base, comparison);

    using Delta = WiFiSnapshotDiff::AssessmentDelta;
    // New findings come first, then resolved, then persistent, each group in file order. "Case" is
    // new and "case" resolved, since titles must match exactly, unlike BSSIDs. "Persists" goes
    // from INFO to CRITICAL and is still persistent, shown with the comparison's severity and
    // message. The initialisers here put the title before the severity, the reverse of the issues
    // above.
    EXPECT_EQ(diff.assessmentDeltas(),
              (std::vector<Delta>{{"Case", "WARNING", "b", FindingKind::newWarning},
                                  {"Brand new", "WARNING", "c", FindingKind::newWarning},
                                  {"Fixed", "WARNING", "was bad", FindingKind::resolved},
                                  {"case", "INFO", "a", FindingKind::resolved},
                                  {"Persists", "CRITICAL", "new message", FindingKind::persistent}}));
    EXPECT_EQ(diff.newIssuesCount(), 2);
    EXPECT_EQ(diff.resolvedIssuesCount(), 2);
    // The title doubles as the identifier, which works because each title appears once in the
    // result.
    EXPECT_EQ(diff.assessmentDeltas()[0].id(), "Case");
}

}  // namespace
}  // namespace orvanescope
