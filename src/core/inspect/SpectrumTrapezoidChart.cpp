/*
 * Draws the 2.4 and 5 GHz bands side by side and holds the trapezoid, name and hit-test code that
 * the 6 GHz chart shares. A layout gives a BandFrame per band, bandTrapezoid turns a channel block
 * and a signal height into a shape, and the shapes stay in list order, which is their stacking
 * order. placeNameLabels must then run on them, since drawing and hit testing read the name boxes
 * it sets. It returns a memory to be passed to the next call, so names keep still while signals
 * waver. Scenes are lists drawn back to front.
 */
#include "core/inspect/SpectrumTrapezoidChart.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/base/NumberText.hpp"
#include "core/inspect/SignalScale.hpp"

namespace orvanescope {

namespace {

constexpr double kLastPosition5 = static_cast<double>(kSpectrumChannels5.size() - 1);
constexpr double kLabelTopClamp = 6;  // below topMargin, so a label never climbs into the header
// Measured in placeNameLabels and drawn in appendAccessPointShape: both must use the same font, or
// the boxes tested for overlap would not match the text.
constexpr ChartFont kNameFont{9, FontWeight::semibold, false};
constexpr ChartFont kLevelFont{9, FontWeight::medium, true};
// The background of both charts, over the whole pane.
const Tint kChartBackground{NamedColor::black, 0.85};
constexpr double kNameAbovePeak = 10;
// The clearance a name not drawn last time needs before it appears: points
// beside the others, and dB above and below them.
constexpr double kNewLabelClearance = 3;
constexpr double kNewLabelClearanceDb = 4;
// A name drawn last time keeps its level while its peak falls by up to
// kHoldAboveDb (the name then stands that much higher over it) or rises by up
// to kHoldBelowDb, and no more than kHoldBelowMaxPoints (the name then comes
// that much closer to its shape's roof); past that it follows the peak.
constexpr double kHoldAboveDb = 3;
constexpr double kHoldBelowDb = 1;
constexpr double kHoldBelowMaxPoints = 3;

// Held between the bounds; the upper wins where they cross (a pane too small for the band).
double within(double value, double low, double high) { return std::min(std::max(value, low), high); }

// The text has no width limit, so a number is not cut.
ChartText number(int value, ChartPoint center, ChartFont font, ChartPaint color) {
    return ChartText{formatInt(value), center, font, color, std::nullopt};
}

// The orange bar runs from 34 to splitX − 10 and the UNII row starts at splitX + 10, which leaves
// 20 points free around the split line. With splitX at 244 the bar is 200 wide and centred at 134.
// The five UNII shares add up to 1.
void bandHeaders(ChartScene& scene, const SpectrumTrapezoidLayout& layout, const ChartMetrics& metrics) {
    const double ismWidth = layout.splitX - 44;
    const double ismX = 34 + ismWidth / 2;
    scene.emplace_back(ChartRect{{ismX, 16}, ismWidth, 2, Tint{NamedColor::orange}});
    scene.emplace_back(ChartText{"ISM", {ismX, 9}, {9, FontWeight::bold, false}, Tint{NamedColor::orange}, {}});

    const double w5 = layout.headerWidth5;
    const std::vector<HeaderBlock> blocks{
        {"UNII-1", NamedColor::cyan, 0.16 * w5},  {"UNII-2A", NamedColor::cyan, 0.16 * w5},
        {"UNII-2C", NamedColor::cyan, 0.36 * w5}, {"UNII-3", NamedColor::cyan, 0.16 * w5},
        {"UNII-4", NamedColor::cyan, 0.16 * w5},
    };
    appendHeaderRow(scene, blocks, 4, {(layout.splitX + 10) + w5 / 2, 12}, metrics);
}

// Each name is centred over its band's part of the plot: with splitX at 244 and a pane 668 wide,
// at 139 and 439.
void bandWatermarks(ChartScene& scene, const SpectrumTrapezoidLayout& layout) {
    const ChartFont font{14, FontWeight::bold, false};
    scene.emplace_back(ChartText{"2.4 GHz", {34 + (layout.splitX - 34) / 2, 44}, font, Tint{NamedColor::orange, 0.38}, {}});
    scene.emplace_back(ChartText{
        "5 GHz", {layout.splitX + ((layout.w - 34) - layout.splitX) / 2, 44}, font, Tint{NamedColor::cyan, 0.38}, {}});
}

// The bands go to appendChannelAxis as two separate axes on the same baseline and label row. A
// selected channel is marked on the 5 GHz axis alone; 1, 6 and 11 have their pills whatever is
// selected.
void xAxisChannels(ChartScene& scene, const SpectrumTrapezoidLayout& layout, std::optional<int> selectedChannel5,
                   const ChartMetrics& metrics) {
    std::vector<AxisChannel> axis24;
    axis24.reserve(kSpectrumChannels24.size());
    for (const int n : kSpectrumChannels24) {
        const bool highlighted = n == 1 || n == 6 || n == 11;
        if (highlighted) {
            axis24.push_back({channel24X(layout, n), n, true, 0, Tint{NamedColor::orange}, 1.5,
                              {12, FontWeight::bold, true}, Tint{NamedColor::orange},
                              ChartRect{{}, 20, 16, Tint{NamedColor::orange, 0.25}, 3}});
        } else {
            axis24.push_back({channel24X(layout, n), n, false, 1, Tint{NamedColor::secondary, 0.4}, 1,
                              {11, FontWeight::medium, true}, Tint{NamedColor::secondary, 0.85}, std::nullopt});
        }
    }
    appendChannelAxis(scene, axis24, layout.baseline, layout.labelRow, metrics);

    std::vector<AxisChannel> axis5;
    // The spare place is for a selected channel that is not in the list.
    axis5.reserve(kSpectrumChannels5.size() + 1);
    for (std::size_t i = 0; i < kSpectrumChannels5.size(); ++i) {
        const int c = kSpectrumChannels5[i];
        const bool unii2c = c >= 100 && c <= 144;
        axis5.push_back({channel5AxisX(layout, static_cast<double>(i)), c, false, 1,
                         unii2c ? Tint{NamedColor::indigo, 0.8} : Tint{NamedColor::cyan, 0.5}, 1,
                         {11.5, FontWeight::semibold, true},
                         unii2c ? Tint{NamedColor::indigo, 0.9} : Tint{NamedColor::cyan, 0.95}, std::nullopt});
    }
    if (selectedChannel5) {
        // The band's end, 177, lies past the axis, so on a wide pane its pill could pass the edge
        // without the limit of w − 13.
        const int c = *selectedChannel5;
        // Its pill stays on the pane.
        const double x = std::min(channel5AxisX(layout, channel5Position(c)), layout.w - 13);
        placeSelectedChannel(axis5, selectedAxisChannel(c, x, NamedColor::cyan));
    }
    appendChannelAxis(scene, axis5, layout.baseline, layout.labelRow, metrics);
}

Color withOpacity(Color color, double opacity) {
    color.opacity *= opacity;
    return color;
}

// Counts the edges that a ray from p to the right crosses; an odd count is inside. An edge
// qualifies when its ends lie on different sides of p.y, which skips horizontal edges, so the
// division cannot be by zero, and counts a shared corner once. A flat outline has no such edge and
// contains nothing. With no points the wrapped start value of j is never used.
bool insidePolygon(const std::vector<ChartPoint>& points, ChartPoint p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const ChartPoint& a = points[i];
        const ChartPoint& b = points[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// t is the foot of the perpendicular as a share of the segment, clamped so that past an end the
// distance is to that end. From (0, 0) to (10, 0), the point (13, 4) has t = 1.3, held at 1, and
// distance 5. A segment of no length is treated as a point, which avoids 0 / 0.
double distanceToSegment(ChartPoint p, ChartPoint a, ChartPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

double SpectrumTrapezoidLayout::y(double dBm) const { return signalScaleY(dBm, topMargin, plotHeight); }

// The floors let the plot overrun a very small pane. The 2.4 GHz side takes 35% of the plot; its
// axis runs from 44 to splitX − 10, the 5 GHz axis from splitX + 20 to w − 44. With splitX at 244
// and w at 668 the spans are 190 and 360. The vertical split has to be known before the spans are
// taken from it.
SpectrumTrapezoidLayout spectrumTrapezoidLayout(double w, double h) {
    SpectrumTrapezoidLayout l;
    l.w = w;
    l.h = h;
    l.plotWidth = std::max(w - (l.leftMargin + l.rightMargin), 100.0);
    l.plotHeight = std::max(h - (l.topMargin + l.bottomMargin), 80.0);
    l.splitX = l.leftMargin + 0.35 * l.plotWidth;
    l.baseline = l.topMargin + l.plotHeight;
    l.labelRow = l.baseline + 13;
    l.channelSpan24 = l.splitX - 54;
    l.axisSpan5 = (w - 44) - (l.splitX + 20);
    l.trapezoidSpan5 = (w - 44) - (l.splitX + 24);
    l.headerWidth5 = (w - 34) - (l.splitX + 10);
    return l;
}

// Needs an ascending list. A channel between two listed ones is placed in proportion: in {1, 5,
// 13}, 9 gives 1 + 4/8 = 1.5. Past the ends the result stays at the first or last position, unlike
// channelAxisPosition, which runs on.
double channelListPosition(std::span<const int> channels, int channel) {
    if (channels.empty()) return 0;
    const auto above = std::lower_bound(channels.begin(), channels.end(), channel);
    if (above == channels.begin()) return 0;
    if (above == channels.end()) return static_cast<double>(channels.size() - 1);
    const auto index = static_cast<double>(above - channels.begin());
    if (*above == channel) return index;
    const int below = *(above - 1);
    return index - 1 + static_cast<double>(channel - below) / static_cast<double>(*above - below);
}

namespace {

// The fractional list position, carried on past both ends. The list must ascend without repeats,
// or high − low could be zero; with fewer than two entries there is no step to measure by and the
// result is 0.
template <typename Place>
double axisPosition(std::span<const Place> channels, double channel) {
    if (channels.size() < 2) return 0;
    const auto above = std::lower_bound(channels.begin(), channels.end(), channel,
                                        [](Place listed, double c) { return static_cast<double>(listed) < c; });
    // Beyond the ends, and on the first or last step, the step at that end.
    std::size_t upper = static_cast<std::size_t>(above - channels.begin());
    // Keeps a pair of neighbours to measure with. For a list ending in 221, 229 at index 29,
    // channel 233 finds no upper neighbour; the clamp gives 29, and the result is 28 + 12/8 =
    // 29.5.
    upper = std::clamp<std::size_t>(upper, 1, channels.size() - 1);
    const auto low = static_cast<double>(channels[upper - 1]);
    const auto high = static_cast<double>(channels[upper]);
    return static_cast<double>(upper - 1) + (channel - low) / (high - low);
}

}  // namespace

double channelAxisPosition(std::span<const int> channels, double channel) { return axisPosition(channels, channel); }
double channelAxisPosition(std::span<const double> places, double channel) { return axisPosition(places, channel); }

// Channels stand at even steps, 13 of them from 1 to 14; a number outside is drawn at the nearer
// end. With a span of 195, channel 6 is at 44 + 75 = 119.
double channel24X(const SpectrumTrapezoidLayout& layout, int channel) {
    const int c = std::clamp(channel, 1, 14);
    return 44 + layout.channelSpan24 * (c - 1) / 13.0;
}

// Spaced by list position, not by channel number, so a jump in the numbers takes no more room than
// an ordinary step.
double channel5AxisX(const SpectrumTrapezoidLayout& layout, double position) {
    return (layout.splitX + 20) + layout.axisSpan5 * position / kLastPosition5;
}

// Without the clamp a number outside the band would be carried on past the axis, off its side of
// the pane.
double channel5Position(int channel) {
    // 177, the band's last channel, lies half a step past 173, the axis's last.
    return channelAxisPosition(kSpectrumChannels5, std::clamp(channel, kSpectrumChannels5.front(), 177));
}

// The yellow range ends at −60, sooner than on the signal timeline: −65 is red here and yellow
// there.
NamedColor spectrumDbmLabelColor(int dBm) {
    if (dBm >= -50) return NamedColor::green;
    if (dBm >= -60) return NamedColor::yellow;
    return NamedColor::red;
}

// The corners go round in order, and the closing edge from the last to the first is the foot line
// on the baseline. insidePolygon and the edge loop in spectrumHitTest rely on that order.
std::vector<ChartPoint> TrapezoidGeometry::outline(double baseline) const {
    return {{leftFoot, baseline}, {leftShoulder, peak}, {rightShoulder, peak}, {rightFoot, baseline}};
}

// Maps by the places the axis uses and does not clamp, so a block's edge may fall outside left and
// right; bandTrapezoid holds it to the reach. With a single place the divisor is 1 and the result
// is firstX.
double BandFrame::x(double channel) const {
    const double last = places.size() > 1 ? static_cast<double>(places.size() - 1) : 1;
    return firstX + spanX * channelAxisPosition(places, channel) / last;
}

// Call this once the frame's other fields are set, as it uses x, left and right. The reach can
// widen the band but not narrow it, and taking min and max with the frame's own edges keeps the
// clamp bounds in order. With left at 34, the lowest edge at 28 and a limit of 4, the reach starts
// at 25. The 3 points match the inset of the shoulders in bandTrapezoid.
void setBandReach(BandFrame& frame, double lowest, double highest, double leftLimit, double rightLimit) {
    frame.reachLeft = std::clamp(frame.x(lowest) - 3, std::min(leftLimit, frame.left), frame.left);
    frame.reachRight = std::clamp(frame.x(highest) + 3, frame.right, std::max(rightLimit, frame.right));
}

// The right limit equals the frame's own right edge, so the reach can grow on the left alone. The
// last field turns slot bars off for this band.
BandFrame bandFrame24(const SpectrumTrapezoidLayout& layout) {
    // From the left margin to the split line; the axis runs from 44 to splitX − 10.
    BandFrame frame{kSpectrumPlaces24,
                    44,
                    layout.channelSpan24,
                    layout.leftMargin,
                    layout.splitX,
                    0.7,
                    std::max((layout.splitX - 34) * 0.45, 40.0),
                    layout.topMargin,
                    layout.baseline,
                    false};
    // Channel 1's block reaches into the left margin; 14's stops at the split line.
    setBandReach(frame, primaryChannelBlock(1).low, kChannel14Place + 2, kSpectrumPaneEdgeGap, frame.right);
    return frame;
}

// The reverse of the 2.4 GHz frame: the left limit is the split line and the reach grows to the
// right. Since feet are held a point inside the reach, the outlines of the two bands stay on their
// own sides of the line.
BandFrame bandFrame5(const SpectrumTrapezoidLayout& layout) {
    // From the split line to the pane's right margin, mapped like the axis.
    BandFrame frame{kSpectrumPlaces5,
                    layout.splitX + 20,
                    layout.axisSpan5,
                    layout.splitX,
                    layout.w - 34,
                    0.85,
                    std::max(layout.trapezoidSpan5 * 0.35, 40.0),
                    layout.topMargin,
                    layout.baseline,
                    true};
    // The band's last channel, 177, lies past 173, the axis's last, and reaches
    // into the right margin; 36's lower edge stops at the split line.
    setBandReach(frame, primaryChannelBlock(36).low, primaryChannelBlock(177).high, frame.left,
                 layout.w - kSpectrumPaneEdgeGap);
    return frame;
}

// The feet stand on the block's edges and the shoulders part of the way from its centre to each
// edge. With the share at 0.85, edges at 100 and 180 and the centre at 140, the shoulders are at
// 106 and 174. The sides are worked out separately because the centre channel need not map to the
// middle of the two edges.
TrapezoidGeometry bandTrapezoid(const BandFrame& frame, ChannelBlock block, int primaryChannel, double peak) {
    TrapezoidGeometry g;
    const double lowX = frame.x(block.low);
    const double highX = frame.x(block.high);
    const double centerX = frame.x(block.center());
    const double outer = frame.reachLeft + 1;
    const double inner = frame.reachLeft + 3;
    g.centerX = within(centerX, outer, frame.reachRight - 1);
    // y grows downwards, so this stops a signal weaker than the scale from hanging below the
    // baseline; its shape becomes flat.
    g.peak = std::min(peak, frame.baseline);
    g.leftFoot = within(lowX, outer, frame.reachRight - 1);
    // Held 2 points further in than the feet, so a shape cut off at the band's end still has a
    // slope.
    g.leftShoulder = within(centerX - frame.shoulderShare * (centerX - lowX), inner, frame.reachRight - 3);
    g.rightShoulder = within(centerX + frame.shoulderShare * (highX - centerX), inner, frame.reachRight - 3);
    g.rightFoot = within(highX, outer, frame.reachRight - 1);
    // A strong signal would push the name into the header. With topMargin at 26 and the peak at
    // 30, the name is centred at 32 instead of 20, over its own roof.
    g.label = {g.centerX, std::max(g.peak - kNameAbovePeak, frame.topMargin + kLabelTopClamp)};
    g.labelMaxWidth = frame.labelMaxWidth;
    // Names are bound by the band, not by the wider reach, so they stay out of the margins even
    // where their shape enters them.
    g.labelLeft = frame.left + 1;
    g.labelRight = frame.right - 1;
    const ChannelBlock primary = primaryChannelBlock(primaryChannel);
    // The bar shows where the primary channel sits in a wider block; for a block no wider than the
    // primary's own it would tell nothing.
    if (frame.slotBars && block.high - block.low > primary.high - primary.low) {
        const double bw = 0.8 * (frame.x(primary.high) - frame.x(primary.low));
        // Four fifths of the primary's width, kept 2 points inside the reach. If the reach is too
        // narrow for that, the left bound wins.
        const double bx = std::max(frame.reachLeft + bw / 2 + 2,
                                   std::min(frame.x(primaryChannel), frame.reachRight - bw / 2 - 2));
        const double height = frame.baseline - g.peak;
        if (height > 0) g.slotBar = SlotBar{{bx, g.peak + height / 2}, bw, height};
    }
    return g;
}

// The block is found from the channel as reported; the clamp affects the primary channel alone.
TrapezoidGeometry trapezoid24(const SpectrumTrapezoidLayout& layout, int channel, ChannelWidth width, int signal,
                              std::optional<int> announcedCenter) {
    return bandTrapezoid(bandFrame24(layout), channelBlock(WiFiBand::twoPointFour, channel, width, announcedCenter),
                         std::clamp(channel, 1, 14), layout.y(signal));
}

// Here the block follows from channel and width, with no announced centre passed on.
TrapezoidGeometry trapezoid5(const SpectrumTrapezoidLayout& layout, int channel, ChannelWidth width, int signal) {
    return bandTrapezoid(bandFrame5(layout), channelBlock(WiFiBand::five, channel, width), channel, layout.y(signal));
}

// The name box starts empty, so a shape is drawn without its name until placeNameLabels gives it
// one.
SpectrumAccessPointShape accessPointShape(const WiFiAccessPoint& ap, const std::optional<std::string>& selectedAPId,
                                          TrapezoidGeometry geometry) {
    return {ap.bssid, ap.displaySSID(), Color::fromHex(ap.colorHex),
            selectedAPId.has_value() && *selectedAPId == ap.bssid, geometry, std::nullopt};
}

// Both bands share one list, so that names are kept apart and clicks resolved across the whole
// pane. Access points of another band are left out.
std::vector<SpectrumAccessPointShape> rfTrapezoids(const SpectrumTrapezoidLayout& layout,
                                                   const std::vector<WiFiAccessPoint>& accessPoints,
                                                   const std::optional<std::string>& selectedAPId) {
    std::vector<SpectrumAccessPointShape> shapes;
    shapes.reserve(accessPoints.size());
    for (const WiFiAccessPoint& ap : accessPoints) {
        if (ap.band == WiFiBand::twoPointFour) {
            shapes.push_back(accessPointShape(
                ap, selectedAPId,
                trapezoid24(layout, ap.channel, ap.width, ap.signal, ap.announcedCenterChannel)));
        } else if (ap.band == WiFiBand::five) {
            shapes.push_back(accessPointShape(ap, selectedAPId, trapezoid5(layout, ap.channel, ap.width, ap.signal)));
        }
    }
    return shapes;
}

// From back to front: slot bar, dashed centre line, outline, name. Since a shape is finished
// before the next begins, a later shape's fill lies over an earlier name.
void appendAccessPointShape(ChartScene& scene, const SpectrumAccessPointShape& shape, double baseline) {
    const TrapezoidGeometry& g = shape.geometry;
    const double strokeWidth = shape.isSelected ? 2.5 : 1.2;
    if (g.slotBar && g.slotBar->height > 0) {
        scene.emplace_back(ChartRect{g.slotBar->center, g.slotBar->width, g.slotBar->height,
                                     withOpacity(shape.color, 0.18)});
    }
    if (g.isFlat(baseline)) {
        // A closed outline would turn back on itself at the feet, and its miter joins reach far past them.
        scene.emplace_back(ChartLine{{g.leftFoot, baseline}, {g.rightFoot, baseline}, shape.color, strokeWidth, {}});
    } else {
        scene.emplace_back(
            ChartLine{{g.centerX, g.peak}, {g.centerX, baseline}, withOpacity(shape.color, 0.4), 1, ChartDash{3, 3}});
        scene.emplace_back(ChartPolygon{g.outline(baseline), withOpacity(shape.color, shape.isSelected ? 0.35 : 0.12),
                                        shape.color, strokeWidth});
    }
    if (shape.nameBox) {
        const LabelBox& box = *shape.nameBox;
        scene.emplace_back(ChartText{shape.displayName,
                                     {(box.left + box.right) / 2, (box.top + box.bottom) / 2},
                                     kNameFont,
                                     shape.color,
                                     g.labelMaxWidth,
                                     true});
    }
}

NameScale nameScale(const SpectrumTrapezoidLayout& layout) { return {layout.topMargin, layout.plotHeight / 80}; }

// Places names greedily: one that finds its room taken is left out, not moved aside. Levels are
// held as depths, in dB below the top of the scale, so that a remembered level still fits after
// the pane changes height.
NameLabelMemory placeNameLabels(std::vector<SpectrumAccessPointShape>& shapes, const ChartMetrics& metrics,
                                NameScale scale, const NameLabelMemory& before) {
    const double height = metrics.lineHeight(kNameFont);
    const double ppdb = scale.pointsPerDb > 0 ? scale.pointsPerDb : 1;
    // A name sinks below its place by at most a dB and never by more than a
    // few points, so it never sits on its own shape's roof.
    const double holdBelow = std::min(kHoldBelowDb, kHoldBelowMaxPoints / ppdb);
    std::vector<LabelBox> boxes;
    std::vector<double> depths;
    // These point into `before`, which must stay unchanged until the end; the new memory is
    // therefore built separately.
    std::vector<const NameLabelMemory::Name*> kept(shapes.size(), nullptr);
    boxes.reserve(shapes.size());
    depths.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SpectrumAccessPointShape& shape = shapes[i];
        const TrapezoidGeometry& g = shape.geometry;
        const double width = std::min(metrics.textWidth(kNameFont, shape.displayName), g.labelMaxWidth);
        // All of the name inside its band; centred in a band narrower than the name.
        const double x = g.labelRight - g.labelLeft < width
                             ? (g.labelLeft + g.labelRight) / 2
                             : std::clamp(g.label.x, g.labelLeft + width / 2, g.labelRight - width / 2);
        double y = g.label.y;
        double depth = (g.peak - scale.top) / ppdb;
        if (!before.names.empty()) {
            if (const auto found = before.names.find(shape.bssid); found != before.names.end()) {
                kept[i] = &found->second;
                // With the scale's top at 26 and 2 points per dB, a peak at 106 has depth 40. A
                // held depth of 38 is within 37 to 41 and stays, so the name is centred at 92. If
                // the peak falls to 116, depth 45, the range is 42 to 46 and the name moves to
                // depth 42, centred at 100.
                depth = std::clamp(found->second.heldDepth, depth - kHoldAboveDb, depth + holdBelow);
                y = std::max(scale.top + depth * ppdb - kNameAbovePeak, scale.top + kLabelTopClamp);
            }
        }
        boxes.push_back({x - width / 2, y - height / 2, x + width / 2, y + height / 2});
        depths.push_back(depth);
        // Boxes of an earlier run must go, or a name that finds no room now would still be drawn
        // and clickable.
        shape.nameBox.reset();
    }

    // The selected name, then those shown before in their last order, then the rest, topmost first.
    std::vector<std::size_t> order;
    order.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].isSelected) order.push_back(i);
    }
    const std::size_t firstKept = order.size();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!shapes[i].isSelected && kept[i] != nullptr) order.push_back(i);
    }
    // Sorted before the new names are added: those have no kept entry, and the comparison would
    // follow a null pointer. The selected name stays in front, outside the sorted range.
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(firstKept), order.end(),
              [&](std::size_t a, std::size_t b) { return kept[a]->rank < kept[b]->rank; });
    // Backwards, because the end of the list is drawn on top.
    for (std::size_t i = shapes.size(); i-- > 0;) {
        if (!shapes[i].isSelected && kept[i] == nullptr) order.push_back(i);
    }

    // Room for a new name beside one drawn last time or the selected one: a few
    // points beside it, a few dB above and below it. New names beside each
    // other only must not overlap.
    const double newAcross = kNewLabelClearance;
    // At 2 points per dB this is 8 points; on a low plot it does not drop under 3.
    const double newAlong = std::max(kNewLabelClearance, kNewLabelClearanceDb * ppdb);
    struct Placed {
        LabelBox box;
        bool wantsRoom;  // drawn last time, or selected
    };
    NameLabelMemory memory;
    std::vector<Placed> placed;
    for (const std::size_t i : order) {
        // The stricter rule for new names stops flicker: to appear, a name needs spare room, but
        // once drawn it stays as long as nothing placed earlier overlaps it. The comparisons below
        // are strict, so boxes that just touch do not collide.
        const bool isNew = !shapes[i].isSelected && kept[i] == nullptr;
        const LabelBox& box = boxes[i];
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Placed& other) {
            const double across = isNew && other.wantsRoom ? newAcross : 0;
            const double along = isNew && other.wantsRoom ? newAlong : 0;
            return box.left < other.box.right + across && other.box.left < box.right + across &&
                   box.top < other.box.bottom + along && other.box.top < box.bottom + along;
        });
        // A name skipped here is not remembered, so it counts as new next time.
        if (!clear) continue;
        shapes[i].nameBox = box;
        // Stores the depth the name was drawn at, not that of its peak, so slow drift adds up
        // until the name has to follow. The rank is the count before this name is added, which
        // gives the order for the next call.
        memory.names.insert_or_assign(shapes[i].bssid, NameLabelMemory::Name{depths[i], placed.size()});
        placed.push_back({box, !isNew});
    }
    return memory;
}

// Empty until placeNameLabels has run on the shapes.
std::unordered_set<std::string> labelledAccessPoints(const std::vector<SpectrumAccessPointShape>& shapes) {
    std::unordered_set<std::string> labelled;
    for (const SpectrumAccessPointShape& shape : shapes) {
        if (shape.nameBox) labelled.insert(shape.bssid);
    }
    return labelled;
}

void appendAccessPointShapes(ChartScene& scene, const std::vector<SpectrumAccessPointShape>& shapes, double baseline) {
    for (const SpectrumAccessPointShape& shape : shapes) appendAccessPointShape(scene, shape, baseline);
}

// Names are tried for all shapes before any outline, since a name may lie over another shape and
// should select its own. Both passes run from the end, so the topmost match wins; nullopt means
// empty ground.
std::optional<std::size_t> spectrumHitTest(const std::vector<SpectrumAccessPointShape>& shapes, double baseline,
                                           ChartPoint point) {
    for (std::size_t i = shapes.size(); i-- > 0;) {
        if (const auto& box = shapes[i].nameBox;
            box && point.x >= box->left && point.x <= box->right && point.y >= box->top && point.y <= box->bottom) {
            return i;
        }
    }
    for (std::size_t i = shapes.size(); i-- > 0;) {
        const SpectrumAccessPointShape& shape = shapes[i];
        const TrapezoidGeometry& g = shape.geometry;
        const std::vector<ChartPoint> outline = g.outline(baseline);
        if (insidePolygon(outline, point)) return i;
        // The stroke counts as the shape, so a flat trapezoid can still be clicked.
        const double reach = (shape.isSelected ? 2.5 : 1.2) / 2 + 1;
        for (std::size_t k = 0, j = outline.size() - 1; k < outline.size(); j = k++) {
            if (distanceToSegment(point, outline[j], outline[k]) <= reach) return i;
        }
        // Tested apart from the outline, because the bar's upper corner can jut out past the slope
        // when the primary channel is at the block's end.
        if (g.slotBar && std::abs(point.x - g.slotBar->center.x) <= g.slotBar->width / 2 &&
            std::abs(point.y - g.slotBar->center.y) <= g.slotBar->height / 2) {
            return i;
        }
    }
    return std::nullopt;
}

// Uses the same signalScaleY as the peaks, so a shape whose signal equals a level touches that
// line.
void yAxisGrid(ChartScene& scene, double plotWidth, double plotHeight, double leftMargin, double topMargin) {
    for (const int level : kSpectrumDbmLevels) {
        const double y = signalScaleY(level, topMargin, plotHeight);
        scene.emplace_back(
            ChartLine{{leftMargin, y}, {leftMargin + plotWidth, y}, Tint{NamedColor::white, 0.12}, 0.5, ChartDash{2, 3}});
    }
}

// Must follow the shapes: the plates wipe out whatever reached into the margins, so the numbers
// stay readable. Each level is written twice, in the middle of the left and the right margin.
void appendLevelLabels(ChartScene& scene, double plotWidth, double plotHeight, double leftMargin,
                       double rightMargin, double topMargin, const ChartMetrics& metrics) {
    const double height = metrics.lineHeight(kLevelFont);
    for (const int level : kSpectrumDbmLevels) {
        const double y = signalScaleY(level, topMargin, plotHeight);
        const ChartText text = number(level, {}, kLevelFont, Tint{spectrumDbmLabelColor(level)});
        const double width = metrics.textWidth(kLevelFont, text.text);
        for (const double x : {leftMargin / 2, leftMargin + plotWidth + rightMargin / 2}) {
            // Whole points, so the plate's edges replace whole pixels.
            const double left = std::floor(x - width / 2 - 2);
            // For a number 18 wide centred at 17, the plate runs from 6 to 28, with 2 points to
            // spare on each side.
            const double right = std::ceil(x + width / 2 + 2);
            const double top = std::floor(y - height / 2);
            const double bottom = std::ceil(y + height / 2);
            // The plate has the pane's own translucent background and replaces what is there;
            // blended in, it would let the shapes show through.
            scene.emplace_back(ChartRect{{(left + right) / 2, (top + bottom) / 2}, right - left, bottom - top,
                                         kChartBackground, 0, true});
            ChartText placed = text;
            placed.center = {x, y};
            scene.emplace_back(std::move(placed));
        }
    }
}

// The background comes first because it covers the whole pane. Nothing here depends on the access
// points, so the result holds until the layout or the metrics change.
ChartScene spectrumTrapezoidFrame(const SpectrumTrapezoidLayout& layout, const ChartMetrics& metrics) {
    ChartScene scene;
    scene.reserve(80);
    scene.emplace_back(ChartRect{{layout.w / 2, layout.h / 2}, layout.w, layout.h, kChartBackground});
    bandHeaders(scene, layout, metrics);
    yAxisGrid(scene, layout.plotWidth, layout.plotHeight, layout.leftMargin, layout.topMargin);
    scene.emplace_back(ChartLine{{layout.splitX, layout.topMargin}, {layout.splitX, layout.baseline},
                                 Tint{NamedColor::cyan, 0.4}, 1, ChartDash{4, 4}});
    bandWatermarks(scene, layout);
    return scene;
}

// The shapes go over the axis, and the level labels over both. Names appear for those shapes that
// already have a box.
ChartScene spectrumTrapezoidContent(const SpectrumTrapezoidLayout& layout,
                                    const std::vector<SpectrumAccessPointShape>& shapes,
                                    std::optional<int> selectedChannel5, const ChartMetrics& metrics) {
    ChartScene scene;
    scene.reserve(100 + shapes.size() * 4);
    xAxisChannels(scene, layout, selectedChannel5, metrics);
    appendAccessPointShapes(scene, shapes, layout.baseline);
    appendLevelLabels(scene, layout.plotWidth, layout.plotHeight, layout.leftMargin, layout.rightMargin,
                      layout.topMargin, metrics);
    return scene;
}

ChartScene spectrumTrapezoidScene(const SpectrumTrapezoidLayout& layout,
                                  const std::vector<SpectrumAccessPointShape>& shapes,
                                  std::optional<int> selectedChannel5, const ChartMetrics& metrics) {
    ChartScene scene = spectrumTrapezoidFrame(layout, metrics);
    ChartScene content = spectrumTrapezoidContent(layout, shapes, selectedChannel5, metrics);
    // Appending keeps the content in front of the frame; the items are moved, as the content list
    // is not used again.
    scene.insert(scene.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    return scene;
}

}  // namespace orvanescope
