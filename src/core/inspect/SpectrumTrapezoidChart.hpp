#pragma once
// The spectrum chart of the two lower bands: 2.4 GHz in the left 35 % of the
// plot, 5 GHz in the rest, one translucent trapezoid per access point centred
// on its channel and as high as its signal. Everything is a function of the
// pane's size and the records, recomputed on every paint.

#include <array>
#include <cstddef>
#include <optional>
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

// Axis positions. A 2.4 GHz channel is clamped to 1 … 14; a 5 GHz channel is
// placed by its list position.
double channel24X(const SpectrumTrapezoidLayout& layout, int channel);
double channel5AxisX(const SpectrumTrapezoidLayout& layout, std::size_t position);
// The first position of `channel` in the 5 GHz list; 1 (channel 40) when absent.
std::size_t channel5Position(int channel);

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
    std::optional<SlotBar> slotBar;  // 5 GHz 40 and 80 MHz only

    // Left foot, left shoulder, right shoulder, right foot.
    std::vector<ChartPoint> outline(double baseline) const;
};

// The 2.4 GHz shape ignores the channel width.
TrapezoidGeometry trapezoid24(const SpectrumTrapezoidLayout& layout, int channel, int signal);
TrapezoidGeometry trapezoid5(const SpectrumTrapezoidLayout& layout, int channel, ChannelWidth width, int signal);

// An access point as the chart draws it and as a click finds it.
struct SpectrumAccessPointShape {
    std::string bssid;
    std::string displayName;
    Color color;
    bool isSelected = false;
    TrapezoidGeometry geometry;
};

// The shapes of the access points in either lower band, in list order (later
// ones on top). Emphasis follows `selectedAPId` alone: without one, nothing is
// emphasised.
std::vector<SpectrumAccessPointShape> rfTrapezoids(const SpectrumTrapezoidLayout& layout,
                                                   const std::vector<WiFiAccessPoint>& accessPoints,
                                                   const std::optional<std::string>& selectedAPId);

// The topmost shape under a point: its filled trapezoid, its outline or its
// slot bar. None when the point meets no shape.
std::optional<std::size_t> spectrumHitTest(const std::vector<SpectrumAccessPointShape>& shapes,
                                           const SpectrumTrapezoidLayout& layout, ChartPoint point);

// The dBm grid of both spectrum charts: a dashed line per level across the
// plot and the level at either end.
void yAxisGrid(ChartScene& scene, double plotWidth, double plotHeight, double leftMargin, double rightMargin,
               double topMargin);

// The whole chart, back to front. `selectedChannel` is the channel of the
// window's selected access point (its fallback included), highlighted on the
// 5 GHz axis whatever its band.
ChartScene spectrumTrapezoidScene(const SpectrumTrapezoidLayout& layout,
                                  const std::vector<SpectrumAccessPointShape>& shapes,
                                  std::optional<int> selectedChannel, const ChartMetrics& metrics = {});

}  // namespace orvanescope
