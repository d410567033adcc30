/*
 * Turns 6 GHz access points into a chart scene. spectrum6GHzLayout fixes margins and plot size,
 * and the other functions take their coordinates from that one layout, so shapes, axis and grid
 * line up. spectrum6Shapes yields the trapezoids with their names still unplaced; a name is drawn
 * once placeNameLabels, fed with this file's nameScale, has given it a box, so that step belongs
 * between making the shapes and building the content. The scene is a back-to-front list: the frame
 * comes first, and the content with axis, shapes and level labels goes over it.
 */
#include "core/inspect/Spectrum6GHzChart.hpp"

#include <algorithm>
#include <iterator>

#include "core/base/NumberText.hpp"
#include "core/inspect/ChannelBlock.hpp"
#include "core/inspect/SignalScale.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"

namespace orvanescope {

double Spectrum6GHzLayout::y(double dBm) const { return signalScaleY(dBm, topMargin, plotHeight); }

// The floors of 100 and 80 keep later divisions and scales positive, at the price of a plot that
// overruns a pane narrower than 168 or lower than 132. A pane of 668 × 212 gives a plot of 600 ×
// 160, a baseline at 186 and channel labels at 199.
Spectrum6GHzLayout spectrum6GHzLayout(double w, double h) {
    Spectrum6GHzLayout l;
    l.w = w;
    l.h = h;
    l.plotWidth = std::max(w - (l.leftMargin + l.rightMargin), 100.0);
    l.plotHeight = std::max(h - (l.topMargin + l.bottomMargin), 80.0);
    l.baseline = l.topMargin + l.plotHeight;
    l.labelRow = l.baseline + 13;
    l.plotCenterX = l.leftMargin + l.plotWidth / 2;
    return l;
}

namespace {
// 29, the list position of channel 229: position 0 falls on the plot's left edge and 29 on its
// right edge.
constexpr double kLastPosition6 = static_cast<double>(kSpectrumChannels6.size() - 1);
}  // namespace

double channel6X(const Spectrum6GHzLayout& layout, double position) {
    return layout.leftMargin + layout.plotWidth * position / kLastPosition6;
}

// The clamp is needed because channelAxisPosition runs on past both ends of the list. Channel 9,
// unlisted between 5 and 13, gets 1 + 4/8 = 1.5; channel 233 gets 28 + 12/8 = 29.5, measured by
// the last step from 221 to 229.
double channel6Position(int channel) {
    // 233, the band's last channel, lies half a step past 229, the axis's last.
    return channelAxisPosition(kSpectrumChannels6, std::clamp(channel, kSpectrumChannels6.front(), 233));
}

// The plot's edges bound the names, while the reach set at the end bounds the shapes and may be
// wider. setBandReach has to come last, since it maps channels through the fields filled here.
BandFrame bandFrame6(const Spectrum6GHzLayout& layout) {
    BandFrame frame{kSpectrumPlaces6,
                    layout.leftMargin,
                    layout.plotWidth,
                    layout.leftMargin,
                    layout.leftMargin + layout.plotWidth,
                    0.85,
                    std::max(layout.plotWidth * 0.35, 40.0),
                    layout.topMargin,
                    layout.baseline,
                    true};
    // Channels 1 and 229 stand on the plot's edges, so the blocks of 1, 229 and
    // 233 reach past them into the margins.
    setBandReach(frame, primaryChannelBlock(1).low, primaryChannelBlock(233).high, kSpectrumPaneEdgeGap,
                 layout.w - kSpectrumPaneEdgeGap);
    return frame;
}

// The channel goes in unclamped, both for the block and as the primary that places the slot bar.
TrapezoidGeometry trapezoid6(const Spectrum6GHzLayout& layout, int channel, ChannelWidth width, int signal,
                             std::optional<int> announcedCenter) {
    return bandTrapezoid(bandFrame6(layout), channelBlock(WiFiBand::six, channel, width, announcedCenter), channel,
                         layout.y(signal));
}

// List order is kept because it is also the stacking order for drawing and for spectrumHitTest.
std::vector<SpectrumAccessPointShape> spectrum6Shapes(const Spectrum6GHzLayout& layout,
                                                      const std::vector<WiFiAccessPoint>& accessPoints,
                                                      const std::optional<std::string>& selectedAPId) {
    std::vector<SpectrumAccessPointShape> shapes;
    for (const WiFiAccessPoint& ap : accessPoints) {
        if (ap.band != WiFiBand::six) continue;
        shapes.push_back(accessPointShape(
            ap, selectedAPId, trapezoid6(layout, ap.channel, ap.width, ap.signal, ap.announcedCenterChannel)));
    }
    return shapes;
}

// Points per dB for the 80 dB scale: a plot 160 high gives 2. The layout's floor keeps it at 1 or
// more.
NameScale nameScale(const Spectrum6GHzLayout& layout) { return {layout.topMargin, layout.plotHeight / 80}; }

// 229 is 14 × 16 + 5, so it counts; 13 leaves 13 and does not. This marks 15 of the axis's 30
// channels.
bool isPreferredScanningChannel(int channel) { return channel % 16 == 5; }

// An empty list also gives true.
bool showsSpectrum6EmptyState(const std::vector<WiFiAccessPoint>& filteredAccessPoints) {
    return std::none_of(filteredAccessPoints.begin(), filteredAccessPoints.end(),
                        [](const WiFiAccessPoint& ap) { return ap.band == WiFiBand::six; });
}

// The nearly opaque background has to be first, or it would cover what follows. The header shares
// add up to 1, so the blocks fill the plot's width before gaps are considered. The title lies
// inside the plot, faint enough to be drawn over by the shapes.
ChartScene spectrum6GHzFrame(const Spectrum6GHzLayout& layout, const ChartMetrics& metrics) {
    ChartScene scene;
    scene.reserve(60);
    scene.emplace_back(ChartRect{{layout.w / 2, layout.h / 2}, layout.w, layout.h, Tint{NamedColor::black, 0.85}});

    const double pw = layout.plotWidth;
    appendHeaderRow(scene,
                    {{"UNII-5", NamedColor::purple, 0.40 * pw},
                     {"UNII-6", NamedColor::pink, 0.15 * pw},
                     {"UNII-7", NamedColor::orange, 0.30 * pw},
                     {"UNII-8", NamedColor::red, 0.15 * pw}},
                    8, {layout.plotCenterX, 12}, metrics);

    yAxisGrid(scene, layout.plotWidth, layout.plotHeight, layout.leftMargin, layout.topMargin);

    scene.emplace_back(ChartText{kSpectrum6Title, {layout.plotCenterX, 46}, {14, FontWeight::bold, false},
                                 Tint{NamedColor::purple, 0.38}, {}});
    return scene;
}

ChartScene spectrum6GHzContent(const Spectrum6GHzLayout& layout, const std::vector<SpectrumAccessPointShape>& shapes,
                               std::optional<int> selectedChannel6, bool showsEmptyState, const ChartMetrics& metrics) {
    ChartScene scene;
    scene.reserve(80 + shapes.size() * 4);
    std::vector<AxisChannel> axis;
    // One place more than the list, for a selected channel that falls between the listed ones.
    axis.reserve(kSpectrumChannels6.size() + 1);
    for (std::size_t i = 0; i < kSpectrumChannels6.size(); ++i) {
        const int c = kSpectrumChannels6[i];
        const bool preferred = isPreferredScanningChannel(c);
        axis.push_back({channel6X(layout, static_cast<double>(i)), c, preferred, preferred ? 1 : 2,
                        preferred ? Tint{NamedColor::red} : Tint{NamedColor::secondary, 0.4}, preferred ? 1.5 : 1,
                        {10.5, preferred ? FontWeight::bold : FontWeight::medium, true},
                        preferred ? Tint{NamedColor::red} : Tint{NamedColor::secondary, 0.9}, std::nullopt});
    }
    // The selected channel in the band's own colour, like the 5 GHz axis's.
    if (selectedChannel6) {
        // Channel 233 lies plotWidth / 58 past the plot's right edge, which is 34 from the pane's
        // edge. With a plot wider than 1218 points that would come closer than 13 points to the
        // edge, and the limit holds it back.
        const int c = *selectedChannel6;
        // Its pill stays on the pane.
        const double x = std::min(channel6X(layout, channel6Position(c)), layout.w - 13);
        placeSelectedChannel(axis, selectedAxisChannel(c, x, NamedColor::purple));
    }
    appendChannelAxis(scene, axis, layout.baseline, layout.labelRow, metrics);

    appendAccessPointShapes(scene, shapes, layout.baseline);
    // After the shapes, because those may reach into the margins where the level labels stand.
    appendLevelLabels(scene, layout.plotWidth, layout.plotHeight, layout.leftMargin, layout.rightMargin,
                      layout.topMargin, metrics);

    if (showsEmptyState) {
        constexpr double kSpacing = 6;
        constexpr double kSymbolSize = 26;
        const ChartFont caption{10, FontWeight::regular, false};
        const double symbolHeight = metrics.symbolHeight(kSymbolSize);
        const double textHeight = metrics.lineHeight(caption);
        // Symbol, gap and text are centred as one stack on the plot's middle. With heights 26 and
        // 12 and the middle at 106, the stack is 44 high and starts at 84, the symbol is centred
        // at 97 and the text at 122.
        const double top = (layout.topMargin + layout.plotHeight / 2) - (symbolHeight + kSpacing + textHeight) / 2;
        scene.emplace_back(ChartSymbol{kSpectrum6EmptySymbol, {layout.plotCenterX, top + symbolHeight / 2}, kSymbolSize,
                                       Tint{NamedColor::secondary}});
        scene.emplace_back(ChartText{kSpectrum6EmptyText,
                                     {layout.plotCenterX, top + symbolHeight + kSpacing + textHeight / 2},
                                     caption,
                                     Tint{NamedColor::secondary},
                                     {}});
    }
    return scene;
}

// The frame does not depend on the access points, so a caller can keep it and rebuild the content
// alone; this joins the two for one that wants a single list.
ChartScene spectrum6GHzScene(const Spectrum6GHzLayout& layout, const std::vector<SpectrumAccessPointShape>& shapes,
                             std::optional<int> selectedChannel6, bool showsEmptyState, const ChartMetrics& metrics) {
    ChartScene scene = spectrum6GHzFrame(layout, metrics);
    ChartScene content = spectrum6GHzContent(layout, shapes, selectedChannel6, showsEmptyState, metrics);
    scene.insert(scene.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    return scene;
}

}  // namespace orvanescope
