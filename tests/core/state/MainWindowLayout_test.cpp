#include "core/state/MainWindowLayout.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(MainWindowLayoutTest, WidthsByWindowWidth) {
    struct Case {
        double width;
        bool sidebar, inspector;
        double s, i, c;
    };
    const Case cases[] = {
        {999, true, true, 220, 260, 519},     {1000, true, true, 220, 260, 520},
        {1599, true, true, 220, 260, 1119},   {1600, true, true, 240, 290, 1070},
        {2399, true, true, 240, 290, 1869},   {2400, true, true, 260, 320, 1820},
        {1600, false, true, 0, 290, 1310},    {1600, true, false, 240, 0, 1360},
        {2400, false, false, 0, 0, 2400},     {500, true, true, 220, 260, 400},
    };
    for (const auto& c : cases) {
        const auto w = mainRowWidths(c.width, c.sidebar, c.inspector);
        EXPECT_EQ(w.sidebar, c.s) << c.width;
        EXPECT_EQ(w.inspector, c.i) << c.width;
        EXPECT_EQ(w.centre, c.c) << c.width;
    }
}

}  // namespace
}  // namespace orvanescope
