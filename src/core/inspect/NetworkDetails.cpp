/*
 * Prepares the contents and geometry of a network's detail pane: the label and value pairs, a
 * signal sparkline, a small channel chart and a grid that reflows with the width. The drawing data
 * is plain numbers and colours scaled to the plot size passed in. For the grid, detailGridShape
 * fixes columns and rows, and detailGridCell, detailFlowColumns and detailGridWidth all build on
 * it, so placement and measurement agree. detailGridColumnCount then tries the candidate counts
 * against the available width.
 */
#include "core/inspect/NetworkDetails.hpp"

#include <algorithm>

#include "core/base/NumberText.hpp"
#include "core/inspect/SignalScale.hpp"

namespace orvanescope {

namespace {

std::string orText(const std::string& value, std::string_view missing) {
    return value.empty() ? std::string(missing) : value;
}

std::string dBmText(int value) { return formatInt(value) + " dBm"; }

}  // namespace

// Every band other than 2.4 GHz takes the " UNII" suffix.
std::string bandDetailText(WiFiBand band) {
    return std::string(rawValue(band)) + (band == WiFiBand::twoPointFour ? " ISM" : " UNII");
}

std::array<DetailColumn, kDetailColumnCount> networkDetailColumns(const WiFiAccessPoint& ap) {
    const std::string maxRate =
        ap.maxRate > 0 ? formatFixed(ap.maxRate, 0) + " Mbps (theoretical)" : std::string(kNotReported);
    // An interval below 1 counts as missing. Otherwise time units become milliseconds: 100 gives
    // "102.4 ms".
    const std::string beacon =
        ap.beaconInterval >= 1 ? formatFixed(ap.beaconInterval * 1.024, 1) + " ms" : std::string(kNotReported);
    // Tests whether a value is present, not whether it is above zero: a reported load of 0 reads
    // "0% channel load". The station count below works the same way.
    const std::string load =
        ap.utilization ? formatInt(*ap.utilization) + "% channel load" : std::string(kNotBroadcast);
    const std::string stations =
        ap.stations ? formatInt(*ap.stations) + " connected" : std::string(kNotBroadcast);
    return {{
        {{{"SSID", ap.displaySSID()},
          {"BSSID", ap.bssid},
          {"Vendor", ap.vendor, true},
          {"Signal Quality", std::string(rawValue(ap.signalQuality()))},
          {"Signal", dBmText(ap.signal)}}},
        {{{"Band", bandDetailText(ap.band)},
          {"Mode", orText(ap.mode, kNotReported)},
          {"Max Rate", maxRate},
          {"Channel", formatInt(ap.channel)},
          {"Noise", dBmText(ap.noise)}}},
        {{{"Type", "Infrastructure"},
          {"Security", std::string(rawValue(ap.security))},
          {"Encryption", orText(ap.encryption, kNotReported)},
          {"Channel Width", std::string(rawValue(ap.width))},
          {"SNR", formatInt(ap.snr()) + " dB"}}},
        {{{"BSS Load", load},
          {"Stations", stations},
          {"Beacon Int", beacon},
          {"Center Freq", formatInt(ap.centerFrequency) + " MHz"},
          {"Country", orText(ap.countryCode, kNotBroadcast)}}},
    }};
}

std::vector<LevelLabel> sparklineLevelLabels(double plotHeight) {
    std::vector<LevelLabel> labels;
    // Gives five labels, -10, -30, -50, -70 and -90: the first three green, -70 yellow and -90
    // red.
    for (int level = -10; level >= -90; level -= 20) {
        // The sparkline's own thresholds, not those of the larger charts.
        const NamedColor color = level >= -50 ? NamedColor::green : level >= -70 ? NamedColor::yellow : NamedColor::red;
        labels.push_back({level, formatInt(level), {12, signalScaleY(level, 0, plotHeight)}, color});
    }
    return labels;
}

// Samples are spread evenly by index, whatever time passed between them.
std::vector<PlotPoint> sparklineTrace(const SignalHistory& history, double plotWidth, double plotHeight) {
    std::vector<PlotPoint> points;
    const std::size_t n = history.size();
    // A line needs two points. The check also protects n - 1 below, which would be 0 for one
    // sample and wrap around for none.
    if (n < 2) return points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Leaves 24 on the left, clear of the level labels centred at x = 12, and 4 on the right.
        // Three samples in a width of 128 land at 24, 74 and 124.
        const double x = 24 + (plotWidth - 28) * static_cast<double>(i) / static_cast<double>(n - 1);
        points.push_back({x, signalScaleY(history[i].rssi, 0, plotHeight)});
    }
    return points;
}

std::vector<ChannelColumn> miniChannelColumns(int channel, double plotWidth, double plotHeight) {
    constexpr double spacing = 4;
    // Below 44 points eleven bars no longer fit; the columns keep their
    // places and labels and the bars shrink to nothing rather than turn inside out.
    const double barWidth = std::max(0.0, plotWidth / kMiniChannelCount - spacing);
    const double total = kMiniChannelCount * barWidth + (kMiniChannelCount - 1) * spacing;
    // Centres the row. A width of 154 gives bars of 10 and a total of 150, so the first bar starts
    // at 2 and the last ends at 152. When the bars have shrunk to nothing, the gaps alone can
    // exceed the plot and this turns negative.
    const double left = (plotWidth - total) / 2;
    std::vector<ChannelColumn> columns;
    columns.reserve(kMiniChannelCount);
    for (int c = 1; c <= kMiniChannelCount; ++c) {
        ChannelColumn column;
        column.channel = c;
        // A channel outside the charted range, such as 36, marks no column.
        column.marked = c == channel;
        column.x = left + (c - 1) * (barWidth + spacing);
        column.barWidth = barWidth;
        // Unmarked bars alternate between two heights by odd and even channel; the heights carry
        // no measurement.
        const double fraction = column.marked ? 0.8 : (c % 2 == 1 ? 0.55 : 0.4);
        column.barHeight = plotHeight * fraction;
        column.barColor = column.marked ? Tint{NamedColor::cyan} : Tint{NamedColor::gray, 0.4};
        column.label = column.marked ? "Ch " + formatInt(c) : formatInt(c);
        column.labelColor = column.marked ? Tint{NamedColor::yellow} : Tint{NamedColor::secondary};
        columns.push_back(std::move(column));
    }
    return columns;
}

// Rounds up twice, first to the rows needed and then to the columns those rows really fill, so no
// column is left empty. With 20 pairs, asking for 6 columns gives 4 rows, and 4 rows need only 5
// columns. The clamp rules out a division by zero.
DetailGridShape detailGridShape(int columns) {
    const int asked = std::clamp(columns, 1, kDetailPairCount);
    const int rows = (kDetailPairCount + asked - 1) / asked;
    return {(kDetailPairCount + rows - 1) / rows, rows};
}

// Fills each column downwards before starting the next: with 4 rows, index 7 is column 1, row 3.
DetailGridCell detailGridCell(int index, int columns) {
    const int rows = detailGridShape(columns).rows;
    return {index / rows, index % rows};
}

std::vector<DetailFlowColumn> detailFlowColumns(std::span<const double> labelWidths,
                                                std::span<const double> valueWidths, int columns) {
    std::vector<DetailFlowColumn> flowed(static_cast<std::size_t>(detailGridShape(columns).columns));
    // Stops at the shorter list, and at the pair count because the grid has no cell for a further
    // pair; a larger index could run past the end of `flowed`.
    const std::size_t pairs = std::min({labelWidths.size(), valueWidths.size(), std::size_t{kDetailPairCount}});
    for (std::size_t i = 0; i < pairs; ++i) {
        DetailFlowColumn& column = flowed[static_cast<std::size_t>(detailGridCell(static_cast<int>(i), columns).column)];
        // Labels and values are measured separately, so the widest label and the widest value of a
        // column may come from different pairs.
        column.label = std::max(column.label, labelWidths[i]);
        column.value = std::max(column.value, valueWidths[i]);
    }
    return flowed;
}

double detailGridWidth(std::span<const double> labelWidths, std::span<const double> valueWidths, int columns) {
    using S = DetailGridSpacing;
    double width = 2 * S::sideMargin;
    const std::vector<DetailFlowColumn> flowed = detailFlowColumns(labelWidths, valueWidths, columns);
    for (std::size_t c = 0; c < flowed.size(); ++c) {
        // Spacing goes between columns only; the outer edges are covered by the two side margins.
        if (c > 0) width += S::columnSpacing;
        width += flowed[c].label + S::labelSpacing + flowed[c].value;
    }
    return width;
}

// The first count that fits wins, so the order of kDetailFlowColumnCounts is the order of
// preference. The last one is returned even when it is too wide.
int detailGridColumnCount(std::span<const double> labelWidths, std::span<const double> valueWidths, double width) {
    for (const int columns : kDetailFlowColumnCounts) {
        if (detailGridWidth(labelWidths, valueWidths, columns) <= width) return columns;
    }
    return kDetailFlowColumnCounts.back();
}

}  // namespace orvanescope
