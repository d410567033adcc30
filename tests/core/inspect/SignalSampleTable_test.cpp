/*
 * Checks the table that lists an access point's signal history, from its statistics to the text
 * and colour of the cells. Each test builds a history from ages relative to a fixed moment and
 * passes it on with a clock and a date formatter, so results depend neither on the real time nor
 * on the machine's locale. Histories are given oldest first, while rows are expected newest first.
 * The helper column reads one column of the finished table as plain texts.
 */
#include "core/inspect/SignalSampleTable.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace orvanescope {
namespace {

// The first part is a whole number of days, so the time of day comes from the nine hours alone.
// The timestamp test relies on this to expect 9:00:00 in UTC.
const TimePoint kNow = TimePoint{} + std::chrono::hours(24 * 365 * 50) + std::chrono::hours(9);

// Converts fractional seconds to clock ticks, so an age such as 0.25 survives. A negative age
// gives a time after kNow.
TimePoint ago(double seconds) {
    return kNow - std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

// The current signal is set apart from the history, which lets a test tell which of the two a
// value was taken from.
WiFiAccessPoint withHistory(std::vector<SignalSample> history, int signal = -58) {
    WiFiAccessPoint ap;
    ap.bssid = "aa:bb:cc:dd:ee:ff";
    ap.signal = signal;
    ap.history = std::move(history);
    return ap;
}

std::vector<std::string> column(const SignalSampleTable& table, std::size_t index) {
    std::vector<std::string> texts;
    // The checked at() throws on a missing cell, so a row with too few columns fails the test
    // instead of reading past its end.
    for (const auto& row : table.rows) texts.push_back(row.cells.at(index).text);
    return texts;
}

const DateFormatter& utcDates() {
    // Created on first use and then shared by reference. Locale and time zone are fixed so the
    // expected texts hold on any machine.
    static const DateFormatter dates("en_US", "UTC");
    return dates;
}

SignalSampleTable tableAtNow(const std::optional<WiFiAccessPoint>& ap) {
    // The clock returns the same moment at each call, so the ages of all rows share one reference
    // time.
    return signalSampleTable(ap, [] { return kNow; }, utcDates());
}

TEST(SignalSampleTableTest, RelativeAge) {
    // Ages are cut, not rounded: 59.9 is still 59s and 119 is still 1m. Times under a second or in
    // the future read "now", and minutes are the largest unit, so an hour is 60m.
    const std::pair<double, const char*> cases[] = {
        {0, "now"},         {0.9, "now"},      {-30, "now"},       {1, "1s ago"},
        {59.9, "59s ago"},  {60, "1m ago"},    {119, "1m ago"},    {3600, "60m ago"},
    };
    for (const auto& [age, text] : cases) EXPECT_EQ(relativeAge(ago(age), kNow), text) << age;
}

TEST(SignalSampleTableTest, Placeholders) {
    EXPECT_EQ(tableAtNow(std::nullopt).placeholder->title, "Select an Access Point from the Table Above");
    // An access point without samples also gets a placeholder, and neither rows nor statistics.
    const auto empty = tableAtNow(withHistory({}));
    ASSERT_TRUE(empty.placeholder);
    EXPECT_EQ(empty.placeholder->symbol, "tablecells.badge.ellipsis");
    EXPECT_TRUE(empty.rows.empty() && empty.statistics.empty());
}

TEST(SignalSampleTableTest, StatisticsTruncateTheAverageTowardZero) {
    struct Case {
        std::vector<int> rssi;
        const char *average, *min, *max;
    };
    // Rounding would give -68 for the first case, since -203 / 3 is -67.67; cutting toward zero
    // gives -67. Min is the lowest number, hence the weakest signal.
    const Case cases[] = {
        {{-67, -68, -68}, "-67 dBm", "-68 dBm", "-67 dBm"},  // -203 / 3 = -67.67
        {{-70}, "-70 dBm", "-70 dBm", "-70 dBm"},
        {{-60, -75, -67, -68, -68}, "-67 dBm", "-75 dBm", "-60 dBm"},  // -67.6
    };
    for (const auto& c : cases) {
        std::vector<SignalSample> history;
        for (std::size_t i = 0; i < c.rssi.size(); ++i) {
            // Ages fall from 10 seconds by one for each sample, which keeps the history oldest
            // first.
            history.push_back(SignalSample::make(ago(10.0 - static_cast<double>(i)), c.rssi[i], -95));
        }
        // No case contains -51, so "Current" can match only if it comes from the access point's
        // own signal and not from a sample.
        const auto table = tableAtNow(withHistory(history, -51));
        ASSERT_EQ(table.statistics.size(), 5u);
        const std::vector<std::pair<std::string, std::string>> expected{{"Samples", std::to_string(c.rssi.size())},
                                                                        {"Current", "-51 dBm"},
                                                                        {"Average", c.average},
                                                                        {"Min", c.min},
                                                                        {"Max", c.max}};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(table.statistics[i].label, expected[i].first);
            EXPECT_EQ(table.statistics[i].value, expected[i].second) << expected[i].first;
        }
    }
}

TEST(SignalSampleTableTest, RowsNewestFirstWithNumbersAgesAndIntervals) {
    // History oldest first, with two samples at one instant and a missed scan.
    auto a = SignalSample::make(ago(10), -60, -92);
    auto b = SignalSample::make(ago(5), -65, -90);
    // The level lies below the noise here, so the SNR is negative.
    auto c = SignalSample::make(ago(5), -66, -63);
    auto d = SignalSample::make(ago(0.25), -50, -95);
    const auto table = tableAtNow(withHistory({a, b, c, d}));
    ASSERT_FALSE(table.placeholder);
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0].id, d.id);
    EXPECT_EQ(table.rows[1].id, b.id);  // equal timestamps keep their history order
    EXPECT_EQ(table.rows[2].id, c.id);
    EXPECT_EQ(table.rows[3].id, a.id);

    // Numbers count down to 1 at the oldest row, so the newest row shows the number of samples.
    EXPECT_EQ(column(table, 0), (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(column(table, 2), (std::vector<std::string>{"now", "5s ago", "5s ago", "10s ago"}));
    EXPECT_EQ(column(table, 3), (std::vector<std::string>{"-50 dBm", "-65 dBm", "-66 dBm", "-60 dBm"}));
    EXPECT_EQ(column(table, 4), (std::vector<std::string>{"-95 dBm", "-90 dBm", "-63 dBm", "-92 dBm"}));
    // The plus sign is a fixed prefix, so -66 over -63 reads "+-3 dB".
    EXPECT_EQ(column(table, 5), (std::vector<std::string>{"+45 dB", "+25 dB", "+-3 dB", "+32 dB"}));
    // The interval is measured to the row below, the next older sample: 5 - 0.25 = 4.75 shows as
    // 4.8, the two simultaneous samples give 0.0, and the oldest has nothing to compare with and
    // shows a dash.
    EXPECT_EQ(column(table, 6), (std::vector<std::string>{"+4.8s", "+0.0s", "+5.0s", "\u2014"}));

    // In row order the levels are -50, -65, -66 and -60, which puts the change from green to
    // yellow between -65 and -66.
    const NamedColor signalColours[] = {NamedColor::green, NamedColor::green, NamedColor::yellow, NamedColor::green};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(table.rows[i].cells[3].color.color, signalColours[i]) << i;
        EXPECT_EQ(table.rows[i].cells[5].color.color, NamedColor::cyan);
        // Shading goes by position in the table, starting with the newest row, not by sample
        // number.
        EXPECT_EQ(table.rows[i].isShaded, i % 2 == 0);
    }
}

TEST(SignalSampleTableTest, TimestampIsTheStandardTimeOfDay) {
    const auto table = tableAtNow(withHistory({SignalSample::make(ago(0), -60, -92)}));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].cells[1].text,
              utcDates().format(kNow, DateFormatter::Style::standardTime));
    // Only the start of the text is fixed here; what follows the time is left to the formatter.
    EXPECT_EQ(table.rows[0].cells[1].text.find("9:00:00"), 0u) << table.rows[0].cells[1].text;
    EXPECT_TRUE(table.rows[0].isShaded);
    EXPECT_EQ(table.rows[0].cells[6].text, "\u2014");
}

TEST(SignalSampleTableTest, EveryAgeReadsTheClockAgain) {
    int calls = 0;
    // Each reading moves the clock on by a minute, starting at kNow, and counts itself through the
    // captured reference.
    const auto clock = [&calls] { return kNow + std::chrono::seconds(60 * calls++); };
    const auto table = signalSampleTable(
        withHistory({SignalSample::make(ago(0), -60, -92), SignalSample::make(ago(0), -60, -92)}), clock,
        utcDates());
    // Two rows must mean two readings. With a single shared reading, both samples would show the
    // same age, although they were taken at the same moment.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(column(table, 2), (std::vector<std::string>{"now", "1m ago"}));
}

TEST(SignalSampleTableTest, Columns) {
    const auto columns = sampleTableColumns();
    ASSERT_EQ(columns.size(), 7u);
    double total = 0;
    for (const auto& c : columns) total += c.width;
    // The column widths must add up to the table's full width, so widening one column means
    // narrowing another.
    EXPECT_EQ(total, 460);
    EXPECT_EQ(columns[1].title, "Timestamp");
    EXPECT_EQ(columns[2].alignment, SampleColumnAlignment::leading);
    EXPECT_EQ(columns[3].alignment, SampleColumnAlignment::trailing);
}

}  // namespace
}  // namespace orvanescope
