#pragma once
// The frame of the 6 GHz spectrum chart: the UNII-5 to UNII-8 header, the
// spectrum charts' dBm grid, a title and a channel axis of 30 channels with
// the preferred scanning channels in red. It draws no access points; the
// filtered list only decides whether the empty-state message shows.

#include <array>
#include <cstddef>
#include <vector>

#include "core/inspect/ChartScene.hpp"
#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

// 1, 5, then every second 20 MHz channel from 13 to 229 (channel 9 is not listed).
inline constexpr std::array<int, 30> kSpectrumChannels6 = [] {
    std::array<int, 30> channels{1, 5};
    for (std::size_t i = 2; i < channels.size(); ++i) channels[i] = 13 + 8 * static_cast<int>(i - 2);
    return channels;
}();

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

double channel6X(const Spectrum6GHzLayout& layout, std::size_t position);
// The preferred scanning channels: 5, 21, 37 … 229 (channel number mod 16 is 5).
bool isPreferredScanningChannel(int channel);

// True when no access point of the list is in the 6 GHz band.
bool showsSpectrum6EmptyState(const std::vector<WiFiAccessPoint>& filteredAccessPoints);

ChartScene spectrum6GHzScene(const Spectrum6GHzLayout& layout, bool showsEmptyState, const ChartMetrics& metrics = {});

}  // namespace orvanescope
