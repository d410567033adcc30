#pragma once
// The sample table of the signal timeline as data: every sample of the
// selected access point's whole history, newest first, under a strip of
// statistics, or one of two placeholders. Not limited to the chart's window
// or to the filtered list.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/DateFormatter.hpp"
#include "core/base/Time.hpp"
#include "core/base/Uuid.hpp"
#include "core/browser/TableCells.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

// The age of a date at `now`, whole seconds truncated: "now" under a second
// (and for dates in the future), "59s ago", then whole minutes ("1m ago").
std::string relativeAge(TimePoint date, TimePoint now);

// The history sorted newest first; equal timestamps keep their history order.
std::vector<SignalSample> samplesNewestFirst(const SignalHistory& history);

struct SampleStatItem {
    std::string label;  // "Samples", "Current", ...
    std::string value;
};
// Samples, Current (the access point's own signal), Average (truncated toward
// zero), Min and Max over `newestFirst`, which must not be empty.
std::vector<SampleStatItem> sampleStatistics(const WiFiAccessPoint& accessPoint,
                                             const std::vector<SignalSample>& newestFirst);

enum class SampleColumnAlignment { leading, trailing };
struct SampleColumn {
    std::string_view title;
    double width;
    SampleColumnAlignment alignment;
};
std::span<const SampleColumn> sampleTableColumns();

struct SampleCell {
    std::string text;
    Tint color;
};
struct SampleRow {
    Uuid id;
    std::vector<SampleCell> cells;  // one per column
    bool isShaded = false;          // the even rows, counted from the newest
};

// The Signal cell's colour: green from -65 dBm up, yellow below.
NamedColor sampleSignalColor(int rssi);

struct SamplePlaceholder {
    std::string_view symbol;
    std::string_view title;
    std::string_view text;
};
inline constexpr SamplePlaceholder kSelectAccessPointPlaceholder{
    "cursorarrow.click.2", "Select an Access Point from the Table Above",
    "View granular timestamped empirical samples, noise floor, SNR, and polling intervals."};
inline constexpr SamplePlaceholder kNoSamplesPlaceholder{
    "tablecells.badge.ellipsis", "No Empirical Samples Recorded Yet",
    "Samples are recorded each time Orvanescope performs an IEEE 802.11 active scan cycle."};

struct SignalSampleTable {
    std::optional<SamplePlaceholder> placeholder;  // set: nothing else is shown
    std::vector<SampleStatItem> statistics;
    std::vector<SampleRow> rows;
};

// `now` is asked again for every row's age, as the clock moves on while the
// table is built.
SignalSampleTable signalSampleTable(const std::optional<WiFiAccessPoint>& accessPoint,
                                    const std::function<TimePoint()>& now, const DateFormatter& dates);

}  // namespace orvanescope
