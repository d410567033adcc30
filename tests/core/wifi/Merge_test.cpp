/*
 * Exercises mergeAccessPoints, which joins the records known so far with those of a new pass,
 * given the pass time, a grace interval and a limit on history length. The helpers build records
 * whose sample count and sample times are chosen, and the tests then compare the size, order and
 * histories of the result. Sample ids do much of the work, since they tell a sample that was
 * carried over from a new one with equal values. Each test builds its own input and shares only t0
 * and grace with the others.
 */
#include "core/wifi/Merge.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

// A fixed moment instead of the clock, so that ages on the edge of the grace interval come out the
// same in every run.
const TimePoint t0 = TimePoint{} + std::chrono::seconds(1'800'000'000);
constexpr Seconds grace{12.0};

WiFiAccessPoint ap(std::string bssid, int signal = -60) {
    WiFiAccessPoint record;
    record.bssid = std::move(bssid);
    record.signal = signal;
    record.noise = -95;
    return record;
}

// A record as the scan pass makes it: one sample at the pass time.
WiFiAccessPoint scanned(std::string bssid, TimePoint at, int signal = -60) {
    WiFiAccessPoint record = ap(std::move(bssid), signal);
    record.history.push_back(SignalSample::make(at, signal, -95));
    return record;
}

WiFiAccessPoint withHistory(std::string bssid, std::size_t samples, TimePoint last) {
    WiFiAccessPoint record = ap(std::move(bssid));
    // Samples lie one second apart, oldest first, and the newest falls exactly on last: with
    // samples = 3 the offsets are 2, 1 and 0 seconds.
    for (std::size_t i = 0; i < samples; ++i)
        record.history.push_back(
            SignalSample::make(last - std::chrono::seconds(static_cast<long>(samples - 1 - i)), -70, -95));
    return record;
}

std::vector<std::string> bssids(const std::vector<WiFiAccessPoint>& list) {
    std::vector<std::string> out;
    for (const auto& record : list) out.push_back(record.bssid);
    return out;
}

TEST(MergeTest, AScannedAgainAccessPointExtendsItsHistoryAndKeepsItsNote) {
    WiFiAccessPoint first = scanned("aa:00:00:00:00:01", t0);
    // Set on the old record only, so finding it in the result proves that it was taken over. The
    // two spellings of the address differ in case, so the match must ignore case.
    first.annotations = "lobby";
    const TimePoint t1 = t0 + 2500ms;
    WiFiAccessPoint again = scanned("AA:00:00:00:00:01", t1, -55);  // its own sample is not used

    const auto result = mergeAccessPoints({first}, {again}, t1, grace, 100);
    ASSERT_EQ(result.size(), 1u);
    const WiFiAccessPoint& merged = result[0];
    EXPECT_EQ(merged.bssid, "AA:00:00:00:00:01");  // the scanned record, as scanned
    EXPECT_EQ(merged.signal, -55);
    EXPECT_EQ(merged.annotations, "lobby");
    ASSERT_EQ(merged.history.size(), 2u);
    EXPECT_EQ(merged.history[0].id, first.history[0].id);
    EXPECT_EQ(merged.history[1].timestamp, t1);
    EXPECT_EQ(merged.history[1].rssi, -55);
    EXPECT_NE(merged.history[1].id, again.history[0].id);  // a new identity
}

TEST(MergeTest, HistoryIsCutToTheNewestSamples) {
    // The history is already at the limit. One more sample makes 101, the oldest is dropped, and
    // the former index 1 becomes the front.
    const WiFiAccessPoint full = withHistory("aa:00:00:00:00:01", 100, t0);
    const auto result = mergeAccessPoints({full}, {scanned("aa:00:00:00:00:01", t0 + 1s)}, t0 + 1s, grace, 100);
    const auto& history = result.at(0).history;
    ASSERT_EQ(history.size(), 100u);
    EXPECT_EQ(history.front().id, full.history[1].id);
    EXPECT_EQ(history.back().timestamp, t0 + 1s);
}

TEST(MergeTest, ANewAccessPointKeepsItsOwnHistoryOrGetsOneSample) {
    const WiFiAccessPoint own = withHistory("aa:00:00:00:00:01", 3, t0);
    // The limit of 2 is below the three samples of the first record on purpose: with no
    // predecessor there is nothing to extend, and no cut takes place. The second record arrives
    // without samples and gets one built from the pass time and its own signal.
    const auto result = mergeAccessPoints({}, {own, ap("aa:00:00:00:00:02", -42)}, t0, grace, 2);
    EXPECT_EQ(result.at(0).history.size(), 3u);  // unchanged, not cut
    ASSERT_EQ(result.at(1).history.size(), 1u);
    EXPECT_EQ(result[1].history[0].timestamp, t0);
    EXPECT_EQ(result[1].history[0].rssi, -42);
}

TEST(MergeTest, AbsentAccessPointsStayThroughTheGraceInterval) {
    WiFiAccessPoint kept = scanned("aa:00:00:00:00:01", t0);
    kept.isCurrentNetwork = true;
    const WiFiAccessPoint dropped = scanned("aa:00:00:00:00:02", t0 - 100ms);
    const WiFiAccessPoint noHistory = ap("aa:00:00:00:00:03");

    // At this time the first record is exactly 12.0 s old and the second 12.1 s, so the interval
    // includes its end. The third has no sample to measure an age from and is dropped.
    const TimePoint now = t0 + 12s;
    const auto result = mergeAccessPoints({kept, dropped, noHistory}, {}, now, grace, 100);
    ASSERT_EQ(bssids(result), std::vector<std::string>{"aa:00:00:00:00:01"});
    // The flag was true before the merge; a record that the pass did not see must not go on as the
    // current network.
    EXPECT_FALSE(result[0].isCurrentNetwork);
    EXPECT_EQ(result[0].history.size(), 1u);  // no sample added
}

TEST(MergeTest, PlaceholdersAreNeverCarriedButTakeOverTheirHistoryWhenSeenAgain) {
    const auto existing = std::vector{scanned("UNKNOWN-06-02", t0), scanned("LOC-REDACTED-149-12", t0),
                                      scanned("UNKNOWN-01-03", t0)};
    // Only 2.5 s pass, well inside the grace interval, so the two unseen records are dropped for
    // their kind of name and not for their age.
    const TimePoint t1 = t0 + 2500ms;
    const auto result = mergeAccessPoints(existing, {scanned("UNKNOWN-06-02", t1)}, t1, grace, 100);
    ASSERT_EQ(bssids(result), std::vector<std::string>{"UNKNOWN-06-02"});
    EXPECT_EQ(result[0].history.size(), 2u);
}

TEST(MergeTest, ScanOrderThenCarriedOrder) {
    // The scanned "b" and "a" use up the old "b" and "A" and appear in scan order with the scanned
    // spelling. Of the old list "c" and "d" remain, in their old order, after the new "e".
    const auto existing = std::vector{scanned("c", t0), scanned("A", t0), scanned("d", t0), scanned("b", t0)};
    const TimePoint t1 = t0 + 2500ms;
    const auto result = mergeAccessPoints(existing, {scanned("b", t1), scanned("a", t1), scanned("e", t1)}, t1,
                                          grace, 100);
    EXPECT_EQ(bssids(result), (std::vector<std::string>{"b", "a", "e", "c", "d"}));
}

TEST(MergeTest, OfTwoExistingRecordsWithOneKeyTheLaterIsFound) {
    WiFiAccessPoint early = withHistory("aa:00:00:00:00:01", 5, t0);
    early.annotations = "early";
    WiFiAccessPoint late = withHistory("AA:00:00:00:00:01", 2, t0);
    late.annotations = "late";
    const auto result =
        mergeAccessPoints({early, late}, {scanned("aa:00:00:00:00:01", t0 + 1s)}, t0 + 1s, grace, 100);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].annotations, "late");
    // Two samples of the later record plus the new one; the earlier record would have given six.
    // It is not carried as a record of its own either.
    EXPECT_EQ(result[0].history.size(), 3u);
}

// The scan pass never makes two records with one key, but a merge of such a list must not hand the second
// one an emptied history.
TEST(MergeTest, TwoScannedRecordsWithOneKeyBothTakeOverTheHistory) {
    const WiFiAccessPoint previous = withHistory("aa:00:00:00:00:01", 100, t0);
    const TimePoint t1 = t0 + 1s;
    const auto result = mergeAccessPoints(
        {previous}, {scanned("aa:00:00:00:00:01", t1, -50), scanned("AA:00:00:00:00:01", t1, -51)}, t1, grace, 100);
    ASSERT_EQ(result.size(), 2u);
    for (const auto& record : result) {
        ASSERT_EQ(record.history.size(), 100u);
        EXPECT_EQ(record.history.front().id, previous.history[1].id);
        // The signals -50 and -51 differ so that this shows each record ending with a sample of
        // its own reading.
        EXPECT_EQ(record.history.back().rssi, record.signal);
    }
    EXPECT_NE(result[0].history.back().id, result[1].history.back().id);
}

// The scanner hands what a merge replaced to its worker to free: the remains hold it, and the merge itself
// comes out as without them.
TEST(MergeTest, TheRemainsHoldWhatTheMergeReplaced) {
    const TimePoint t1 = t0 + 20s;
    const std::vector<WiFiAccessPoint> existing{withHistory("aa:00:00:00:00:01", 5, t0 + 18s),
                                                withHistory("aa:00:00:00:00:02", 5, t0)};  // past the grace
    const std::vector<WiFiAccessPoint> fresh{scanned("aa:00:00:00:00:01", t1), scanned("aa:00:00:00:00:03", t1)};

    MergeRemains remains;
    const auto merged = mergeAccessPoints(existing, fresh, t1, grace, 100, remains);
    // Both lists are const, so the first call cannot use them up and this one starts from the same
    // input.
    const auto plain = mergeAccessPoints(existing, fresh, t1, grace, 100);
    ASSERT_EQ(bssids(merged), bssids(plain));
    for (std::size_t i = 0; i < merged.size(); ++i) {
        ASSERT_EQ(merged[i].history.size(), plain[i].history.size());
        // Only front ids are compared, as those samples come from the input. The sample appended
        // to the first record gets a new id in each call.
        EXPECT_EQ(merged[i].history.front().id, plain[i].history.front().id);
    }

    // The record that left, whole; the taken-over one without its history, which the merged record carries on.
    ASSERT_EQ(remains.existing.size(), 2u);
    EXPECT_EQ(remains.existing[1].bssid, "aa:00:00:00:00:02");
    EXPECT_EQ(remains.existing[1].history.size(), 5u);
    EXPECT_TRUE(remains.existing[0].history.empty());
    EXPECT_EQ(remains.scanned.size(), 2u);
}

}  // namespace
}  // namespace orvanescope
