/*
 * Exercises the comparison screen's logic without a window: first the pure helpers that turn a
 * diff into filtered rows, counters, cells and colours, then the SnapshotComparison state that
 * produces the diff. That state holds a baseline, a comparison side and an error message; loads
 * from files replace one side, and a diff exists once a baseline is there. The fixture writes real
 * JSON files into a temporary folder, so loading runs through the file system and the parser.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "core/snapshot/SnapshotComparison.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"
#include "support/TempFolder.hpp"

namespace orvanescope {
namespace {

namespace fs = std::filesystem;
using APDelta = WiFiSnapshotDiff::APDelta;
using APKind = APDelta::DeltaKind;
using AssessmentKind = WiFiSnapshotDiff::AssessmentDelta::DeltaKind;
using testing::row;

// One delta of each kind: AA added, BB removed, CC changed (channel 36 → 40), DD unchanged.
WiFiSnapshotDiff everyKindDiff() {
    WiFiEnvironmentSnapshot base = testing::emptySnapshot();
    // DD is the same on both sides and CC moves in channel and signal, while BB has no partner in
    // the comparison. The comparison below adds AA in the same way.
    base.accessPoints = {row("BB", -70), row("CC", -60, 36), row("DD", -50)};
    base.issues = {{"WARNING", "Old", "gone"}, {"INFO", "Kept", "both"}};
    WiFiEnvironmentSnapshot comp = testing::emptySnapshot();
    comp.accessPoints = {row("AA", -40), row("CC", -56, 40), row("DD", -50)};
    // Kept is on both sides and counts as neither new nor resolved. Fresh has its severity in
    // lower case and still has to show as +1 under New Warnings, while Old gives the -1 under
    // Resolved Issues.
    comp.issues = {{"INFO", "Kept", "both"}, {"warning", "Fresh", "new one"}};
    return WiFiSnapshotDiff(base, comp);
}

std::vector<std::string> bssids(const std::vector<APDelta>& deltas) {
    std::vector<std::string> out;
    for (const auto& d : deltas) out.push_back(d.bssid);
    return out;
}

TEST(SnapshotCompareFilter, ShowsTheKindsOfEachFilterInDiffOrder) {
    const WiFiSnapshotDiff diff = everyKindDiff();
    // The order of the full list is settled first, because the filter cases below compare whole
    // lists and rely on it.
    ASSERT_EQ(bssids(diff.apDeltas()), (std::vector<std::string>{"AA", "BB", "CC", "DD"}));
    struct Case {
        SnapshotCompareFilter filter;
        std::vector<std::string> shown;
    };
    // The assessments filter stands for the findings alone, so it shows no access point rows at
    // all, even though the diff has four.
    const Case cases[] = {
        {SnapshotCompareFilter::all, {"AA", "BB", "CC", "DD"}},
        {SnapshotCompareFilter::newOnly, {"AA"}},
        {SnapshotCompareFilter::disappeared, {"BB"}},
        {SnapshotCompareFilter::changed, {"CC"}},
        {SnapshotCompareFilter::assessments, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bssids(shownAPDeltas(diff, c.filter)), c.shown) << rawValue(c.filter);
        // The raw value must lead back to the same filter, so no two filters in the table can
        // share a text.
        EXPECT_EQ(fromRawValue<SnapshotCompareFilter>(rawValue(c.filter)), c.filter);
    }
    // Lookup needs the exact text: neither another case nor a shortened title is accepted.
    EXPECT_FALSE(fromRawValue<SnapshotCompareFilter>("new aps").has_value());
    EXPECT_FALSE(fromRawValue<SnapshotCompareFilter>("New").has_value());
    EXPECT_EQ(allCases<SnapshotCompareFilter>().size(), 5u);
}

TEST(SnapshotCompareMetrics, SignsEveryCountAndColoursIssueCountsOnlyWhenAny) {
    // An empty diff shows the resting state: zero still carries its sign in the new, disappeared,
    // warning and resolved counters, while Changed and Steady have no sign. The access point
    // counters keep their colours at zero; the two issue counters fall back to the secondary
    // colour.
    const WiFiSnapshotDiff none(testing::emptySnapshot(), testing::emptySnapshot());
    const Tint secondary{NamedColor::secondary};
    EXPECT_EQ(metricCounters(none), (std::vector<MetricCounter>{
                                        {"New APs", "+0", Tint{NamedColor::green}},
                                        {"Disappeared", "-0", Tint{NamedColor::red}},
                                        {"Changed", "0", Tint{NamedColor::orange}},
                                        {"Steady", "0", secondary},
                                        {"New Warnings", "+0", secondary},
                                        {"Resolved Issues", "-0", secondary},
                                    }));
    const auto some = metricCounters(everyKindDiff());
    std::vector<std::string> counts;
    for (const auto& m : some) counts.push_back(m.count);
    EXPECT_EQ(counts, (std::vector<std::string>{"+1", "-1", "1", "1", "+1", "-1"}));
    // Places 4 and 5 are New Warnings and Resolved Issues, the two counters whose colour depends
    // on the count. With one of each they turn orange and green.
    EXPECT_EQ(some[4].color, Tint{NamedColor::orange});
    EXPECT_EQ(some[5].color, Tint{NamedColor::green});
}

TEST(SnapshotCompareRows, SignedDifferences) {
    // Zero takes a plus sign. The smallest 64-bit value has no positive counterpart, so code that
    // negates it to print the digits after a minus sign would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "+0"}, {4, "+4"}, {-7, "-7"}, {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(signedDifference(value), text);
}

TEST(SnapshotCompareRows, ChannelSignalAndBandCells) {
    // Arguments run baseline channel, comparison channel, baseline signal, comparison signal,
    // difference; {} leaves a field empty. The difference is given by hand and not computed from
    // the signals, which allows a case with both signals but no difference.
    const auto delta = [](std::optional<std::int64_t> bCh, std::optional<std::int64_t> cCh,
                          std::optional<std::int64_t> bSig, std::optional<std::int64_t> cSig,
                          std::optional<std::int64_t> d) {
        APDelta a;
        a.baseChannel = bCh;
        a.compChannel = cCh;
        a.baseSignal = bSig;
        a.compSignal = cSig;
        a.signalDelta = d;
        return a;
    };
    using CK = ChannelCell::Kind;
    using SK = SignalCell::Kind;
    const Tint green{NamedColor::green}, red{NamedColor::red}, secondary{NamedColor::secondary};
    struct Case {
        APDelta a;
        ChannelCell channel;
        SignalCell signal;
    };
    // A moved channel fills both texts, a single one only the second. The difference sets the
    // colour: +4 is green, -7 red, and 0 is still written out but in the secondary colour.
    const Case cases[] = {
        {delta(36, 40, -60, -56, 4), {CK::moved, "Ch 36", "Ch 40"}, {SK::withDelta, "-56 dBm", "(+4 dB)", green}},
        {delta(36, 36, -50, -57, -7), {CK::single, "", "Ch 36"}, {SK::withDelta, "-57 dBm", "(-7 dB)", red}},
        {delta(36, 36, -50, -50, 0), {CK::single, "", "Ch 36"}, {SK::withDelta, "-50 dBm", "(+0 dB)", secondary}},
        // New: only the comparison side; disappeared: only the baseline side.
        {delta({}, 11, {}, -45, {}), {CK::single, "", "Ch 11"}, {SK::single, "-45 dBm", "", secondary}},
        {delta(6, {}, -80, {}, {}), {CK::single, "", "Ch 6"}, {SK::single, "-80 dBm", "", secondary}},
        // Both signals without a difference show the comparison's alone.
        {delta(1, 1, -60, -61, {}), {CK::single, "", "Ch 1"}, {SK::single, "-61 dBm", "", secondary}},
        {delta({}, {}, {}, {}, {}), {CK::missing, "", "\u2014"}, {SK::missing, "\u2014", "", secondary}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(channelCell(c.a), c.channel) << c.channel.text;
        EXPECT_EQ(signalCell(c.a), c.signal) << c.signal.signal;
    }

    // The same delta is filled in stages: a dash without any band, then the baseline's band, and
    // once the comparison has one, that wins.
    APDelta band;
    EXPECT_EQ(bandCellText(band), "\u2014");
    band.baseBand = "2.4 GHz";
    EXPECT_EQ(bandCellText(band), "2.4 GHz");
    band.compBand = "5 GHz";
    EXPECT_EQ(bandCellText(band), "5 GHz");
}

TEST(SnapshotCompareRows, KindPresentation) {
    EXPECT_EQ(kindColor(APKind::added), Tint{NamedColor::green});
    EXPECT_EQ(kindColor(APKind::removed), Tint{NamedColor::red});
    EXPECT_EQ(kindColor(APKind::modified), Tint{NamedColor::orange});
    EXPECT_EQ(kindColor(APKind::unchanged), Tint{NamedColor::secondary});
    // These are the words the Markdown report puts in front of each finding, so the screen and the
    // report agree on them.
    EXPECT_EQ(tagText(AssessmentKind::newWarning), "NEW WARNING");
    EXPECT_EQ(tagText(AssessmentKind::resolved), "RESOLVED");
    EXPECT_EQ(tagText(AssessmentKind::persistent), "PERSISTENT");
    EXPECT_EQ(kindColor(AssessmentKind::newWarning), Tint{NamedColor::orange});
    EXPECT_EQ(kindColor(AssessmentKind::resolved), Tint{NamedColor::green});
    EXPECT_EQ(kindColor(AssessmentKind::persistent), Tint{NamedColor::secondary});
}

TEST(SnapshotCompareCards, SummaryAndReportName) {
    WiFiEnvironmentSnapshot s = testing::emptySnapshot();
    s.accessPoints = {row("AA", -40), row("BB", -50)};
    const DateFormatter dates("en_US", "UTC");
    // The detail line joins the number of access points and the interface name, here the wlan0
    // that the empty snapshot brings along.
    const SnapshotCardSummary card = snapshotCardSummary(s, dates);
    EXPECT_EQ(card.capturedAt, dates.format(s.timestamp, DateFormatter::Style::abbreviatedDateShortenedTime));
    EXPECT_EQ(card.detail, "2 APs \u00B7 wlan0");

    using namespace std::chrono_literals;
    // The name carries whole seconds, so the extra 900 ms must be cut off, not rounded up to
    // 1772373910.
    EXPECT_EQ(diffReportFileName(TimePoint{1772373909s} + 900ms), "wifi-diff-1772373909.md");
}

// Holds three snapshots that can be told apart by interface name, so that comparing a side with
// live_, before_ or after_ shows where its content came from. Each test gets fresh copies and its
// own folder_ object.
class SnapshotComparisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        live_.interfaceName = "live0";
        before_.accessPoints = {row("AA", -40)};
        before_.interfaceName = "before0";
        after_.accessPoints = {row("AA", -45), row("BB", -60)};
        after_.interfaceName = "after0";
    }

    fs::path write(const std::string& name, const std::string& contents) { return folder_.write(name, contents); }
    // No test writes a file of this name, so the path stands for a file that does not exist.
    fs::path missing() const { return folder_ / "absent.json"; }

    // Constructed anew with the fixture for each test; the paths returned by write() and missing()
    // refer to this folder.
    testing::TempFolder folder_{"comparison"};
    WiFiEnvironmentSnapshot live_ = testing::emptySnapshot();
    WiFiEnvironmentSnapshot before_ = testing::emptySnapshot();
    WiFiEnvironmentSnapshot after_ = testing::emptySnapshot();
};

TEST_F(SnapshotComparisonTest, StartsWithTheLiveScanAsComparisonAndNoDiff) {
    // Without a baseline there is nothing to compare against, so diff() is empty although the
    // comparison side is already filled.
    SnapshotComparison c(live_);
    EXPECT_FALSE(c.baseSnapshot.has_value());
    EXPECT_EQ(c.compSnapshot, live_);
    EXPECT_FALSE(c.diff().has_value());

    // Loading the baseline alone completes the pair, since the live scan already stands on the
    // other side. The snapshot must also survive the trip through JSON unchanged for the equality
    // to hold.
    c.load(SnapshotComparison::Side::base, write("b.json", before_.exportJSON().text.value()));
    ASSERT_TRUE(c.diff().has_value());
    EXPECT_EQ(c.diff()->base(), before_);
    EXPECT_EQ(c.diff()->comparison(), live_);

    c.load(SnapshotComparison::Side::comparison, write("a.json", after_.exportJSON().text.value()));
    EXPECT_EQ(c.compSnapshot, after_);
    // The live scan is kept apart from the comparison side, which is why it can come back after a
    // file has replaced it.
    c.useLiveScan();
    EXPECT_EQ(c.compSnapshot, live_);
}

TEST_F(SnapshotComparisonTest, AFailedLoadKeepsTheSideAndTheMessageLastsUntilASuccess) {
    SnapshotComparison c(live_, before_);
    // Renaming one key leaves well-formed JSON that lacks a required field. The key has to be
    // found: replace() with npos as its position throws std::out_of_range.
    std::string noCycles = after_.exportJSON().text.value();
    const std::string key = "\"scanCycles\"";
    noCycles.replace(noCycles.find(key), key.size(), "\"cycles\"");
    // Four ways to fail: a missing field, text that is not JSON, a path without a file, and a
    // folder in place of a file.
    const struct {
        fs::path path;
    } failures[] = {{write("no-cycles.json", noCycles)}, {write("text.json", "hello, world")}, {missing()},
                    {folder_.path()}};
    // All four loads go to one object, so the comparison side has to stay the live scan through
    // repeated failures.
    for (const auto& f : failures) {
        c.load(SnapshotComparison::Side::comparison, f.path);
        EXPECT_EQ(c.compSnapshot, live_) << f.path;
        ASSERT_TRUE(c.errorMessage.has_value()) << f.path;
        EXPECT_EQ(c.errorMessage->rfind("Failed to load snapshot: ", 0), 0u) << *c.errorMessage;
        // The message must be longer than its prefix, which means that some reason follows it.
        EXPECT_GT(c.errorMessage->size(), std::string("Failed to load snapshot: ").size());
    }
    // Going back to the live scan is not a load and leaves the message standing. The next
    // successful load clears it, even though that load is for the other side.
    c.useLiveScan();
    EXPECT_TRUE(c.errorMessage.has_value());
    c.load(SnapshotComparison::Side::base, write("b.json", before_.exportJSON().text.value()));
    EXPECT_FALSE(c.errorMessage.has_value());
}

TEST_F(SnapshotComparisonTest, SampleScenarioTakesEachFileThatExists) {
    const fs::path goodBefore = write("before.json", before_.exportJSON().text.value());
    const fs::path goodAfter = write("after.json", after_.exportJSON().text.value());
    // An opened but unfinished object: the file exists and is offered to the loader, but cannot be
    // parsed.
    const fs::path bad = write("bad.json", "{");

    EXPECT_TRUE(sampleScenarioAvailable(goodBefore));
    EXPECT_FALSE(sampleScenarioAvailable(missing()));

    {  // Both files: both sides.
        SnapshotComparison c(live_);
        c.loadSampleScenario(goodBefore, goodAfter);
        EXPECT_EQ(c.baseSnapshot, before_);
        EXPECT_EQ(c.compSnapshot, after_);
        EXPECT_FALSE(c.errorMessage.has_value());
    }
    {  // No after file: the baseline against the live scan.
        SnapshotComparison c(live_);
        // An old message is planted to show that the successful baseline load removes it and that
        // the absent after file does not set a new one.
        c.errorMessage = "Failed to load snapshot: earlier";
        c.loadSampleScenario(goodBefore, missing());
        EXPECT_EQ(c.baseSnapshot, before_);
        EXPECT_EQ(c.compSnapshot, live_);
        EXPECT_FALSE(c.errorMessage.has_value());
    }
    {  // A bad before file, a good after file: the later success clears the message.
        SnapshotComparison c(live_);
        // A before file that exists but fails to parse does not stop the after file from loading.
        // There is still no baseline, so no diff either.
        c.loadSampleScenario(bad, goodAfter);
        EXPECT_FALSE(c.baseSnapshot.has_value());
        EXPECT_EQ(c.compSnapshot, after_);
        EXPECT_FALSE(c.errorMessage.has_value());
        EXPECT_FALSE(c.diff().has_value());
    }
    {  // A good before file, a bad after file: the after file's failure stays.
        SnapshotComparison c(live_);
        // The order of the loads matters here: before goes first and would clear a message, after
        // goes second and leaves its own.
        c.loadSampleScenario(goodBefore, bad);
        EXPECT_EQ(c.baseSnapshot, before_);
        EXPECT_EQ(c.compSnapshot, live_);
        EXPECT_TRUE(c.errorMessage.has_value());
    }
}

TEST_F(SnapshotComparisonTest, SampleFilesThatOthersCouldHavePlantedCountAsAbsent) {
    // The mode is set with chmod after writing because the mode of a newly created file depends on
    // the umask. The result is checked, since the cases below mean nothing if the mode did not
    // take.
    const auto privateCopy = [&](const std::string& name, const WiFiEnvironmentSnapshot& s, mode_t mode) {
        const fs::path file = write(name, s.exportJSON().text.value());
        EXPECT_EQ(::chmod(file.c_str(), mode), 0);
        return file;
    };
    const fs::path goodBefore = privateCopy("before.json", before_, 0644);
    // The file is valid JSON and differs from an accepted one by its mode alone: 0666 lets group
    // and others write, 0644 does not.
    std::vector<fs::path> planted = {privateCopy("writable.json", after_, 0666)};
    // The target is an ordinary 0644 file, so the link itself is the one reason to refuse this
    // path.
    fs::create_symlink(privateCopy("target.json", after_, 0644), folder_ / "link.json");
    planted.push_back(folder_ / "link.json");
    // Giving a file to another user normally takes root, so this case is added only when the test
    // runs as root; otherwise a line in the output says that it was left out.
    if (::geteuid() == 0) {
        planted.push_back(privateCopy("theirs.json", after_, 0644));
        EXPECT_EQ(::chown(planted.back().c_str(), 4242, 4242), 0);
    } else {
        std::cout << "not root: a file of another user is not tried here\n";
    }
    for (const fs::path& file : planted) {
        EXPECT_FALSE(sampleScenarioAvailable(file)) << file;
        SnapshotComparison c(live_);
        // A refused after file is treated like a missing one: the baseline loads, the live scan
        // stays and no error is reported, in contrast to a file that fails to parse.
        c.loadSampleScenario(goodBefore, file);
        EXPECT_EQ(c.baseSnapshot, before_) << file;
        EXPECT_EQ(c.compSnapshot, live_) << file;
        EXPECT_FALSE(c.errorMessage.has_value()) << file;

        // As the before file, at the click after the offer: absent, so nothing changes, an earlier message included.
        SnapshotComparison atClick(live_);
        atClick.errorMessage = "Failed to load snapshot: earlier";
        // The after file given here is a good one and still must not load: without a before file
        // the whole scenario does nothing. A before file that is present but unparsable behaves
        // differently and lets the after file through.
        atClick.loadSampleScenario(file, goodBefore);
        EXPECT_FALSE(atClick.baseSnapshot.has_value()) << file;
        EXPECT_EQ(atClick.compSnapshot, live_) << file;
        EXPECT_EQ(atClick.errorMessage, "Failed to load snapshot: earlier") << file;
    }
}

TEST_F(SnapshotComparisonTest, TheSameFileOnBothSidesChangesNothing) {
    const fs::path file = write("same.json", after_.exportJSON().text.value());
    SnapshotComparison c(live_);
    c.load(SnapshotComparison::Side::base, file);
    c.load(SnapshotComparison::Side::comparison, file);
    // The local copy keeps the diff alive while the loop below walks over its deltas.
    const auto diff = c.diff();
    ASSERT_TRUE(diff.has_value());
    // Two rows are required first, since the loop would pass without checking anything on an empty
    // list.
    ASSERT_EQ(diff->apDeltas().size(), 2u);
    for (const auto& d : diff->apDeltas()) EXPECT_EQ(d.kind, APKind::unchanged);
}

}  // namespace
}  // namespace orvanescope
