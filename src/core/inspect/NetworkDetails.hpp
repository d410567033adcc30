#pragma once
// What the network details panel shows of one access point: the twenty
// labelled values of its grid, and the geometry of its two small charts (the
// signal sparkline and the mini channel chart). Missing values are written
// out in words, never left blank.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

inline constexpr std::string_view kNotReported = "Not reported";
inline constexpr std::string_view kNotBroadcast = "Not broadcast";
inline constexpr std::string_view kNetworkDetailsEmptyText = "Select a network from the list to view more details.";

struct DetailRow {
    std::string label;  // without the colon
    std::string value;
    bool isLink = false;  // only colours the value

    friend bool operator==(const DetailRow&, const DetailRow&) = default;
};

inline constexpr int kDetailColumnCount = 4;
inline constexpr int kDetailRowsPerColumn = 5;
using DetailColumn = std::array<DetailRow, kDetailRowsPerColumn>;

// The grid, column by column, each column top to bottom.
std::array<DetailColumn, kDetailColumnCount> networkDetailColumns(const WiFiAccessPoint& ap);

// The grid flows into fewer columns of pairs when four would cut a value:
// four (the grid's own columns), then two (two of them stacked in each), then
// one, always in the grid's order.
inline constexpr int kDetailPairCount = kDetailColumnCount * kDetailRowsPerColumn;
inline constexpr std::array<int, 3> kDetailFlowColumnCounts{4, 2, 1};

// The grid's spacing: 16 on either side, 30 between two columns, 8 between
// a label and its value, labels in a frame 90 wide that gives up its slack
// before anything is cut.
struct DetailGridSpacing {
    static constexpr double sideMargin = 16;
    static constexpr double columnSpacing = 30;
    static constexpr double labelSpacing = 8;
    static constexpr double labelFrame = 90;
};

// The widths one column of the flowed grid needs: its widest label and its widest value.
struct DetailFlowColumn {
    double label = 0;
    double value = 0;
};

// The grid flowed into (up to) a number of columns: as many rows as it takes
// to hold every pair in that many columns, and only the columns those rows
// fill. Any number is taken: below one means one, above the number of pairs
// means one pair per column; 3 columns are 7 rows in 3 columns, 6 columns are
// 4 rows in 5 columns, so no column is ever empty.
struct DetailGridShape {
    int columns = 1;
    int rows = kDetailPairCount;
    friend bool operator==(const DetailGridShape&, const DetailGridShape&) = default;
};
DetailGridShape detailGridShape(int columns);

// The columns of a grid of detailGridShape(columns), flowed from pairs of these
// natural widths (kDetailPairCount of each, in the grid's order; pairs beyond
// either list count as zero wide).
std::vector<DetailFlowColumn> detailFlowColumns(std::span<const double> labelWidths,
                                                std::span<const double> valueWidths, int columns);

// The width the grid needs to show every label and value whole in `columns` columns.
double detailGridWidth(std::span<const double> labelWidths, std::span<const double> valueWidths, int columns);

// The most columns of kDetailFlowColumnCounts that `width` holds with every
// value whole; one when even one column is too narrow (its values then cut).
int detailGridColumnCount(std::span<const double> labelWidths, std::span<const double> valueWidths, double width);

// Where pair `index` (in the grid's order) stands in a grid of detailGridShape(columns).
struct DetailGridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const DetailGridCell&, const DetailGridCell&) = default;
};
DetailGridCell detailGridCell(int index, int columns);

// "2.4 GHz ISM", "5 GHz UNII", "6 GHz UNII".
std::string bandDetailText(WiFiBand band);

struct PlotPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// A dBm label at the left edge of the sparkline, centred on (x, y).
struct LevelLabel {
    int dBm = 0;
    std::string text;
    PlotPoint centre;
    NamedColor color = NamedColor::green;
};

inline constexpr double kMiniChartHeight = 75;

// The five labels, -10 to -90 dBm in steps of 20, on the shared signal scale.
std::vector<LevelLabel> sparklineLevelLabels(double plotHeight);

// One point per sample, equally spaced by index from x = 24 to x = w - 4,
// oldest first; fewer than two samples give no trace. Not clamped.
std::vector<PlotPoint> sparklineTrace(const SignalHistory& history, double plotWidth, double plotHeight);

// One column of the mini channel chart: a bar standing on its label.
struct ChannelColumn {
    int channel = 0;
    bool marked = false;
    double x = 0;          // left edge of the column
    double barWidth = 0;   // 0 when the plot is too narrow for eleven bars
    double barHeight = 0;
    Tint barColor;
    std::string label;
    Tint labelColor;
};

inline constexpr int kMiniChannelCount = 11;

// Channels 1 to 11, left to right, 4 apart and centred in the plot. The bars
// are a fixed pattern (odd taller than even), not a count of anything; the
// access point's channel number is marked whatever its band.
std::vector<ChannelColumn> miniChannelColumns(int channel, double plotWidth, double plotHeight);

}  // namespace orvanescope
