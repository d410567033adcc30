/*
 * Checks the signal timeline from its time texts and geometry up to the finished chart with
 * traces, dots and end labels. Samples are built from ages relative to a fixed present, and that
 * present is also handed to the chart, so every coordinate can be worked out by hand. The lower
 * tests cover the scale, the grid, the choice of visible samples, the step trace and its division
 * into stroke lines. The later ones pass whole access point lists to timelineChart, which keeps
 * the visible samples of each, turns them into a mark and then places the labels against each
 * other.
 */
#include "core/inspect/SignalTimeline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

// A fixed present, used both to date the samples and as the chart's right edge; reading the real
// clock would shift the expected positions.
const TimePoint kNow = TimePoint{} + std::chrono::hours(24 * 365 * 50);

// Ages may be fractional, and a negative one lies in the future, which the visibility test uses.
TimePoint ago(double seconds) {
    return kNow - std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

// The noise is the same throughout, as the timeline expectations here depend on time and level
// only.
SignalSample sampleAt(double secondsAgo, int rssi) { return SignalSample::make(ago(secondsAgo), rssi, -95); }

// Histories are passed oldest first. All access points share one colour, so marks have to be told
// apart by bssid or by position.
WiFiAccessPoint accessPoint(std::string bssid, std::vector<SignalSample> history, std::string ssid = "Net") {
    WiFiAccessPoint ap;
    ap.bssid = std::move(bssid);
    ap.ssid = std::move(ssid);
    ap.colorHex = "#FF9500";
    ap.history = std::move(history);
    return ap;
}

TEST(SignalTimelineTest, DisplayModeTextsAndChoices) {
    ASSERT_EQ(allCases<SignalTimelineDisplayMode>().size(), 2u);
    EXPECT_EQ(rawValue(SignalTimelineDisplayMode::chart), "Timeline Chart");
    EXPECT_EQ(fromRawValue<SignalTimelineDisplayMode>("Sample Table"), SignalTimelineDisplayMode::table);
    // The stored value and the shown title differ: "Sample Table" is the raw value, "Table" only
    // the short title, and a title must not be accepted as a raw value.
    EXPECT_EQ(fromRawValue<SignalTimelineDisplayMode>("Table"), std::nullopt);
    EXPECT_EQ(displayChoice(SignalTimelineDisplayMode::chart).symbol, "chart.xyaxis.line");
    EXPECT_EQ(displayChoice(SignalTimelineDisplayMode::table).title, "Table");

    const auto windows = timelineWindowChoices();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].title, "1 Min");
    EXPECT_EQ(windows[1].seconds, kTimelineDefaultWindowSeconds);
    EXPECT_EQ(windows[2].seconds, 300);
}

TEST(SignalTimelineTest, FormatTimeOffset) {
    // The sign of the offset is ignored and the text always points to the past. Rounding to whole
    // seconds comes before the split into minutes, so 59.5 becomes 60 and reads "-1m", not "-60s".
    // Zero seconds are left out, and an hour stays "-60m".
    const std::pair<double, const char*> cases[] = {
        {0, "Now"},       {0.4, "Now"},      {-0.4, "Now"},   {0.5, "-1s"},   {-0.5, "-1s"},
        {59.4, "-59s"},   {59.5, "-1m"},     {-61, "-1m1s"},  {61, "-1m1s"},  {144, "-2m24s"},
        {3600, "-60m"},   {-300, "-5m"},     {-12, "-12s"},
    };
    for (const auto& [offset, text] : cases) EXPECT_EQ(formatTimeOffset(offset), text) << offset;
}

TEST(SignalTimelineTest, TimeLabelRowsPerWindow) {
    const TimelineGeometry geometry = TimelineGeometry::forArea(624, 242);  // plot 500 × 200
    // Six labels divide the window into five equal steps. For 180 seconds a step is 36, so the
    // second label stands for 144 seconds and reads "-2m24s".
    const std::pair<double, std::array<const char*, 6>> rows[] = {
        {60, {"-1m", "-48s", "-36s", "-24s", "-12s", "Now"}},
        {180, {"-3m", "-2m24s", "-1m48s", "-1m12s", "-36s", "Now"}},
        {300, {"-5m", "-4m", "-3m", "-2m", "-1m", "Now"}},
    };
    for (const auto& [window, texts] : rows) {
        const auto labels = timelineTimeLabels(geometry, window);
        ASSERT_EQ(labels.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(labels[i].text, texts[i]) << window << " #" << i;
            // The labels are centred on the step positions, 500 / 5 = 100 apart from the plot's
            // left edge at 36, so the first and last reach beyond the plot on either side.
            EXPECT_DOUBLE_EQ(labels[i].center.x, 36 + 100.0 * static_cast<double>(i));
            EXPECT_DOUBLE_EQ(labels[i].center.y, 18 + 200 + 12);
        }
    }
}

TEST(SignalTimelineTest, GeometryKeepsLeastPlotAndUnclampedScale) {
    struct Case {
        double w, h, plotWidth, plotHeight;
    };
    // The margins take 124 of the width and 42 of the height. An area of 224 by 122 leaves exactly
    // the least plot, 100 by 80; smaller areas keep that size, and the plot then exceeds the area.
    const Case cases[] = {{624, 242, 500, 200}, {224, 122, 100, 80}, {100, 50, 100, 80}, {0, 0, 100, 80}};
    for (const auto& c : cases) {
        const auto g = TimelineGeometry::forArea(c.w, c.h);
        EXPECT_EQ(g.plotWidth, c.plotWidth) << c.w;
        EXPECT_EQ(g.plotHeight, c.plotHeight) << c.h;
    }
    const auto g = TimelineGeometry::forArea(624, 242);
    EXPECT_DOUBLE_EQ(g.y(-10), 18);
    EXPECT_DOUBLE_EQ(g.y(-90), 218);
    EXPECT_DOUBLE_EQ(g.y(-50), 118);
    EXPECT_DOUBLE_EQ(g.y(0), -7);     // above the plot
    EXPECT_DOUBLE_EQ(g.y(-100), 243);  // below it
    // The second argument is the start of the window: a sample at the start lies on the left edge
    // at 36, one at the end on the right edge at 36 + 500.
    EXPECT_DOUBLE_EQ(g.x(ago(180), ago(180), 180), 36);
    EXPECT_DOUBLE_EQ(g.x(kNow, ago(180), 180), 536);
}

TEST(SignalTimelineTest, GridLevelsAndColours) {
    const auto grid = timelineGrid(TimelineGeometry::forArea(624, 242));
    ASSERT_EQ(grid.size(), 9u);
    // In order from -10 down to -90; of the grid's levels only -60 falls in the yellow band.
    const NamedColor expected[] = {NamedColor::green, NamedColor::green,  NamedColor::green,
                                   NamedColor::green, NamedColor::green,  NamedColor::yellow,
                                   NamedColor::red,   NamedColor::red,    NamedColor::red};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        EXPECT_EQ(grid[i].level, -10 - 10 * static_cast<int>(i));
        EXPECT_EQ(grid[i].labelColor.color, expected[i]) << grid[i].label;
        // Eight steps share the plot height of 200, so the lines are 25 apart, beginning at the
        // top margin of 18.
        EXPECT_DOUBLE_EQ(grid[i].y, 18 + 25.0 * static_cast<double>(i));
    }
    EXPECT_EQ(grid[6].label, "-70");
    // The yellow band ends at -67 here, not at -60.
    const std::pair<int, NamedColor> edges[] = {{-50, NamedColor::green},  {-51, NamedColor::yellow},
                                                {-67, NamedColor::yellow}, {-68, NamedColor::red}};
    for (const auto& [dBm, colour] : edges) EXPECT_EQ(timelineLevelColor(dBm), colour) << dBm;
}

TEST(SignalTimelineTest, VisibleSamplesIncludeBothBounds) {
    // Samples lie exactly on both bounds, with one just outside each. The last is dated one second
    // after the present and must be dropped, even though it is the newest.
    const std::vector<SignalSample> history{sampleAt(200, -70), sampleAt(180, -60), sampleAt(90, -55),
                                            sampleAt(0, -50), sampleAt(-1, -40)};
    const auto visible = visibleSamples(history, ago(180), kNow);
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_EQ(visible[0].rssi, -60);
    EXPECT_EQ(visible[2].rssi, -50);
}

// The step trace in a plot of 180 × 80 at (36, 18), a 180 s window: one
// second is one point, y(-50) = 58, y(-60) = 68.
TEST(SignalTimelineTest, TraceHoldsThenStepsAndBreaksAtGaps) {
    struct Case {
        const char* name;
        std::vector<SignalSample> samples;
        // The expected polylines, one for each unbroken run of samples. A run of a single sample
        // has no line and adds no part.
        std::vector<std::vector<ChartPoint>> parts;
    };
    // Each sample after the first adds two points: one at the new time on the old level, then one
    // on the new level. From -50 at 20 s to -60 at 10 s that is (196, 58), (206, 58), (206, 68).
    // An unchanged level repeats the point. A pause of more than 16 s starts a new part, and a
    // sample from before the window is drawn at the left edge.
    const Case cases[] = {
        {"two samples step", {sampleAt(20, -50), sampleAt(10, -60)}, {{{196, 58}, {206, 58}, {206, 68}}}},
        {"exactly 16 s is joined", {sampleAt(20, -50), sampleAt(4, -60)}, {{{196, 58}, {212, 58}, {212, 68}}}},
        {"16.5 s breaks, a lone first sample leaves nothing", {sampleAt(20, -50), sampleAt(3.5, -60)}, {}},
        {"a nanosecond over 16 s breaks",
         {sampleAt(20, -50), SignalSample::make(ago(20) + 16s + 1ns, -60, -95)},
         {}},
        {"a sample alone between two gaps leaves nothing",
         {sampleAt(60, -50), sampleAt(57.5, -50), sampleAt(40, -60), sampleAt(20, -50), sampleAt(17.5, -60)},
         {{{156, 58}, {158.5, 58}, {158.5, 58}}, {{196, 58}, {198.5, 58}, {198.5, 68}}}},
        {"x is kept inside the plot, y is not",
         {sampleAt(190, 0), sampleAt(180, -100), sampleAt(175, -100)},
         {{{36, 8}, {36, 8}, {36, 108}, {41, 108}, {41, 108}}}},
    };
    for (const auto& c : cases) {
        const auto trace = drawSignalPath(c.samples, ago(180), kNow, 36, 18, 180, 80, Color{1, 0, 0, 1}, false);
        // The counts are asserted before the loops use them as indices, so a missing part ends the
        // test rather than reading out of range.
        ASSERT_EQ(trace.parts.size(), c.parts.size()) << c.name;
        for (std::size_t p = 0; p < c.parts.size(); ++p) {
            ASSERT_EQ(trace.parts[p].size(), c.parts[p].size()) << c.name;
            for (std::size_t i = 0; i < c.parts[p].size(); ++i) {
                // The ages pass through clock ticks and back to seconds, so positions are compared
                // with a small tolerance.
                EXPECT_NEAR(trace.parts[p][i].x, c.parts[p][i].x, 1e-6) << c.name << " " << p << "/" << i;
                EXPECT_NEAR(trace.parts[p][i].y, c.parts[p][i].y, 1e-6) << c.name << " " << p << "/" << i;
            }
        }
    }
}

TEST(SignalTimelineTest, TraceEmphasis) {
    const std::vector<SignalSample> samples{sampleAt(20, -50), sampleAt(10, -60)};
    // Both calls get the same samples, so line width and opacity can differ only through the last
    // argument, the selection.
    const auto plain = drawSignalPath(samples, ago(180), kNow, 36, 18, 180, 80, Color{}, false);
    const auto selected = drawSignalPath(samples, ago(180), kNow, 36, 18, 180, 80, Color{}, true);
    EXPECT_EQ(plain.lineWidth, 1.2);
    EXPECT_EQ(plain.opacity, 0.4);
    EXPECT_EQ(selected.lineWidth, 2.5);
    EXPECT_EQ(selected.opacity, 1.0);
}

// Lines of width 2 (half 1) that tile the mitred stroke of the step trace.
TEST(SignalTimelineTest, StrokeLinesTileTheTraceOnce) {
    struct Case {
        const char* name;
        std::vector<std::vector<ChartPoint>> parts;
        // At a corner the horizontal line runs on by half the width and the vertical one is
        // shortened by the same amount, so the corner is covered once. The first case turns 0 to
        // 10 into 0 to 11, and the step from 0 to 5 into 1 to 4. Free ends are neither extended
        // nor cut, as at (20, 8). A step of 1.5 is shorter than the width of 2 and yields no
        // vertical line.
        std::vector<std::pair<ChartPoint, ChartPoint>> lines;
    };
    const Case cases[] = {
        {"corners go to the horizontal runs",
         {{{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 8}}},
         {{{0, 0}, {11, 0}}, {{10, 1}, {10, 4}}, {{9, 5}, {21, 5}}, {{20, 6}, {20, 8}}}},
        {"a step up trims the same way",
         {{{0, 8}, {10, 8}, {10, 0}}},
         {{{0, 8}, {11, 8}}, {{10, 7}, {10, 0}}}},
        {"holds of one value are one run",
         {{{0, 0}, {10, 0}, {10, 0}, {20, 0}, {20, 5}}},
         {{{0, 0}, {21, 0}}, {{20, 1}, {20, 5}}}},
        {"a step shorter than the line leaves only the runs",
         {{{0, 0}, {10, 0}, {10, 1.5}, {20, 1.5}, {20, 9}}},
         {{{0, 0}, {11, 0}}, {{9, 1.5}, {21, 1.5}}, {{20, 2.5}, {20, 9}}}},
        {"each part on its own",
         {{{0, 0}, {10, 0}, {10, 5}}, {{30, 5}, {40, 5}, {40, 5}}},
         {{{0, 0}, {11, 0}}, {{10, 1}, {10, 5}}, {{30, 5}, {40, 5}}}},
    };
    for (const auto& c : cases) {
        SignalTrace trace;
        trace.parts = c.parts;
        trace.lineWidth = 2;
        trace.color = Color{1, 0.5, 0, 1};
        // The trace is translucent, which is why the lines must not overlap: two layers of 0.4
        // would look darker than one.
        trace.opacity = 0.4;
        const auto lines = traceStrokeLines(trace);
        std::vector<std::pair<ChartPoint, ChartPoint>> ends;
        for (const auto& line : lines) {
            ends.emplace_back(line.from, line.to);
            EXPECT_EQ(line.width, 2);
            // The opacity is carried into the colour's alpha, 1 * 0.4. std::get throws if the line
            // holds another kind of colour, so the type is checked as well.
            EXPECT_EQ(std::get<Color>(line.color), (Color{1, 0.5, 0, 0.4}));
        }
        EXPECT_EQ(ends, c.lines) << c.name;
    }
}

TEST(SignalTimelineTest, ChartMarksPerAccessPoint) {
    // One access point for each outcome: no samples, all samples outside the window, one visible
    // sample, two visible samples, and a selected one with a single sample.
    const std::vector<WiFiAccessPoint> list{
        accessPoint("empty", {}),
        accessPoint("old", {sampleAt(400, -60), sampleAt(390, -61)}),
        accessPoint("one", {sampleAt(400, -60), sampleAt(30, -50)}),
        accessPoint("trace", {sampleAt(30, -50), sampleAt(27.5, -70)}, ""),
        accessPoint("selected", {sampleAt(30, -50)}),
    };
    const auto chart = timelineChart(list, std::string("selected"), kNow, 180, 624, 242);
    EXPECT_FALSE(chart.showsWaitingOverlay);
    // The first two access points leave no mark, so positions in marks do not match positions in
    // the list.
    ASSERT_EQ(chart.marks.size(), 3u);

    const auto& one = chart.marks[0];
    EXPECT_EQ(one.bssid, "one");
    EXPECT_FALSE(one.trace || one.endLabel);
    // Only one of its two samples is inside the window, and one point makes a dot, without trace
    // or label.
    ASSERT_TRUE(one.dotCenter);
    // The sample is 30 seconds old in a window of 180, so it lies 150 / 180 of the plot width from
    // the left edge.
    EXPECT_DOUBLE_EQ(one.dotCenter->x, 36 + 500.0 * 150 / 180);
    EXPECT_DOUBLE_EQ(one.dotCenter->y, 118);
    EXPECT_EQ(one.dotDiameter, 4);

    const auto& trace = chart.marks[1];
    ASSERT_TRUE(trace.trace && trace.endLabel);
    EXPECT_FALSE(trace.dotCenter);
    // The access point was built with an empty name, so the label falls back to this text.
    EXPECT_EQ(trace.endLabel->name, "Hidden Network");
    EXPECT_EQ(trace.endLabel->look.weight, FontWeight::medium);
    // The labels stand in the right margin, which is 88 wide; 44 past the plot's edge at 536 is
    // its middle.
    EXPECT_DOUBLE_EQ(trace.endLabel->center.x, 36 + 500 + 44);
    EXPECT_DOUBLE_EQ(trace.endLabel->center.y, 168);  // the last visible sample, -70
    EXPECT_EQ(trace.color, Color::fromHex("#FF9500"));

    EXPECT_TRUE(chart.marks[2].isSelected);
    // A selected dot is larger, 6 across instead of 4.
    EXPECT_EQ(chart.marks[2].dotDiameter, 6);
}

// A painter that empties each trace's parts once drawn has the next trace
// made in their memory: every trace it is handed must still be the one the
// chart makes without a painter (longer and shorter ones, more and fewer
// parts, a dot between), and the marks it leaves keep no parts.
TEST(SignalTimelineTest, TracesMadeInTheMemoryOfThoseDrawnBefore) {
    const std::vector<WiFiAccessPoint> list{
        accessPoint("long", {sampleAt(60, -50), sampleAt(57.5, -60), sampleAt(55, -55), sampleAt(52.5, -70)}),
        accessPoint("two parts", {sampleAt(60, -40), sampleAt(57.5, -45), sampleAt(30, -50), sampleAt(27.5, -52)}),
        accessPoint("dot", {sampleAt(30, -50)}),
        accessPoint("short", {sampleAt(20, -65), sampleAt(17.5, -66)}),
        accessPoint("wide levels", {sampleAt(20, 0), sampleAt(17.5, -100), sampleAt(15, -20)}),
    };
    // The reference run without a painter, whose marks keep their points for the comparison.
    const auto plain = timelineChart(list, std::nullopt, kNow, 180, 624, 242, {});
    std::vector<std::vector<std::vector<ChartPoint>>> handed;
    const auto painted = timelineChart(list, std::nullopt, kNow, 180, 624, 242, {}, [&](TimelineMark& mark) {
        // The painter is called for dots as well, and those have no trace to record.
        if (!mark.trace) return;
        // The points are copied before the next line empties them; otherwise nothing would be left
        // to compare.
        handed.push_back(mark.trace->parts);
        // Each part is emptied but the list of parts stays in place, so its memory can be used for
        // the next trace.
        for (auto& part : mark.trace->parts) part.clear();
    });
    ASSERT_EQ(painted.marks.size(), plain.marks.size());
    std::size_t traced = 0;
    for (std::size_t i = 0; i < plain.marks.size(); ++i) {
        if (!plain.marks[i].trace) continue;
        ASSERT_LT(traced, handed.size());
        // The handed traces are numbered without the dots, so this index moves on only for marks
        // with a trace and stays in step with the marks' order.
        EXPECT_EQ(handed[traced++], plain.marks[i].trace->parts) << plain.marks[i].bssid;
        ASSERT_TRUE(painted.marks[i].trace);
        // The mark still has a trace object, but the finished chart holds no parts in it, not even
        // empty ones.
        EXPECT_TRUE(painted.marks[i].trace->parts.empty()) << plain.marks[i].bssid;
    }
    // Four of the five access points have a trace; this count shows that the loop really compared
    // them all.
    EXPECT_EQ(traced, 4u);
    EXPECT_EQ(handed.size(), 4u);
}

TEST(SignalTimelineTest, EndLabelsMoveApartInTheirTracesOrderOrGiveWay) {
    // Two samples of the same level make a flat trace, so the wanted label height is simply the y
    // of that level.
    const auto ending = [](std::string bssid, int rssi) {
        return accessPoint(std::move(bssid), {sampleAt(20, rssi), sampleAt(10, rssi)});
    };
    // Nominal metrics: a 9 px label is 10.8 high. Four traces end on -70,
    // one just above, one well away.
    const std::vector<WiFiAccessPoint> list{ending("a", -70), ending("b", -70), ending("c", -69), ending("d", -70),
                                            ending("e", -70), ending("far", -20)};
    // The plot is 200 high for 80 dB, 2.5 for each. The four traces at -70 end at y 168 and the
    // one at -69 at 165.5, far closer than a label's height, so these five have to spread out.
    const auto chart = timelineChart(list, std::nullopt, kNow, 60, 624, 242);
    ASSERT_EQ(chart.marks.size(), 6u);
    std::vector<double> ys;
    for (const auto& mark : chart.marks) ys.push_back(mark.endLabel->center.y);
    // The -69 trace's label stays above the four -70 ones, which keep the list's order.
    EXPECT_LT(ys[2], ys[0]);
    EXPECT_LT(ys[0], ys[1]);
    EXPECT_LT(ys[1], ys[3]);
    EXPECT_LT(ys[3], ys[4]);
    // Compares neighbours within the -70 group, at positions 0, 1, 3 and 4. Position 2 is the -69
    // trace, so the step from 1 goes to 3. Labels touch, exactly one label height apart.
    for (std::size_t i : {0u, 1u, 3u}) EXPECT_NEAR(ys[i + (i == 1 ? 2 : 1)] - ys[i], 10.8, 1e-9);
    EXPECT_NEAR(ys[0] - ys[2], 10.8, 1e-9);
    // The cluster sits around its traces' ends; the lone label does not move.
    EXPECT_NEAR((ys[0] + ys[1] + ys[2] + ys[3] + ys[4]) / 5, (4 * 168 + 168 - 2.5) / 5, 1e-9);
    // No other label is near it, so it keeps the height of its own trace's end.
    EXPECT_DOUBLE_EQ(ys[5], chart.geometry.y(-20));

    // Thirty on one level in a low chart: as many as fit are stacked between
    // the top and the time labels, the selected one always among them.
    std::vector<WiFiAccessPoint> crowd;
    for (int i = 0; i < 30; ++i) crowd.push_back(ending("n" + std::to_string(i), -60));
    // An area height of 122 leaves the least plot height of 80. The selected access point is the
    // last in the list, so plain list order would not be enough to keep its label.
    const auto crowded = timelineChart(crowd, std::string("n29"), kNow, 60, 624, 122);
    std::vector<double> shown;
    for (const auto& mark : crowded.marks) {
        // Marks that found no room have no end label, so each one is tested before its position is
        // read.
        if (mark.endLabel) shown.push_back(mark.endLabel->center.y);
    }
    // The space runs from 0 to 18 + 80 + 6 = 104. Divided by 10.8 that is 9.6, so nine whole
    // labels fit.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>((18 + 80 + 6) / 10.8));
    EXPECT_TRUE(crowded.marks.back().endLabel.has_value());
    // Positions are label centres, so the first may be no closer to the top than half a label,
    // 5.4. The next check does the same for the bottom.
    EXPECT_GE(*std::min_element(shown.begin(), shown.end()), 5.4 - 1e-9);
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 18 + 80 + 6 - 5.4 + 1e-9);
    std::sort(shown.begin(), shown.end());
    // After sorting, comparing neighbours is enough to show that no two labels overlap.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i] - shown[i - 1], 10.8 - 1e-9);
}

TEST(SignalTimelineTest, SelectionEmphasisFollowsTheIdAlone) {
    const std::vector<WiFiAccessPoint> list{accessPoint("a", {sampleAt(20, -50), sampleAt(10, -60)}),
                                            accessPoint("b", {sampleAt(20, -50), sampleAt(10, -60)})};
    // Two access points with equal samples, so any difference in emphasis comes from the id. An id
    // that matches nothing in the list highlights nothing, and neither does one that differs in
    // letter case.
    const std::pair<std::optional<std::string>, std::array<bool, 2>> cases[] = {
        {std::nullopt, {false, false}},
        {"filtered-out", {false, false}},
        {"b", {false, true}},
        {"B", {false, false}},  // exact comparison
    };
    for (const auto& [id, selected] : cases) {
        const auto chart = timelineChart(list, id, kNow, 60, 624, 242);
        ASSERT_EQ(chart.marks.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(chart.marks[i].isSelected, selected[i]) << id.value_or("none");
            // Selection shows in two places that have to agree: the trace becomes opaque and its
            // label bold.
            EXPECT_EQ(chart.marks[i].trace->opacity, selected[i] ? 1.0 : 0.4);
            EXPECT_EQ(chart.marks[i].endLabel->look.weight, selected[i] ? FontWeight::bold : FontWeight::medium);
        }
    }
}

TEST(SignalTimelineTest, WaitingOverlayCountsWholeHistories) {
    struct Case {
        const char* name;
        std::vector<WiFiAccessPoint> list;
        bool waiting;
    };
    // The overlay goes away once an access point has two samples, wherever they lie in time. In
    // the last case they are 890 and 900 seconds old, outside the window of 180, so the chart has
    // nothing to draw but no longer counts as waiting.
    const Case cases[] = {
        {"empty list", {}, true},
        {"single samples only", {accessPoint("a", {sampleAt(1, -50)}), accessPoint("b", {})}, true},
        {"two samples, both outside the window",
         {accessPoint("a", {sampleAt(900, -50), sampleAt(890, -50)})},
         false},
    };
    for (const auto& c : cases) {
        const auto chart = timelineChart(c.list, std::nullopt, kNow, 180, 624, 242);
        EXPECT_EQ(chart.showsWaitingOverlay, c.waiting) << c.name;
        // The grid and time labels are there in every case, also beneath the overlay.
        EXPECT_EQ(chart.grid.size(), 9u);
        EXPECT_EQ(chart.timeLabels.size(), 6u);
    }
}

TEST(SignalTimelineTest, HeaderLine) {
    // Without a selected access point the title gives the count, zero included, and there is no
    // coloured dot.
    const auto none = timelineHeaderLine(std::nullopt, 0);
    EXPECT_EQ(none.title, "All Filtered Networks (0)");
    EXPECT_FALSE(none.dotColor);
    EXPECT_EQ(none.titleLook.color.color, NamedColor::secondary);
    EXPECT_EQ(timelineHeaderLine(std::nullopt, 12).title, "All Filtered Networks (12)");

    auto ap = accessPoint("aa:bb:cc:dd:ee:ff", {}, "Office");
    // With an access point the count no longer appears; the name, the bssid in brackets and the
    // dot in its colour take its place.
    const auto named = timelineHeaderLine(ap, 3);
    EXPECT_EQ(named.title, "Office");
    EXPECT_EQ(named.titleLook.weight, FontWeight::bold);
    EXPECT_EQ(named.detail, "(aa:bb:cc:dd:ee:ff)");
    EXPECT_TRUE(named.detailLook.monospaced);
    EXPECT_EQ(named.dotColor, Color::fromHex("#FF9500"));
    // The hidden flag replaces the name even though "Office" is still set.
    ap.isHidden = true;
    EXPECT_EQ(timelineHeaderLine(ap, 3).title, "Hidden Network");
}

}  // namespace
}  // namespace orvanescope
