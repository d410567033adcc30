#pragma once
// The spectrum chart of the two lower bands: 2.4 GHz in the left 35 % of the
// plot, 5 GHz in the rest, one translucent trapezoid per access point over
// its channel block and as high as its signal. Everything is a function of the
// pane's size and the records; the view recomputes it whenever either changes.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/inspect/ChannelBlock.hpp"
#include "core/inspect/ChartScene.hpp"
#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

inline constexpr std::array<int, 9> kSpectrumDbmLevels{-10, -20, -30, -40, -50, -60, -70, -80, -90};
inline constexpr std::array<int, 14> kSpectrumChannels24{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// Every 20 MHz channel up to 64, only every second one from 100.
inline constexpr std::array<int, 18> kSpectrumChannels5{36,  40,  44,  48,  52,  56,  60,  64,  100,
                                                        108, 116, 124, 132, 140, 149, 157, 165, 173};

// The pane's geometry, in points from its top left corner. The 5 GHz side is
// laid out from the pane's right edge rather than from the plot's.
struct SpectrumTrapezoidLayout {
    double w = 0;
    double h = 0;
    double leftMargin = 34;
    double rightMargin = 34;
    double topMargin = 24;     // the −10 dBm line
    double bottomMargin = 28;  // room for the channel axis
    double plotWidth = 0;
    double plotHeight = 0;
    double splitX = 0;
    double baseline = 0;  // the −90 dBm line
    double labelRow = 0;
    double channelSpan24 = 0;
    double axisSpan5 = 0;
    double trapezoidSpan5 = 0;  // G
    double headerWidth5 = 0;  // W5

    double y(double dBm) const;
};

SpectrumTrapezoidLayout spectrumTrapezoidLayout(double w, double h);

// The place of a channel on an axis that lists `channels` in ascending order:
// its list position when listed, else linearly by channel number between the
// two listed channels around it, and the first or last position beyond the
// ends of the list.
double channelListPosition(std::span<const int> channels, int channel);
// The same for any point of the spectrum (a block's edge, on the scale of
// ChannelBlock): linear between the listed places around it, and beyond the
// ends of the list by the first or last step, so frequency maps to x linearly
// in MHz between neighbouring listed channels.
double channelAxisPosition(std::span<const int> channels, double channel);
double channelAxisPosition(std::span<const double> places, double channel);

// The listed channels' places on that scale: their numbers, but 2.4 GHz 14 at
// its MHz, 12 above 13 where the other steps are 5.
template <std::size_t N>
constexpr std::array<double, N> channelPlaces(const std::array<int, N>& channels) {
    std::array<double, N> places{};
    for (std::size_t i = 0; i < N; ++i) places[i] = channels[i];
    return places;
}
inline constexpr std::array<double, 14> kSpectrumPlaces24 = [] {
    std::array<double, 14> places = channelPlaces(kSpectrumChannels24);
    places.back() = kChannel14Place;
    return places;
}();
inline constexpr std::array<double, 18> kSpectrumPlaces5 = channelPlaces(kSpectrumChannels5);

// Axis positions. A 2.4 GHz channel is clamped to 1 … 14; a 5 GHz channel is
// placed by its (fractional) list position, 177 past 173, the list's last.
double channel24X(const SpectrumTrapezoidLayout& layout, int channel);
double channel5AxisX(const SpectrumTrapezoidLayout& layout, double position);
double channel5Position(int channel);

// The spectrum charts' colour of a dBm label: green from −50, yellow from −60, red below.
NamedColor spectrumDbmLabelColor(int dBm);

struct SlotBar {
    ChartPoint center;
    double width = 0;
    double height = 0;
};

// One access point's shape, x positions after the clamps at the band edges.
struct TrapezoidGeometry {
    double centerX = 0;
    double peak = 0;  // y of the signal, never below the baseline
    double leftFoot = 0;
    double leftShoulder = 0;
    double rightShoulder = 0;
    double rightFoot = 0;
    ChartPoint label;  // where the name would like its centre
    double labelMaxWidth = 0;
    double labelLeft = 0;   // the name's whole width stays between these
    double labelRight = 0;
    std::optional<SlotBar> slotBar;  // 5 and 6 GHz, 40 MHz and wider: the primary channel

    // Left foot, left shoulder, right shoulder, right foot.
    std::vector<ChartPoint> outline(double baseline) const;
    // A signal at or below the chart's lowest level: the shape lies on the baseline.
    bool isFlat(double baseline) const { return peak >= baseline; }
};

// One band of a chart: how its axis maps channel numbers to x, its edges
// (names stay 1 inside them), the shoulders' share of the half-width, and
// where the shapes stand. Feet and shoulders stay 1 and 3 inside the reach
// (see setBandReach).
struct BandFrame {
    std::span<const double> places;  // the axis's listed channels' places, ascending
    double firstX = 0;              // x of the first listed channel
    double spanX = 0;               // from the first listed channel to the last
    double left = 0;
    double right = 0;
    double shoulderShare = 0.85;
    double labelMaxWidth = 40;
    double topMargin = 0;
    double baseline = 0;
    bool slotBars = true;  // whether a wide network marks its primary channel
    double reachLeft = left;
    double reachRight = right;

    double x(double channel) const;
};

// How far short of the pane's edges the shapes stop: a shape that touches
// the picture's edge would have to be drawn by the paint engine rather than
// blended by the chart, many times slower when hundreds share channel 1.
inline constexpr double kSpectrumPaneEdgeGap = 4;

// Sets how far past its edges a band's shapes may reach. The one rule at
// every band end of both charts: a shape is drawn whole at its MHz, past the
// plot's edge into the chart's margin where there is one (the outer ends:
// 2.4 GHz 1, 5 GHz 177, 6 GHz 1 and 233), almost to the pane's edge; the
// split line between 2.4 and 5 GHz is a break of the scale with no margin,
// and the shapes on either side stop at it. The level labels in the margins
// are drawn over the shapes, each on the chart's background
// (appendLevelLabels), so they stay whole and readable.
// `lowest` and `highest`: the outermost block edges of the band; `leftLimit`
// and `rightLimit`: kSpectrumPaneEdgeGap inside the pane's edges, or the
// band's own edge at the split.
void setBandReach(BandFrame& frame, double lowest, double highest, double leftLimit, double rightLimit);

BandFrame bandFrame24(const SpectrumTrapezoidLayout& layout);
BandFrame bandFrame5(const SpectrumTrapezoidLayout& layout);

// A network's shape over its channel block: feet on the block's edges,
// shoulders the frame's share of the way out from the block's centre, which
// holds the centre line and the name; the peak at its signal's level, and on
// the baseline below the chart's lowest level. A wide network in a band with
// slot bars marks its primary channel with a bar 0.8 of that channel wide.
TrapezoidGeometry bandTrapezoid(const BandFrame& frame, ChannelBlock block, int primaryChannel, double peak);

// `announcedCenter`: what the network's operation elements announce (see channelBlock).
TrapezoidGeometry trapezoid24(const SpectrumTrapezoidLayout& layout, int channel, ChannelWidth width, int signal,
                              std::optional<int> announcedCenter = std::nullopt);
TrapezoidGeometry trapezoid5(const SpectrumTrapezoidLayout& layout, int channel, ChannelWidth width, int signal);

// An access point as the chart draws it and as a click finds it.
struct SpectrumAccessPointShape {
    std::string bssid;
    std::string displayName;
    Color color;
    bool isSelected = false;
    TrapezoidGeometry geometry;
    std::optional<LabelBox> nameBox;  // where its name is drawn, when it has room (placeNameLabels)
};

// An access point's shape with its name, colour and emphasis: emphasis
// follows `selectedAPId` alone, so without one nothing is emphasised.
SpectrumAccessPointShape accessPointShape(const WiFiAccessPoint& ap, const std::optional<std::string>& selectedAPId,
                                          TrapezoidGeometry geometry);

// The shapes of the access points in either lower band, in list order (later
// ones on top), their names not yet placed.
std::vector<SpectrumAccessPointShape> rfTrapezoids(const SpectrumTrapezoidLayout& layout,
                                                   const std::vector<WiFiAccessPoint>& accessPoints,
                                                   const std::optional<std::string>& selectedAPId);

// How a chart's signal levels map to y, for holding names at a level: the
// y of its top level (−10 dBm) and the points one dB takes.
struct NameScale {
    double top = 0;
    double pointsPerDb = 1;
};
NameScale nameScale(const SpectrumTrapezoidLayout& layout);

// What one placement of the names leaves for the next, by BSSID: the names it
// drew, each with the level it is held at and its rank among them. Levels are
// in dB, so the memory holds across a change of the pane's size.
struct NameLabelMemory {
    struct Name {
        double heldDepth = 0;  // dB below the top level where the name stands as if over its peak
        std::size_t rank = 0;  // the order in which the names were placed
    };
    std::unordered_map<std::string, Name> names;
};

// Decides which names are drawn and where, from scan to scan: given what the
// last placement left, it keeps names steady while the signals jitter and
// drift. A name is as wide as its text, at most its maximum width, and a line
// of 9 semibold high; it is moved along x until all of it is within its band,
// and stands 10 above its peak. A name drawn last time keeps its level while
// its peak moves less than a few dB (it follows at once a peak that rises or
// falls further). Names that would overlap give way: the selected access
// point's first, then those drawn last time in their last order (which a
// change of the signals never flips) for as long as they fit, then the others,
// topmost (later in the list) first. A name not drawn last time needs clear
// room to appear, a few dB above and below, so a name that gave way stays
// away until its neighbour has really moved, and once drawn it stays until
// its neighbours meet it. Returns what the next placement needs.
NameLabelMemory placeNameLabels(std::vector<SpectrumAccessPointShape>& shapes, const ChartMetrics& metrics,
                                NameScale scale, const NameLabelMemory& before = {});

// The BSSIDs of the shapes whose names are drawn.
std::unordered_set<std::string> labelledAccessPoints(const std::vector<SpectrumAccessPointShape>& shapes);

// The access point under a point: a drawn name first (a name is its
// network's button even where a later shape lies over it), else the topmost
// shape whose fill, outline or slot bar is there. None when the point meets
// no shape.
std::optional<std::size_t> spectrumHitTest(const std::vector<SpectrumAccessPointShape>& shapes, double baseline,
                                           ChartPoint point);

// One access point, back to front: slot bar, dashed centre line, fill,
// outline (a flat shape: one line between its feet), and its name when placed.
void appendAccessPointShape(ChartScene& scene, const SpectrumAccessPointShape& shape, double baseline);

// Appends the access points over the rest of a chart, in list order.
void appendAccessPointShapes(ChartScene& scene, const std::vector<SpectrumAccessPointShape>& shapes, double baseline);

// The dBm grid of both spectrum charts: a dashed line per level across the
// plot (in the frame, under everything else).
void yAxisGrid(ChartScene& scene, double plotWidth, double plotHeight, double leftMargin, double topMargin);
// The level of each grid line at either end, in the margins' middle, drawn
// last: each on a plate of whole points that puts the chart's background
// back (ChartRect::replaces) over whatever shape reaches there.
void appendLevelLabels(ChartScene& scene, double plotWidth, double plotHeight, double leftMargin,
                       double rightMargin, double topMargin, const ChartMetrics& metrics);

// The layers that depend on the pane's size alone: background, band headers,
// dBm grid, split line and watermarks.
ChartScene spectrumTrapezoidFrame(const SpectrumTrapezoidLayout& layout, const ChartMetrics& metrics = {});
// What goes over the frame: both channel axes and the access points.
ChartScene spectrumTrapezoidContent(const SpectrumTrapezoidLayout& layout,
                                    const std::vector<SpectrumAccessPointShape>& shapes,
                                    std::optional<int> selectedChannel5, const ChartMetrics& metrics = {});

// The whole chart, back to front (the frame, then the content), the shapes' names as placed. `selectedChannel5` is the channel of the
// window's selected access point (its fallback included) when that is in the
// 5 GHz band: it is highlighted on the 5 GHz axis, at its place between the
// listed channels when it is not listed itself.
ChartScene spectrumTrapezoidScene(const SpectrumTrapezoidLayout& layout,
                                  const std::vector<SpectrumAccessPointShape>& shapes,
                                  std::optional<int> selectedChannel5, const ChartMetrics& metrics = {});

}  // namespace orvanescope
