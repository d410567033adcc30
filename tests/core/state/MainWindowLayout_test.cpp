/*
 * Checks how the window's width is shared between sidebar, centre and inspector, at rest and while
 * a panel slides. mainRowWidths gives the still layout. For a slide, slideToward makes the
 * PanelSlide, slideFraction turns time progress into the visible share of the panel, and
 * slidingRowWidths turns the shares into widths. The tests tie both paths together: a finished
 * slide must equal the still layout, or the row would jump at the end.
 */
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
    // Panels grow at 1600 and again at 2400, each bound belonging to the wider step. The centre
    // takes the rest, as in 1600 - 240 - 290 = 1070, but not less than 400: at 500 the rest would
    // be 20, so the three widths then add up to more than the window.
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

TEST(MainWindowLayoutTest, SlidingPanelsMoveBetweenTheirEnds) {
    struct Case {
        const char* name;
        PanelSlide slide;
        double progress;
        double sidebar, centre;  // at 1600 wide, inspector shown (290)
    };
    // Starts at 0.25 instead of 0, so the sidebar begins at 60 of its 240 points. Half the time
    // later it is at 0.25 + 0.75 / 2 = 0.625, which is 150 points.
    const PanelSlide turnedBack = slideToward(0.25, true);  // was hiding, a quarter shown, now shows again
    const Case cases[] = {
        {"showing, start", {0, 1}, 0, 0, 1310},
        {"showing, half time", {0, 1}, 0.5, 120, 1190},
        {"showing, end", {0, 1}, 1, 240, 1070},
        {"hiding, start", {1, 0}, 0, 240, 1070},
        {"hiding, half time", {1, 0}, 0.5, 120, 1190},
        {"hiding, end", {1, 0}, 1, 0, 1310},
        {"turned back, start: no jump", turnedBack, 0, 60, 1250},
        {"turned back, half time", turnedBack, 0.5, 150, 1160},
        {"turned back, end", turnedBack, 1, 240, 1070},
        {"progress past the end", {0, 1}, 1.5, 240, 1070},
        {"progress before the start", {0, 1}, -0.2, 0, 1310},
        {"whole points", {0, 1}, 1.0 / 3.0, 80, 1230},
        {"whole points, nearly gone", {1, 0}, 0.999, 0, 1310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inspector's share stays at 1, so only the sidebar and the centre may move. Progress
        // outside 0 to 1 is held at the nearer end of the slide.
        const MainRowWidths w = slidingRowWidths(1600, slideFraction(c.slide, c.progress), 1);
        EXPECT_EQ(w.sidebar, c.sidebar);
        EXPECT_EQ(w.inspector, 290);
        EXPECT_EQ(w.centre, c.centre);
        // Widths are whole points, and the centre takes up what rounding leaves, so no gap opens
        // in the row during a slide.
        EXPECT_EQ(w.sidebar + w.inspector + w.centre, 1600);
    }
}

TEST(MainWindowLayoutTest, SlidesEndInTheStillLayout) {
    // Covers both sides of the 1600 and 2400 steps, and 500, where the centre's minimum applies.
    for (const double width : {500.0, 1000.0, 1599.0, 1600.0, 2399.0, 2400.0}) {
        for (const bool sidebar : {false, true}) {
            for (const bool inspector : {false, true}) {
                SCOPED_TRACE(::testing::Message() << width << ' ' << sidebar << ' ' << inspector);
                const MainRowWidths still = mainRowWidths(width, sidebar, inspector);
                const MainRowWidths slid = slidingRowWidths(width, sidebar ? 1 : 0, inspector ? 1 : 0);
                EXPECT_EQ(slid.sidebar, still.sidebar);
                EXPECT_EQ(slid.inspector, still.inspector);
                EXPECT_EQ(slid.centre, still.centre);
            }
        }
    }
}

TEST(MainWindowLayoutTest, ATurnedBackSlideTakesItsShareOfTheTime) {
    struct Case {
        double current;
        bool shown;
        double from, to;
        int milliseconds;
    };
    // A full slide takes 200 ms and a partial one its share: from 0.25 to 1 is 0.75 of the way, so
    // 150 ms. A current share of 1.2 is first brought down to 1. With no distance left the
    // duration is 1 ms, not 0.
    const Case cases[] = {
        {0, true, 0, 1, 200},     {1, false, 1, 0, 200},   {0.25, true, 0.25, 1, 150},
        {0.25, false, 0.25, 0, 50}, {1.2, false, 1, 0, 200}, {1, true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << ' ' << c.shown);
        const PanelSlide slide = slideToward(c.current, c.shown);
        EXPECT_EQ(slide.from, c.from);
        EXPECT_EQ(slide.to, c.to);
        EXPECT_EQ(slideMilliseconds(slide), c.milliseconds);
    }
}

}  // namespace
}  // namespace orvanescope
