#pragma once
// A chart as a flat list of drawing primitives in the widget's coordinates
// (origin top left, y downwards), back to front. The chart widgets only walk
// this list and draw each element, so every position, colour and font of a
// chart is decided, and tested, here.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "core/wifi/Color.hpp"

namespace orvanescope {

// A palette colour with an opacity, or an access point's own sRGB colour.
using ChartPaint = std::variant<Tint, Color>;

struct ChartPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartFont {
    double size = 11;  // logical pixels
    FontWeight weight = FontWeight::regular;
    bool monospaced = false;
    friend bool operator==(const ChartFont&, const ChartFont&) = default;
};

struct ChartDash {
    double on = 0;
    double off = 0;
    friend bool operator==(const ChartDash&, const ChartDash&) = default;
};

// A straight stroke with butt caps, solid unless dashed (the pattern starts at `from`).
struct ChartLine {
    ChartPoint from;
    ChartPoint to;
    ChartPaint color;
    double width = 1;
    std::optional<ChartDash> dash;
};

// A filled rectangle given by its centre; rounded with continuous corners when
// `cornerRadius` is above 0. One that `replaces` takes the place of what lies
// beneath instead of being blended over it: a plate of the chart's background
// that a label stands on over the shapes.
struct ChartRect {
    ChartPoint center;
    double width = 0;
    double height = 0;
    ChartPaint fill;
    double cornerRadius = 0;
    bool replaces = false;
};

// A closed path, filled and then stroked with miter joins.
struct ChartPolygon {
    std::vector<ChartPoint> points;
    std::optional<ChartPaint> fill;
    std::optional<ChartPaint> stroke;
    double strokeWidth = 1;
};

// One line of plain text centred on `center`; cut at the tail with an ellipsis
// when wider than `maxWidth`.
struct ChartText {
    std::string text;
    ChartPoint center;
    ChartFont font;
    ChartPaint color;
    std::optional<double> maxWidth;
    bool fromOutside = false;  // a network's name, which may be cut; the chart's own words never are
};

// A system symbol centred on `center`.
struct ChartSymbol {
    std::string name;
    ChartPoint center;
    double size = 11;
    ChartPaint color;
};

using ChartElement = std::variant<ChartLine, ChartRect, ChartPolygon, ChartText, ChartSymbol>;

using ChartScene = std::vector<ChartElement>;

// What the layout needs to know of the fonts: the height of a line of text,
// the width of a text and the height of a symbol. The views measure real
// fonts; the nominal figures serve tests.
struct ChartMetrics {
    std::function<double(const ChartFont&)> lineHeight = [](const ChartFont& font) { return font.size * 1.2; };
    std::function<double(double size)> symbolHeight = [](double size) { return size; };
    std::function<double(const ChartFont&, std::string_view)> textWidth = [](const ChartFont& font,
                                                                              std::string_view text) {
        return font.size * 0.6 * static_cast<double>(text.size());
    };
};

// One block of a sub-band header row: a label over a thin bar, both centred in
// the block's width and in its own colour.
struct HeaderBlock {
    std::string label;
    NamedColor color = NamedColor::cyan;
    double width = 0;
};

// Appends a row of header blocks, `spacing` apart, whose whole width is
// centred on `center` and whose blocks are vertically centred on its y. Each
// block is a column (spacing 2) of its label (8 bold) over a bar
// max(width − 4, 10) wide and 2 high at 0.8 opacity.
void appendHeaderRow(ChartScene& scene, const std::vector<HeaderBlock>& blocks, double spacing, ChartPoint center,
                     const ChartMetrics& metrics);

// A label of an axis row, as the space it takes along the axis.
struct AxisLabelExtent {
    double left = 0;
    double right = 0;
    int rank = 1;  // 0: always shown (the selected channel); lower ranks find room first
};

// Which labels of an axis row are drawn: every label of rank 0, then, rank
// by rank and from left to right within a rank, each other one that keeps at
// least `gap` clear of every label already drawn. Labels that would touch are
// left out rather than run together; their ticks stay.
std::vector<bool> axisLabelsShown(std::span<const AxisLabelExtent> labels, double gap = 2);

// One channel of an axis: a tick from the baseline down, and its number at
// the label row, on a highlight pill when `pill` is set.
struct AxisChannel {
    double x = 0;
    int channel = 0;
    bool longTick = false;
    int labelRank = 1;  // see AxisLabelExtent
    ChartPaint tickColor;
    double tickWidth = 1;
    ChartFont font;
    ChartPaint labelColor;
    std::optional<ChartRect> pill;  // centre and size filled in by the axis
};

// The selected channel of a wide band's axis: a long tick and the number
// (12 bold monospaced) on a pill 24 × 16, all in the band's colour.
AxisChannel selectedAxisChannel(int channel, double x, NamedColor color);

// Marks the selected channel on an axis ordered by x: its entry replaces the
// listed channel's, or goes in between the listed channels around its x.
void placeSelectedChannel(std::vector<AxisChannel>& axis, AxisChannel selected);

// Appends an axis row in the order given (left to right): every tick, and the
// labels that axisLabelsShown keeps apart.
void appendChannelAxis(ChartScene& scene, const std::vector<AxisChannel>& channels, double baseline, double labelRow,
                       const ChartMetrics& metrics);

// The space a label takes on the chart.
struct LabelBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Centres for labels of one height stacked along y, none overlapping another:
// each wants to sit at desired[i]. The labels keep the order of their wishes
// (ties in the order given) and move as little as they can, all within
// [low, high]. When not all fit, `keepFirst` (the selected label) and then
// the first ones in the order given are kept and the rest left out (nullopt).
std::vector<std::optional<double>> stackLabels(std::span<const double> desired, double height, double low,
                                               double high, std::optional<std::size_t> keepFirst = std::nullopt);

}  // namespace orvanescope
