/*
 * Checks a bounded list of signal samples that reads oldest first even when its storage has
 * wrapped around. Histories are built by appending numbered samples under a size limit, so a
 * sample's signal value tells where it belongs. The tests then read the result through iterators,
 * indexing and the end accessors, or change it and compare the whole order again.
 */
#include "core/wifi/SignalHistory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orvanescope {
namespace {

// A sample told apart by its signal alone.
SignalSample sample(int rssi) { return SignalSample{{}, {}, rssi, -95}; }

// Reads through the iterators, so the comparisons built on it test the logical order and not the
// storage order.
std::vector<int> rssis(const SignalHistory& history) {
    std::vector<int> out;
    for (const SignalSample& s : history) out.push_back(s.rssi);
    return out;
}

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int r = first; r <= last; ++r) out.push_back(r);
    return out;
}

// 1 ... count appended with a limit of `maxSize`: once full, the history runs as a ring whose start is
// somewhere in the middle of its storage.
SignalHistory appended(int count, std::size_t maxSize) {
    SignalHistory history;
    for (int r = 1; r <= count; ++r) history.appendKeepingNewest(sample(r), maxSize);
    return history;
}

TEST(SignalHistoryTest, AFullHistoryKeepsTheNewestOldestFirstThroughEveryRead) {
    const SignalHistory history = appended(137, 5);  // 137 = 27 rounds of 5, and 2 over
    const std::vector<int> newest = range(133, 137);
    EXPECT_EQ(rssis(history), newest);
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front().rssi, 133);
    EXPECT_EQ(history.back().rssi, 137);
    // Index 0 is the oldest sample, wherever it lies in storage.
    for (std::size_t i = 0; i < history.size(); ++i) EXPECT_EQ(history[i].rssi, newest[i]);

    const auto begin = history.begin();
    // Distance, offset and ordering must follow logical positions too, or a range that wraps would
    // come out negative or too short.
    EXPECT_EQ(history.end() - begin, 5);
    EXPECT_EQ(begin[3].rssi, 136);
    EXPECT_EQ((history.end() - 1)->rssi, 137);
    EXPECT_LT(begin, history.end());
    std::vector<int> backwards;
    // Steps back before reading, because the end iterator refers to no sample.
    for (auto it = history.end(); it != begin;) backwards.push_back((--it)->rssi);
    EXPECT_EQ(backwards, (std::vector<int>{137, 136, 135, 134, 133}));

    const std::vector<SignalSample> copy(history.begin(), history.end());
    ASSERT_EQ(copy.size(), 5u);
    EXPECT_EQ(copy.front().rssi, 133);
    EXPECT_EQ(copy.back().rssi, 137);

    // Sorting a copy through the iterators (as the sample table does, newest first).
    std::vector<SignalSample> sorted(history.begin(), history.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.rssi > b.rssi; });
    EXPECT_EQ(sorted.front().rssi, 137);
}

TEST(SignalHistoryTest, ChangesToARingKeepTheOrder) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(SignalHistory&);
        std::vector<int> expected;
    };
    // Each change starts from 5 6 7 8 9. Growing or removing must respect the wrapped start:
    // `h[4]` is the newest sample, the 9, although the last storage slot holds the 5. Lowering the
    // limit to 2 drops several old samples in one append and leaves 9 and 99, while a limit of 0
    // discards even the new one.
    const Case cases[] = {
        {"takes the next in the oldest one's place", [](SignalHistory& h) { h.appendKeepingNewest(sample(99), 5); },
         {6, 7, 8, 9, 99}},
        {"grows past a raised limit", [](SignalHistory& h) { h.appendKeepingNewest(sample(99), 7); },
         {5, 6, 7, 8, 9, 99}},
        {"is appended to without a limit", [](SignalHistory& h) { h.push_back(sample(99)); }, {5, 6, 7, 8, 9, 99}},
        {"loses its newest", [](SignalHistory& h) { h.pop_back(); }, {5, 6, 7, 8}},
        {"shrinks to a lowered limit", [](SignalHistory& h) { h.appendKeepingNewest(sample(99), 2); }, {9, 99}},
        {"keeps nothing under a limit of 0", [](SignalHistory& h) { h.appendKeepingNewest(sample(99), 0); }, {}},
        {"is written in place", [](SignalHistory& h) { h.front().rssi = 50; h[4].rssi = 90; },
         {50, 6, 7, 8, 90}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one change cannot affect the next.
        SignalHistory history = appended(9, 5);  // stored as 6 7 8 9 5, the start on the 5
        c.change(history);
        EXPECT_EQ(rssis(history), c.expected) << c.name;
        EXPECT_EQ(history.size(), c.expected.size()) << c.name;
        EXPECT_EQ(history.empty(), c.expected.empty()) << c.name;
    }
}

TEST(SignalHistoryTest, IsMadeFromAListOldestFirst) {
    // Relies on the implicit conversion from a vector, whose first element becomes the oldest
    // sample.
    const SignalHistory fromList = std::vector<SignalSample>{sample(1), sample(2), sample(3)};
    EXPECT_EQ(rssis(fromList), (std::vector<int>{1, 2, 3}));
    const SignalHistory braced{sample(4), sample(5)};
    EXPECT_EQ(rssis(braced), (std::vector<int>{4, 5}));
    const SignalHistory none;
    EXPECT_TRUE(none.empty());
    // An empty history must give equal iterators, so that loops over it end at once.
    EXPECT_EQ(none.begin(), none.end());
}

}  // namespace
}  // namespace orvanescope
