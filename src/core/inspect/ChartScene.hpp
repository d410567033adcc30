#pragma once
// A chart as a flat list of drawing primitives in the widget's coordinates
// (origin top left, y downwards), back to front. The chart widgets only walk
// this list and draw each element, so every position, colour and font of a
// chart is decided, and tested, here.

#include <functional>
#include <optional>
#include <string>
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
// `cornerRadius` is above 0.
struct ChartRect {
    ChartPoint center;
    double width = 0;
    double height = 0;
    ChartPaint fill;
    double cornerRadius = 0;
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

// What the layout needs to know of the fonts: the height of a line of text and
// of a symbol. The views measure real fonts; the nominal figures serve tests.
struct ChartMetrics {
    std::function<double(const ChartFont&)> lineHeight = [](const ChartFont& font) { return font.size * 1.2; };
    std::function<double(double size)> symbolHeight = [](double size) { return size; };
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

}  // namespace orvanescope
