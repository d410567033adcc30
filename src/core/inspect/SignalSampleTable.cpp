/*
 * Turns an access point's signal history into the finished text and colours of a table.
 * signalSampleTable drives the work: with no access point or an empty history it returns a
 * placeholder alone, otherwise it sorts a copy of the history once and builds both the statistics
 * and the rows from that copy. Nothing is kept between calls; the clock and the date formatter are
 * passed in.
 */
#include "core/inspect/SignalSampleTable.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/NumberText.hpp"

namespace orvanescope {

namespace {
std::string dBmText(long long value) { return formatInt(value) + " dBm"; }

// A "+" before a number, appended: GCC 12 at -O3 misreads "+" + std::string
// as an overlapping copy.
std::string plus(std::string number, std::string_view unit) {
    std::string text = "+";
    text += number;
    text += unit;
    return text;
}
}  // namespace

// The fraction is dropped before the tests, so 59.9 s reads "59s ago" and 119 s reads "1m ago". A
// date in the future gives a negative count and falls under "now".
std::string relativeAge(TimePoint date, TimePoint now) {
    const auto a = static_cast<long long>(std::trunc(Seconds(now - date).count()));
    if (a < 1) return "now";
    if (a <= 59) return formatInt(a) + "s ago";
    return formatInt(a / 60) + "m ago";
}

std::vector<SignalSample> samplesNewestFirst(const SignalHistory& history) {
    std::vector<SignalSample> sorted(history.begin(), history.end());
    // The interval of each row is its timestamp minus that of the next element, so this descending
    // order is what keeps intervals from going negative.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SignalSample& a, const SignalSample& b) { return a.timestamp > b.timestamp; });
    return sorted;
}

std::vector<SampleStatItem> sampleStatistics(const WiFiAccessPoint& accessPoint,
                                             const std::vector<SignalSample>& newestFirst) {
    // Signed, because sum is usually negative: dividing it by the unsigned size() would convert it
    // to a huge positive number.
    const auto n = static_cast<long long>(newestFirst.size());
    long long sum = 0;
    // front() on an empty vector is undefined behaviour, as is the division by n below;
    // signalSampleTable returns before calling here when the history is empty.
    int lowest = newestFirst.front().rssi;
    int highest = lowest;
    for (const SignalSample& sample : newestFirst) {
        sum += sample.rssi;
        lowest = std::min(lowest, sample.rssi);
        highest = std::max(highest, sample.rssi);
    }
    // Integer division truncates toward zero: -203 / 3 reads -67.
    return {{"Samples", formatInt(n)},
            {"Current", dBmText(accessPoint.signal)},
            {"Average", dBmText(sum / n)},
            {"Min", dBmText(lowest)},
            {"Max", dBmText(highest)}};
}

std::span<const SampleColumn> sampleTableColumns() {
    using enum SampleColumnAlignment;
    // Static, so the returned span stays valid after the call. The order must match the cells
    // built in signalSampleTable, which are paired with these columns by position alone.
    static constexpr std::array<SampleColumn, 7> columns{{{"#", 30, leading},
                                                          {"Timestamp", 90, leading},
                                                          {"Age", 70, leading},
                                                          {"Signal", 70, trailing},
                                                          {"Noise", 70, trailing},
                                                          {"SNR", 60, trailing},
                                                          {"Interval", 70, trailing}}};
    return columns;
}

NamedColor sampleSignalColor(int rssi) { return rssi >= -65 ? NamedColor::green : NamedColor::yellow; }

SignalSampleTable signalSampleTable(const std::optional<WiFiAccessPoint>& accessPoint,
                                    const std::function<TimePoint()>& now, const DateFormatter& dates) {
    SignalSampleTable table;
    if (!accessPoint) {
        table.placeholder = kSelectAccessPointPlaceholder;
        return table;
    }
    if (accessPoint->history.empty()) {
        table.placeholder = kNoSamplesPlaceholder;
        return table;
    }
    const std::vector<SignalSample> samples = samplesNewestFirst(accessPoint->history);
    table.statistics = sampleStatistics(*accessPoint, samples);

    const Tint secondary{NamedColor::secondary};
    const std::size_t n = samples.size();
    table.rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const SignalSample& s = samples[i];
        SampleRow row;
        row.id = s.id;
        row.isShaded = i % 2 == 0;
        // The "+" stands whatever the sign: noise above the signal reads "+-3 dB".
        const std::string interval =
            i + 1 < n ? plus(formatFixed(Seconds(s.timestamp - samples[i + 1].timestamp).count(), 1), "s")
                      : std::string("\u2014");
        // Rows count down to 1 at the oldest sample: of three samples, the newest is number 3. The
        // SNR is widened before subtracting so that it cannot overflow int; -60 over -95 gives
        // "+35 dB".
        row.cells = {{formatInt(static_cast<long long>(n - i)), secondary},
                     {dates.format(s.timestamp, DateFormatter::Style::standardTime), Tint{NamedColor::primary}},
                     {relativeAge(s.timestamp, now()), secondary},
                     {dBmText(s.rssi), Tint{sampleSignalColor(s.rssi)}},
                     {dBmText(s.noise), secondary},
                     {plus(formatInt(static_cast<long long>(s.rssi) - s.noise), " dB"), Tint{NamedColor::cyan}},
                     {interval, secondary}};
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace orvanescope
