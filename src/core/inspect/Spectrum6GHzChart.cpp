#include "core/inspect/Spectrum6GHzChart.hpp"

#include <algorithm>

#include "core/base/NumberText.hpp"
#include "core/inspect/SignalScale.hpp"
#include "core/inspect/SpectrumTrapezoidChart.hpp"

namespace orvanescope {

double Spectrum6GHzLayout::y(double dBm) const { return signalScaleY(dBm, topMargin, plotHeight); }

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

double channel6X(const Spectrum6GHzLayout& layout, std::size_t position) {
    return layout.leftMargin +
           layout.plotWidth * static_cast<double>(position) / static_cast<double>(kSpectrumChannels6.size() - 1);
}

bool isPreferredScanningChannel(int channel) { return channel % 16 == 5; }

bool showsSpectrum6EmptyState(const std::vector<WiFiAccessPoint>& filteredAccessPoints) {
    return std::none_of(filteredAccessPoints.begin(), filteredAccessPoints.end(),
                        [](const WiFiAccessPoint& ap) { return ap.band == WiFiBand::six; });
}

ChartScene spectrum6GHzScene(const Spectrum6GHzLayout& layout, bool showsEmptyState, const ChartMetrics& metrics) {
    ChartScene scene;
    scene.reserve(140);
    scene.emplace_back(ChartRect{{layout.w / 2, layout.h / 2}, layout.w, layout.h, Tint{NamedColor::black, 0.85}});

    const double pw = layout.plotWidth;
    appendHeaderRow(scene,
                    {{"UNII-5", NamedColor::purple, 0.40 * pw},
                     {"UNII-6", NamedColor::pink, 0.15 * pw},
                     {"UNII-7", NamedColor::orange, 0.30 * pw},
                     {"UNII-8", NamedColor::red, 0.15 * pw}},
                    8, {layout.plotCenterX, 12}, metrics);

    yAxisGrid(scene, layout.plotWidth, layout.plotHeight, layout.leftMargin, layout.rightMargin, layout.topMargin);

    scene.emplace_back(ChartText{kSpectrum6Title, {layout.plotCenterX, 46}, {14, FontWeight::bold, false},
                                 Tint{NamedColor::purple, 0.38}, {}});

    for (std::size_t i = 0; i < kSpectrumChannels6.size(); ++i) {
        const int c = kSpectrumChannels6[i];
        const double x = channel6X(layout, i);
        const bool preferred = isPreferredScanningChannel(c);
        scene.emplace_back(ChartLine{{x, layout.baseline},
                                     {x, layout.baseline + (preferred ? 5 : 3.5)},
                                     preferred ? Tint{NamedColor::red} : Tint{NamedColor::secondary, 0.4},
                                     preferred ? 1.5 : 1,
                                     {}});
        scene.emplace_back(ChartText{formatInt(c),
                                     {x, layout.labelRow},
                                     {10.5, preferred ? FontWeight::bold : FontWeight::medium, true},
                                     preferred ? Tint{NamedColor::red} : Tint{NamedColor::secondary, 0.9},
                                     {}});
    }

    if (showsEmptyState) {
        constexpr double kSpacing = 6;
        constexpr double kSymbolSize = 26;
        const ChartFont caption{10, FontWeight::regular, false};
        const double symbolHeight = metrics.symbolHeight(kSymbolSize);
        const double textHeight = metrics.lineHeight(caption);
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

}  // namespace orvanescope
