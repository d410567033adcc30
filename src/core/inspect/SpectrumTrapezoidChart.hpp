#pragma once
// The spectrum chart of the two lower bands: 2.4 GHz in the left 35 % of the
// plot, 5 GHz in the rest, one translucent trapezoid per access point centred
// on its channel and as high as its signal. Everything is a function of the
// pane's size and the records; the view recomputes it whenever either changes.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
    double channelSlot5 = 0;
    double headerWidth5 = 0;  // W5

    double y(double dBm) const;
};

SpectrumTrapezoidLayout spectrumTrapezoidLayout(double w, double h);

// The place of a channel on an axis that lists `channels` in ascending order:
// its list position when listed, else linearly by channel number between the
// two listed channels around it, and the first or last position beyond the
// ends of the list.
double channelListPosition(std::span<const int> channels, int channel);

// Axis positions. A 2.4 GHz channel is clamped to 1 … 14; a 5 GHz channel is
// placed by its (fractional) list position.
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
    double peak = 0;  // y of the signal
    double leftFoot = 0;
    double leftShoulder = 0;
    double rightShoulder = 0;
    double rightFoot = 0;
    ChartPoint label;
    double labelMaxWidth = 0;
    std::optional<SlotBar> slotBar;  // 5 and 6 GHz, 40 MHz and wider

    // Left foot, left shoulder, right shoulder, right foot.
    std::vector<ChartPoint> outline(double baseline) const;
};

// Where the shapes of a band whose width counts (5 and 6 GHz) go: centres
// spread by list position from `firstCenter` over `centerSpan`, half-widths
// from `slot` and the channel width, feet and shoulders kept 1 and 3 inside
// the band's edges, labels 25 inside them. A shape is `slot` × its width
// factor wide: 1 for 20 MHz, 2 for 40, 3.8 for 80, and twice and four times
// the 80 MHz factor for 160 and 320 MHz.
struct WideBandFrame {
    double firstCenter = 0;
    double centerSpan = 0;
    double lastPosition = 1;  // the channel list's length − 1
    double slot = 0;
    double left = 0;
    double right = 0;
    double labelMaxWidth = 40;
    double topMargin = 0;
    double baseline = 0;
};

// The 2.4 GHz shape ignores the channel width.
TrapezoidGeometry trapezoid24(const SpectrumTrapezoidLayout& layout, int channel, int signal);
TrapezoidGeometry wideBandTrapezoid(const WideBandFrame& frame, double position, ChannelWidth width, double peak);
WideBandFrame wideBandFrame5(const SpectrumTrapezoidLayout& layout);
TrapezoidGeometry trapezoid5(const SpectrumTrapezoidLayout& layout, int channel, ChannelWidth width, int signal);

// An access point as the chart draws it and as a click finds it.
struct SpectrumAccessPointShape {
    std::string bssid;
    std::string displayName;
    Color color;
    bool isSelected = false;
    TrapezoidGeometry geometry;
};

// An access point's shape with its name, colour and emphasis: emphasis
// follows `selectedAPId` alone, so without one nothing is emphasised.
SpectrumAccessPointShape accessPointShape(const WiFiAccessPoint& ap, const std::optional<std::string>& selectedAPId,
                                          TrapezoidGeometry geometry);

// The shapes of the access points in either lower band, in list order (later
// ones on top).
std::vector<SpectrumAccessPointShape> rfTrapezoids(const SpectrumTrapezoidLayout& layout,
                                                   const std::vector<WiFiAccessPoint>& accessPoints,
                                                   const std::optional<std::string>& selectedAPId);

// The topmost shape under a point: its filled trapezoid, its outline or its
// slot bar. None when the point meets no shape.
std::optional<std::size_t> spectrumHitTest(const std::vector<SpectrumAccessPointShape>& shapes, double baseline,
                                           ChartPoint point);

// One access point, back to front: slot bar, dashed centre line, fill,
// outline, and the name label when it has room.
void appendAccessPointShape(ChartScene& scene, const SpectrumAccessPointShape& shape, double baseline,
                            bool withLabel = true);

// Which shapes' name labels are drawn: a label that would overlap another is
// left out, the selected access point's first kept, then the topmost (later
// in the list) before those under it. A label is as wide as its name, at
// most its maximum width, and a line of 9 semibold high.
std::vector<bool> nameLabelsWithRoom(const std::vector<SpectrumAccessPointShape>& shapes, const ChartMetrics& metrics);

// Appends the access points over the rest of a chart, in list order.
void appendAccessPointShapes(ChartScene& scene, const std::vector<SpectrumAccessPointShape>& shapes, double baseline,
                             const ChartMetrics& metrics);

// The dBm grid of both spectrum charts: a dashed line per level across the
// plot and the level at either end.
void yAxisGrid(ChartScene& scene, double plotWidth, double plotHeight, double leftMargin, double rightMargin,
               double topMargin);

// The layers that depend on the pane's size alone: background, band headers,
// dBm grid, split line and watermarks.
ChartScene spectrumTrapezoidFrame(const SpectrumTrapezoidLayout& layout, const ChartMetrics& metrics = {});
// What goes over the frame: both channel axes and the access points.
ChartScene spectrumTrapezoidContent(const SpectrumTrapezoidLayout& layout,
                                    const std::vector<SpectrumAccessPointShape>& shapes,
                                    std::optional<int> selectedChannel5, const ChartMetrics& metrics = {});

// The whole chart, back to front (the frame, then the content). `selectedChannel5` is the channel of the
// window's selected access point (its fallback included) when that is in the
// 5 GHz band: it is highlighted on the 5 GHz axis, at its place between the
// listed channels when it is not listed itself.
ChartScene spectrumTrapezoidScene(const SpectrumTrapezoidLayout& layout,
                                  const std::vector<SpectrumAccessPointShape>& shapes,
                                  std::optional<int> selectedChannel5, const ChartMetrics& metrics = {});

}  // namespace orvanescope
