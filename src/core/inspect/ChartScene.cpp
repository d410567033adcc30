#include "core/inspect/ChartScene.hpp"

namespace orvanescope {

void appendHeaderRow(ChartScene& scene, const std::vector<HeaderBlock>& blocks, double spacing, ChartPoint center,
                     const ChartMetrics& metrics) {
    constexpr double kColumnSpacing = 2;
    constexpr double kBarHeight = 2;
    const ChartFont labelFont{8, FontWeight::bold, false};

    double rowWidth = blocks.empty() ? 0 : spacing * static_cast<double>(blocks.size() - 1);
    for (const HeaderBlock& block : blocks) rowWidth += block.width;

    const double labelHeight = metrics.lineHeight(labelFont);
    const double top = center.y - (labelHeight + kColumnSpacing + kBarHeight) / 2;
    double left = center.x - rowWidth / 2;
    for (const HeaderBlock& block : blocks) {
        const double x = left + block.width / 2;
        scene.emplace_back(ChartText{block.label, {x, top + labelHeight / 2}, labelFont, Tint{block.color}, block.width});
        scene.emplace_back(ChartRect{{x, top + labelHeight + kColumnSpacing + kBarHeight / 2},
                                     block.width - 4 > 10 ? block.width - 4 : 10,
                                     kBarHeight,
                                     Tint{block.color, 0.8}});
        left += block.width + spacing;
    }
}

}  // namespace orvanescope
