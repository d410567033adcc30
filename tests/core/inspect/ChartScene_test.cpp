#include "core/inspect/ChartScene.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvanescope {
namespace {

TEST(ChartLabelLayoutTest, AxisLabelsThatWouldTouchGiveWayByRankThenFromTheLeft) {
    struct Case {
        const char* name;
        std::vector<AxisLabelExtent> labels;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"apart", {{0, 10}, {12, 22}, {24, 34}}, {true, true, true}},
        {"closer than the gap", {{0, 10}, {11, 21}, {22, 32}}, {true, false, true}},
        {"running together", {{0, 20}, {7, 27}, {14, 34}, {22, 42}}, {true, false, false, true}},
        // The selected label (rank 0) always shows, its neighbours give way.
        {"selected in between", {{0, 20}, {15, 39, 0}, {34, 54}, {56, 76}}, {false, true, false, true}},
        {"two selected touch, both shown", {{0, 20, 0}, {10, 30, 0}}, {true, true}},
        // Within the others, a lower rank finds room first.
        {"preferred before plain", {{0, 20, 2}, {15, 35, 1}, {30, 50, 2}}, {false, true, false}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(axisLabelsShown(c.labels), c.shown) << c.name;
}

TEST(ChartLabelLayoutTest, StackedLabelsMoveApartInOrderAndStayInBounds) {
    using Centres = std::vector<std::optional<double>>;
    struct Case {
        const char* name;
        std::vector<double> desired;
        double low, high;
        std::optional<std::size_t> keepFirst;
        Centres expected;
    };
    const Case cases[] = {
        {"apart already", {10, 40, 25}, 0, 100, {}, {10, 40, 25}},
        // Two on one spot split evenly around it, in the order given.
        {"same wish", {50, 50}, 0, 100, {}, {45, 55}},
        {"three close", {50, 52, 48}, 0, 100, {}, {50, 60, 40}},
        // A cluster pushed off an edge stays inside.
        {"at the top", {0, 1, 2}, 0, 100, {}, {5, 15, 25}},
        {"at the bottom", {100, 99}, 0, 100, {}, {95, 85}},
        // A cluster that grows into its neighbour takes it along.
        {"merging", {50, 50, 62}, 0, 100, {}, {44, 54, 64}},
        // Room for three: the first three (the selected among them) stay, in order.
        {"too many", {50, 50, 50, 50, 50}, 0, 30, {}, {5, 15, 25, std::nullopt, std::nullopt}},
        {"too many, selected kept", {50, 50, 50, 50, 50}, 0, 30, 4, {5, 15, std::nullopt, std::nullopt, 25}},
        {"none", {}, 0, 100, {}, {}},
    };
    for (const Case& c : cases) {
        const Centres centres = stackLabels(c.desired, 10, c.low, c.high, c.keepFirst);
        ASSERT_EQ(centres.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            ASSERT_EQ(centres[i].has_value(), c.expected[i].has_value()) << c.name << " " << i;
            if (centres[i]) {
                EXPECT_NEAR(*centres[i], *c.expected[i], 1e-9) << c.name << " " << i;
            }
        }
    }
}

}  // namespace
}  // namespace orvanescope
