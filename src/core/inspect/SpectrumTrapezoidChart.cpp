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
constexpr ChartFont kNameFont{9, FontWeight::semibold, false};

ChartText number(int value, ChartPoint center, ChartFont font, ChartPaint color) {
    return ChartText{formatInt(value), center, font, color, std::nullopt};
}

double widthFactor(ChannelWidth width) {
    constexpr double kEighty = 3.8;
    switch (width) {
        case ChannelWidth::twenty: break;
        case ChannelWidth::forty: return 2.0;
        case ChannelWidth::eighty: return kEighty;
        case ChannelWidth::oneSixty: return 2 * kEighty;
        case ChannelWidth::threeTwenty: return 4 * kEighty;
    }
    return 1.0;
}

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

void bandWatermarks(ChartScene& scene, const SpectrumTrapezoidLayout& layout) {
    const ChartFont font{14, FontWeight::bold, false};
    scene.emplace_back(ChartText{"2.4 GHz", {34 + (layout.splitX - 34) / 2, 44}, font, Tint{NamedColor::orange, 0.38}, {}});
    scene.emplace_back(ChartText{
        "5 GHz", {layout.splitX + ((layout.w - 34) - layout.splitX) / 2, 44}, font, Tint{NamedColor::cyan, 0.38}, {}});
}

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
        const int c = *selectedChannel5;
        placeSelectedChannel(axis5, selectedAxisChannel(c, channel5AxisX(layout, channel5Position(c)), NamedColor::cyan));
    }
    appendChannelAxis(scene, axis5, layout.baseline, layout.labelRow, metrics);
}

Color withOpacity(Color color, double opacity) {
    color.opacity *= opacity;
    return color;
}

bool insidePolygon(const std::vector<ChartPoint>& points, ChartPoint p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const ChartPoint& a = points[i];
        const ChartPoint& b = points[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double distanceToSegment(ChartPoint p, ChartPoint a, ChartPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

double SpectrumTrapezoidLayout::y(double dBm) const { return signalScaleY(dBm, topMargin, plotHeight); }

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
    l.channelSlot5 = l.trapezoidSpan5 / static_cast<double>(kSpectrumChannels5.size());
    l.headerWidth5 = (w - 34) - (l.splitX + 10);
    return l;
}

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

double channel24X(const SpectrumTrapezoidLayout& layout, int channel) {
    const int c = std::clamp(channel, 1, 14);
    return 44 + layout.channelSpan24 * (c - 1) / 13.0;
}

double channel5AxisX(const SpectrumTrapezoidLayout& layout, double position) {
    return (layout.splitX + 20) + layout.axisSpan5 * position / kLastPosition5;
}

double channel5Position(int channel) { return channelListPosition(kSpectrumChannels5, channel); }

NamedColor spectrumDbmLabelColor(int dBm) {
    if (dBm >= -50) return NamedColor::green;
    if (dBm >= -60) return NamedColor::yellow;
    return NamedColor::red;
}

std::vector<ChartPoint> TrapezoidGeometry::outline(double baseline) const {
    return {{leftFoot, baseline}, {leftShoulder, peak}, {rightShoulder, peak}, {rightFoot, baseline}};
}

TrapezoidGeometry trapezoid24(const SpectrumTrapezoidLayout& layout, int channel, int signal) {
    TrapezoidGeometry g;
    g.centerX = channel24X(layout, channel);
    g.peak = layout.y(signal);
    const double hw = 2 * layout.channelSpan24 / 13;
    const double s = 0.7 * hw;
    g.leftFoot = std::max(g.centerX - hw, 35.0);
    g.leftShoulder = std::max(g.centerX - s, 37.0);
    g.rightShoulder = std::min(g.centerX + s, layout.splitX - 3);
    g.rightFoot = std::min(g.centerX + hw, layout.splitX - 1);
    g.label = {std::min(std::max(g.centerX, 59.0), layout.splitX - 25),
               std::max(g.peak - 10, layout.topMargin + kLabelTopClamp)};
    g.labelMaxWidth = std::max((layout.splitX - 34) * 0.45, 40.0);
    return g;
}

TrapezoidGeometry wideBandTrapezoid(const WideBandFrame& frame, double position, ChannelWidth width, double peak) {
    TrapezoidGeometry g;
    const double slot = frame.slot;
    g.centerX = frame.firstCenter + frame.centerSpan * position / frame.lastPosition;
    g.peak = peak;
    const double hw = std::max(slot * widthFactor(width) * 0.5, slot * 0.5);
    const double s = 0.85 * hw;
    g.leftFoot = std::max(g.centerX - hw, frame.left + 1);
    g.leftShoulder = std::max(g.centerX - s, frame.left + 3);
    g.rightShoulder = std::min(g.centerX + s, frame.right - 3);
    g.rightFoot = std::min(g.centerX + hw, frame.right - 1);
    g.label = {std::min(std::max(g.centerX, frame.left + 25), frame.right - 25),
               std::max(g.peak - 10, frame.topMargin + kLabelTopClamp)};
    g.labelMaxWidth = frame.labelMaxWidth;
    if (width != ChannelWidth::twenty) {
        const double bw = 0.8 * slot;
        const double bx =
            std::max(frame.left + bw / 2 + 2, std::min(g.centerX, frame.right - bw / 2 - 2));
        const double height = frame.baseline - g.peak;
        g.slotBar = SlotBar{{bx, g.peak + height / 2}, bw, height};
    }
    return g;
}

WideBandFrame wideBandFrame5(const SpectrumTrapezoidLayout& layout) {
    // The band runs from the split line to the pane's right margin.
    return {layout.splitX + 24,
            layout.trapezoidSpan5,
            kLastPosition5,
            layout.channelSlot5,
            layout.splitX,
            layout.w - 34,
            std::max(layout.trapezoidSpan5 * 0.35, 40.0),
            layout.topMargin,
            layout.baseline};
}

TrapezoidGeometry trapezoid5(const SpectrumTrapezoidLayout& layout, int channel, ChannelWidth width, int signal) {
    return wideBandTrapezoid(wideBandFrame5(layout), channel5Position(channel), width, layout.y(signal));
}

SpectrumAccessPointShape accessPointShape(const WiFiAccessPoint& ap, const std::optional<std::string>& selectedAPId,
                                          TrapezoidGeometry geometry) {
    return {ap.bssid, ap.displaySSID(), Color::fromHex(ap.colorHex),
            selectedAPId.has_value() && *selectedAPId == ap.bssid, geometry};
}

std::vector<SpectrumAccessPointShape> rfTrapezoids(const SpectrumTrapezoidLayout& layout,
                                                   const std::vector<WiFiAccessPoint>& accessPoints,
                                                   const std::optional<std::string>& selectedAPId) {
    std::vector<SpectrumAccessPointShape> shapes;
    shapes.reserve(accessPoints.size());
    const WideBandFrame frame5 = wideBandFrame5(layout);
    for (const WiFiAccessPoint& ap : accessPoints) {
        if (ap.band == WiFiBand::twoPointFour) {
            shapes.push_back(accessPointShape(ap, selectedAPId, trapezoid24(layout, ap.channel, ap.signal)));
        } else if (ap.band == WiFiBand::five) {
            shapes.push_back(accessPointShape(
                ap, selectedAPId, wideBandTrapezoid(frame5, channel5Position(ap.channel), ap.width, layout.y(ap.signal))));
        }
    }
    return shapes;
}

void appendAccessPointShape(ChartScene& scene, const SpectrumAccessPointShape& shape, double baseline,
                            bool withLabel) {
    const TrapezoidGeometry& g = shape.geometry;
    // A bar below the baseline (a signal under −90 dBm) would be drawn upside down; it is left out.
    if (g.slotBar && g.slotBar->height > 0) {
        scene.emplace_back(ChartRect{g.slotBar->center, g.slotBar->width, g.slotBar->height,
                                     withOpacity(shape.color, 0.18)});
    }
    scene.emplace_back(
        ChartLine{{g.centerX, g.peak}, {g.centerX, baseline}, withOpacity(shape.color, 0.4), 1, ChartDash{3, 3}});
    scene.emplace_back(ChartPolygon{g.outline(baseline), withOpacity(shape.color, shape.isSelected ? 0.35 : 0.12),
                                    shape.color, shape.isSelected ? 2.5 : 1.2});
    if (withLabel) {
        scene.emplace_back(ChartText{shape.displayName, g.label, kNameFont, shape.color, g.labelMaxWidth, true});
    }
}

std::vector<bool> nameLabelsWithRoom(const std::vector<SpectrumAccessPointShape>& shapes, const ChartMetrics& metrics) {
    const double height = metrics.lineHeight(kNameFont);
    std::vector<LabelBox> boxes;
    boxes.reserve(shapes.size());
    std::vector<std::size_t> order;
    order.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const TrapezoidGeometry& g = shapes[i].geometry;
        const double width = std::min(metrics.textWidth(kNameFont, shapes[i].displayName), g.labelMaxWidth);
        boxes.push_back({g.label.x - width / 2, g.label.y - height / 2, g.label.x + width / 2, g.label.y + height / 2});
        if (shapes[i].isSelected) order.push_back(i);
    }
    for (std::size_t i = shapes.size(); i-- > 0;) {
        if (!shapes[i].isSelected) order.push_back(i);
    }
    return labelsWithRoom(boxes, order);
}

void appendAccessPointShapes(ChartScene& scene, const std::vector<SpectrumAccessPointShape>& shapes, double baseline,
                             const ChartMetrics& metrics) {
    const std::vector<bool> labelled = nameLabelsWithRoom(shapes, metrics);
    for (std::size_t i = 0; i < shapes.size(); ++i) appendAccessPointShape(scene, shapes[i], baseline, labelled[i]);
}

std::optional<std::size_t> spectrumHitTest(const std::vector<SpectrumAccessPointShape>& shapes, double baseline,
                                           ChartPoint point) {
    for (std::size_t i = shapes.size(); i-- > 0;) {
        const SpectrumAccessPointShape& shape = shapes[i];
        const TrapezoidGeometry& g = shape.geometry;
        const std::vector<ChartPoint> outline = g.outline(baseline);
        if (insidePolygon(outline, point)) return i;
        // The stroke counts as the shape, so a flat trapezoid (−90 dBm) can still be clicked.
        const double reach = (shape.isSelected ? 2.5 : 1.2) / 2 + 1;
        for (std::size_t k = 0, j = outline.size() - 1; k < outline.size(); j = k++) {
            if (distanceToSegment(point, outline[j], outline[k]) <= reach) return i;
        }
        if (g.slotBar && g.slotBar->height > 0 && std::abs(point.x - g.slotBar->center.x) <= g.slotBar->width / 2 &&
            std::abs(point.y - g.slotBar->center.y) <= g.slotBar->height / 2) {
            return i;
        }
    }
    return std::nullopt;
}

void yAxisGrid(ChartScene& scene, double plotWidth, double plotHeight, double leftMargin, double rightMargin,
               double topMargin) {
    const ChartFont font{9, FontWeight::medium, true};
    for (const int level : kSpectrumDbmLevels) {
        const double y = signalScaleY(level, topMargin, plotHeight);
        scene.emplace_back(
            ChartLine{{leftMargin, y}, {leftMargin + plotWidth, y}, Tint{NamedColor::white, 0.12}, 0.5, ChartDash{2, 3}});
        const Tint color{spectrumDbmLabelColor(level)};
        scene.emplace_back(number(level, {leftMargin / 2, y}, font, color));
        scene.emplace_back(number(level, {leftMargin + plotWidth + rightMargin / 2, y}, font, color));
    }
}

ChartScene spectrumTrapezoidFrame(const SpectrumTrapezoidLayout& layout, const ChartMetrics& metrics) {
    ChartScene scene;
    scene.reserve(80);
    scene.emplace_back(ChartRect{{layout.w / 2, layout.h / 2}, layout.w, layout.h, Tint{NamedColor::black, 0.85}});
    bandHeaders(scene, layout, metrics);
    yAxisGrid(scene, layout.plotWidth, layout.plotHeight, layout.leftMargin, layout.rightMargin, layout.topMargin);
    scene.emplace_back(ChartLine{{layout.splitX, layout.topMargin}, {layout.splitX, layout.baseline},
                                 Tint{NamedColor::cyan, 0.4}, 1, ChartDash{4, 4}});
    bandWatermarks(scene, layout);
    return scene;
}

ChartScene spectrumTrapezoidContent(const SpectrumTrapezoidLayout& layout,
                                    const std::vector<SpectrumAccessPointShape>& shapes,
                                    std::optional<int> selectedChannel5, const ChartMetrics& metrics) {
    ChartScene scene;
    scene.reserve(100 + shapes.size() * 4);
    xAxisChannels(scene, layout, selectedChannel5, metrics);
    appendAccessPointShapes(scene, shapes, layout.baseline, metrics);
    return scene;
}

ChartScene spectrumTrapezoidScene(const SpectrumTrapezoidLayout& layout,
                                  const std::vector<SpectrumAccessPointShape>& shapes,
                                  std::optional<int> selectedChannel5, const ChartMetrics& metrics) {
    ChartScene scene = spectrumTrapezoidFrame(layout, metrics);
    ChartScene content = spectrumTrapezoidContent(layout, shapes, selectedChannel5, metrics);
    scene.insert(scene.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    return scene;
}

}  // namespace orvanescope
