/*
 * Checks the linear scale from signal level to y, with -10 dBm at the top and -90 at the bottom.
 */
#include "core/inspect/SignalScale.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(SignalScaleTest, LinearFromTopToBottomAndNotClamped) {
    struct Case {
        double dBm, y;
    };
    // Top 20, height 200: 0 dBm gives 20 - 10 / 80 * 200 = -5, above the plot.
    const Case cases[] = {{-10, 20}, {-90, 220}, {-50, 120}, {0, -5}, {-100, 245}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(signalScaleY(c.dBm, 20, 200), c.y) << c.dBm;
}

}  // namespace
}  // namespace orvanescope
