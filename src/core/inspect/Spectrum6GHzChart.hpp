#pragma once
// The 6 GHz spectrum chart: the UNII-5 to UNII-8 header, the spectrum
// charts' dBm grid, a title, a channel axis of 30 channels with the preferred
// scanning channels in red, and one trapezoid per 6 GHz access point over its
// channel block, as in the 5 GHz band; a message while the filtered list holds none.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/inspect/ChartScene.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"
#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

// 1, 5, then every second 20 MHz channel from 13 to 229 (channel 9 is not listed).
inline constexpr std::array<int, 30> kSpectrumChannels6 = [] {
    std::array<int, 30> channels{1, 5};
    for (std::size_t i = 2; i < channels.size(); ++i) channels[i] = 13 + 8 * static_cast<int>(i - 2);
    return channels;
}();

inline constexpr std::array<double, 30> kSpectrumPlaces6 = channelPlaces(kSpectrumChannels6);

inline constexpr const char* kSpectrum6Title = "6 GHz (Wi-Fi 6E / 7)";
inline constexpr const char* kSpectrum6EmptyText = "No 6 GHz Wi-Fi 6E / Wi-Fi 7 Networks in Range";
inline constexpr const char* kSpectrum6EmptySymbol = "antenna.radiowaves.left.and.right";

// Laid out from the left margin and the plot width alone.
struct Spectrum6GHzLayout {
    double w = 0;
    double h = 0;
    double leftMargin = 34;
    double rightMargin = 34;
    double topMargin = 26;
    double bottomMargin = 26;
    double plotWidth = 0;
    double plotHeight = 0;
    double baseline = 0;
    double labelRow = 0;
    double plotCenterX = 0;

    double y(double dBm) const;
};

Spectrum6GHzLayout spectrum6GHzLayout(double w, double h);

// x of a (fractional) list position; channel6Position places an unlisted
// channel between its listed neighbours, and 233 past 229.
double channel6X(const Spectrum6GHzLayout& layout, double position);
double channel6Position(int channel);
// The preferred scanning channels: 5, 21, 37 … 229 (channel number mod 16 is 5).
bool isPreferredScanningChannel(int channel);

// True when no access point of the list is in the 6 GHz band.
bool showsSpectrum6EmptyState(const std::vector<WiFiAccessPoint>& filteredAccessPoints);

// The band spans the plot, mapped like the axis.
BandFrame bandFrame6(const Spectrum6GHzLayout& layout);
TrapezoidGeometry trapezoid6(const Spectrum6GHzLayout& layout, int channel, ChannelWidth width, int signal,
                             std::optional<int> announcedCenter = std::nullopt);

NameScale nameScale(const Spectrum6GHzLayout& layout);

// The shapes of the 6 GHz access points, in list order (later ones on top),
// their names not yet placed.
std::vector<SpectrumAccessPointShape> spectrum6Shapes(const Spectrum6GHzLayout& layout,
                                                      const std::vector<WiFiAccessPoint>& accessPoints,
                                                      const std::optional<std::string>& selectedAPId);

// The layers that depend on the pane's size alone: background, header, dBm
// grid and title.
ChartScene spectrum6GHzFrame(const Spectrum6GHzLayout& layout, const ChartMetrics& metrics = {});
// What goes over the frame: the channel axis, the access points and the
// empty-state message.
ChartScene spectrum6GHzContent(const Spectrum6GHzLayout& layout, const std::vector<SpectrumAccessPointShape>& shapes,
                               std::optional<int> selectedChannel6, bool showsEmptyState,
                               const ChartMetrics& metrics = {});

// The whole chart, back to front (the frame, then the content). `selectedChannel6` is the channel of the
// window's selected access point when that is in the 6 GHz band, highlighted
// on the axis (between the listed channels when it is not listed).
ChartScene spectrum6GHzScene(const Spectrum6GHzLayout& layout, const std::vector<SpectrumAccessPointShape>& shapes,
                             std::optional<int> selectedChannel6, bool showsEmptyState,
                             const ChartMetrics& metrics = {});

}  // namespace orvanescope
