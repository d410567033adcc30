/*
 * Builds the header row and channel axis of a chart as shapes appended to a scene, and works out
 * which labels fit. For the axis, a caller can add the selected channel to the list first;
 * appendChannelAxis() then measures all the numbers, lets axisLabelsShown() pick those that have
 * room, and only then emits ticks and labels. stackLabels() stands apart: it spreads labels along
 * one dimension and returns their centres without touching a scene.
 */
#include "core/inspect/ChartScene.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/NumberText.hpp"

namespace orvanescope {

void appendHeaderRow(ChartScene& scene, const std::vector<HeaderBlock>& blocks, double spacing, ChartPoint center,
                     const ChartMetrics& metrics) {
    constexpr double kColumnSpacing = 2;
    constexpr double kBarHeight = 2;
    const ChartFont labelFont{8, FontWeight::bold, false};

    // The empty check keeps size() - 1 from wrapping around. Widths 40 and 60 with spacing 10 make
    // a row of 110; centred on 100 it starts at 45, with block centres at 65 and 125.
    double rowWidth = blocks.empty() ? 0 : spacing * static_cast<double>(blocks.size() - 1);
    for (const HeaderBlock& block : blocks) rowWidth += block.width;

    const double labelHeight = metrics.lineHeight(labelFont);
    const double top = center.y - (labelHeight + kColumnSpacing + kBarHeight) / 2;
    double left = center.x - rowWidth / 2;
    for (const HeaderBlock& block : blocks) {
        const double x = left + block.width / 2;
        scene.emplace_back(ChartText{block.label, {x, top + labelHeight / 2}, labelFont, Tint{block.color}, block.width});
        // The bar is 4 narrower than its block but at least 10 wide: 40 gives 36, 12 gives 10.
        scene.emplace_back(ChartRect{{x, top + labelHeight + kColumnSpacing + kBarHeight / 2},
                                     block.width - 4 > 10 ? block.width - 4 : 10,
                                     kBarHeight,
                                     Tint{block.color, 0.8}});
        left += block.width + spacing;
    }
}

// Places labels greedily, lowest rank first and in list order within a rank. With gap 2, a rank 0
// label at 8–18 hides a rank 1 label at 0–10 but leaves one at 20–30.
std::vector<bool> axisLabelsShown(std::span<const AxisLabelExtent> labels, double gap) {
    std::vector<std::size_t> order(labels.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a].rank < labels[b].rank; });
    std::vector<bool> shown(labels.size(), false);
    std::vector<const AxisLabelExtent*> placed;
    placed.reserve(labels.size());
    for (const std::size_t i : order) {
        const AxisLabelExtent& label = labels[i];
        const bool clear = std::all_of(placed.begin(), placed.end(), [&](const AxisLabelExtent* other) {
            return label.left >= other->right + gap || label.right <= other->left - gap;
        });
        // Rank 0 is shown even when it overlaps, and still takes up room against later labels.
        if (label.rank > 0 && !clear) continue;
        shown[i] = true;
        placed.push_back(&label);
    }
    return shown;
}

AxisChannel selectedAxisChannel(int channel, double x, NamedColor color) {
    // The pill's centre stays empty here; appendChannelAxis() fills it in once the label row is
    // known.
    return {x, channel, true, 0, Tint{color}, 1.5, {12, FontWeight::bold, true}, Tint{color},
            ChartRect{{}, 24, 16, Tint{color, 0.28}, 3}};
}

// Replaces the channel's own entry if it is listed, so it does not get two ticks. Otherwise it is
// inserted by x, which needs an axis already sorted by x.
void placeSelectedChannel(std::vector<AxisChannel>& axis, AxisChannel selected) {
    const auto listed = std::find_if(axis.begin(), axis.end(),
                                     [&](const AxisChannel& c) { return c.channel == selected.channel; });
    if (listed != axis.end()) {
        *listed = std::move(selected);
        return;
    }
    const auto at = std::upper_bound(axis.begin(), axis.end(), selected.x,
                                     [](double x, const AxisChannel& c) { return x < c.x; });
    axis.insert(at, std::move(selected));
}

void appendChannelAxis(ChartScene& scene, const std::vector<AxisChannel>& channels, double baseline, double labelRow,
                       const ChartMetrics& metrics) {
    std::vector<std::string> numbers;
    std::vector<AxisLabelExtent> extents;
    numbers.reserve(channels.size());
    extents.reserve(channels.size());
    for (const AxisChannel& c : channels) {
        numbers.push_back(formatInt(c.channel));
        // A pill's width stands in for the text's, so neighbouring numbers keep clear of the whole
        // pill.
        const double width = c.pill ? c.pill->width : metrics.textWidth(c.font, numbers.back());
        extents.push_back({c.x - width / 2, c.x + width / 2, c.labelRank});
    }
    const std::vector<bool> shown = axisLabelsShown(extents);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const AxisChannel& c = channels[i];
        scene.emplace_back(
            ChartLine{{c.x, baseline}, {c.x, baseline + (c.longTick ? 5 : 3.5)}, c.tickColor, c.tickWidth, {}});
        // The tick above is drawn even when its number is hidden.
        if (!shown[i]) continue;
        const ChartPoint label{c.x, labelRow};
        if (c.pill) {
            ChartRect pill = *c.pill;
            pill.center = label;
            scene.emplace_back(pill);
        }
        scene.emplace_back(ChartText{std::move(numbers[i]), label, c.font, c.labelColor, std::nullopt});
    }
}

std::vector<std::optional<double>> stackLabels(std::span<const double> desired, double height, double low,
                                               double high, std::optional<std::size_t> keepFirst) {
    const std::size_t n = desired.size();
    std::vector<std::optional<double>> centres(n);
    if (n == 0) return centres;
    if (!(height > 0)) {
        std::copy(desired.begin(), desired.end(), centres.begin());
        return centres;
    }

    const double room = std::max(high - low, 0.0);
    // The small addend keeps a quotient just below a whole number from losing a label. At least
    // one label is kept, however little room there is.
    const auto capacity = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(room / height + 1e-9)));
    std::vector<std::size_t> kept;
    kept.reserve(std::min(n, capacity));
    // Labels past the capacity keep an empty result. keepFirst takes its place before the others,
    // which follow in index order; an index out of range is ignored.
    if (keepFirst && *keepFirst < n) kept.push_back(*keepFirst);
    for (std::size_t i = 0; i < n && kept.size() < capacity; ++i) {
        if (!keepFirst || i != *keepFirst) kept.push_back(i);
    }
    std::stable_sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
        return desired[a] < desired[b] || (desired[a] == desired[b] && a < b);
    });

    // With q_k = p_k - k * height the stack's rule p_k >= p_(k-1) + height
    // says q never decreases: the least displacement is the ordered fit of
    // q to desired_k - k * height (pooling adjacent violators), then held
    // inside the bounds.
    struct Pool {
        double sum;
        std::size_t count;
        double mean() const { return sum / static_cast<double>(count); }
    };
    std::vector<Pool> pools;
    pools.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        pools.push_back({desired[kept[k]] - static_cast<double>(k) * height, 1});
        // A merge lowers the mean, so the pool before must be checked again. With height 10,
        // desired 20, 22 and 50 give q of 20, 12 and 30; the first two pool at 16, and the centres
        // become 16, 26 and 50.
        while (pools.size() >= 2 && pools[pools.size() - 2].mean() >= pools.back().mean()) {
            pools[pools.size() - 2].sum += pools.back().sum;
            pools[pools.size() - 2].count += pools.back().count;
            pools.pop_back();
        }
    }
    const double lowest = low + height / 2;
    // Leaves room below q for the whole stack, so the last label ends at high. The max keeps the
    // clamp's bounds in order when the labels do not fit.
    const double highest = std::max(lowest, high - height / 2 - static_cast<double>(kept.size() - 1) * height);
    std::size_t k = 0;
    for (const Pool& pool : pools) {
        const double q = std::clamp(pool.mean(), lowest, highest);
        // k runs on across the pools, restoring the k * height taken off above.
        for (std::size_t j = 0; j < pool.count; ++j, ++k) centres[kept[k]] = q + static_cast<double>(k) * height;
    }
    return centres;
}

}  // namespace orvanescope
