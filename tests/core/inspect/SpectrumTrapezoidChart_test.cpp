#include "core/inspect/SpectrumTrapezoidChart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace orvanescope {
namespace {

constexpr double kTolerance = 0.01;

ChartPaint paint(NamedColor color, double opacity = 1) { return Tint{color, opacity}; }

WiFiAccessPoint accessPoint(std::string bssid, WiFiBand band, int channel, int signal,
                            ChannelWidth width = ChannelWidth::twenty, std::string ssid = "Office") {
    WiFiAccessPoint ap;
    ap.bssid = std::move(bssid);
    ap.ssid = std::move(ssid);
    ap.band = band;
    ap.channel = channel;
    ap.signal = signal;
    ap.width = width;
    ap.colorHex = "#34C759";
    return ap;
}

std::vector<const ChartText*> textsNamed(const ChartScene& scene, const std::string& text) {
    std::vector<const ChartText*> found;
    for (const ChartElement& element : scene) {
        if (const auto* t = std::get_if<ChartText>(&element); t && t->text == text) found.push_back(t);
    }
    return found;
}

template <typename T>
std::size_t countOf(const ChartScene& scene) {
    return static_cast<std::size_t>(
        std::count_if(scene.begin(), scene.end(), [](const ChartElement& e) { return std::holds_alternative<T>(e); }));
}

TEST(SpectrumTrapezoidLayoutTest, DerivedValuesOfAWideAndOfATooSmallPane) {
    struct Case {
        double w, h;
        double plotWidth, plotHeight, splitX, baseline, labelRow, span24, axisSpan5, g, slot, w5;
    };
    const Case cases[] = {
        {1000, 300, 932, 248, 360.2, 272, 285, 306.2, 575.8, 571.8, 31.7667, 595.8},
        // Below the minimum the plot keeps 100 × 80 and the 5 GHz spans, taken from w, shrink.
        {120, 100, 100, 80, 69, 104, 117, 15, -13, -17, -0.9444, 7},
    };
    for (const Case& c : cases) {
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(c.w, c.h);
        EXPECT_NEAR(l.plotWidth, c.plotWidth, kTolerance) << c.w;
        EXPECT_NEAR(l.plotHeight, c.plotHeight, kTolerance) << c.w;
        EXPECT_NEAR(l.splitX, c.splitX, kTolerance) << c.w;
        EXPECT_NEAR(l.baseline, c.baseline, kTolerance) << c.w;
        EXPECT_NEAR(l.labelRow, c.labelRow, kTolerance) << c.w;
        EXPECT_NEAR(l.channelSpan24, c.span24, kTolerance) << c.w;
        EXPECT_NEAR(l.axisSpan5, c.axisSpan5, kTolerance) << c.w;
        EXPECT_NEAR(l.trapezoidSpan5, c.g, kTolerance) << c.w;
        EXPECT_NEAR(l.channelSlot5, c.slot, kTolerance) << c.w;
        EXPECT_NEAR(l.headerWidth5, c.w5, kTolerance) << c.w;
    }
}

TEST(SpectrumTrapezoidLayoutTest, ChannelPositionsOnBothAxes) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    struct Case24 {
        int channel;
        double x;
    };
    // Out-of-band numbers are clamped to the ends of the band.
    for (const Case24& c : {Case24{1, 44}, Case24{6, 161.77}, Case24{14, 350.2}, Case24{0, 44}, Case24{15, 350.2},
                            Case24{-3, 44}}) {
        EXPECT_NEAR(channel24X(l, c.channel), c.x, kTolerance) << c.channel;
    }
    EXPECT_NEAR(channel5AxisX(l, 0), 380.2, kTolerance);
    EXPECT_NEAR(channel5AxisX(l, 17), 956, kTolerance);

    struct Case5 {
        int channel;
        double position;
    };
    // Channels missing from the list sit between their listed neighbours by
    // number; beyond the ends of the list they take the end's place.
    for (const Case5& c : {Case5{36, 0}, Case5{40, 1}, Case5{64, 7}, Case5{100, 8}, Case5{173, 17}, Case5{104, 8.5},
                           Case5{112, 9.5}, Case5{144, 13 + 4.0 / 9}, Case5{153, 14.5}, Case5{161, 15.5},
                           Case5{169, 16.5}, Case5{177, 17}, Case5{32, 0}, Case5{0, 0}, Case5{68, 7 + 4.0 / 36}}) {
        EXPECT_NEAR(channel5Position(c.channel), c.position, 1e-9) << c.channel;
    }
    // 104 halfway between 100 and 108 on the axis, 161 right of 157.
    EXPECT_NEAR(channel5AxisX(l, channel5Position(104)), (channel5AxisX(l, 8) + channel5AxisX(l, 9)) / 2, kTolerance);
    EXPECT_GT(channel5AxisX(l, channel5Position(161)), channel5AxisX(l, 15));
    EXPECT_EQ(channelListPosition(std::span<const int>{}, 40), 0);
}

TEST(SpectrumTrapezoidGeometryTest, ShapesAndClampsInBothBands) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    struct Case {
        const char* name;
        TrapezoidGeometry g;
        double centerX, peak, leftFoot, leftShoulder, rightShoulder, rightFoot, labelX, labelY, labelMaxWidth;
    };
    const double slot = l.channelSlot5;
    const double x104 = 384.2 + 571.8 * 8.5 / 17;  // halfway between 100 and 108
    const Case cases[] = {
        {"2.4 ch6 -70", trapezoid24(l, 6, -70), 161.77, 210, 114.66, 128.79, 194.74, 208.88, 161.77, 200, 146.79},
        // Band edges: the feet and shoulders stop short of the margin and the split line.
        {"2.4 ch1", trapezoid24(l, 1, -50), 44, 148, 35, 37, 76.98, 91.11, 59, 138, 146.79},
        {"2.4 ch14", trapezoid24(l, 14, -50), 350.2, 148, 303.09, 317.22, 357.2, 359.2, 335.2, 138, 146.79},
        {"5 ch36 80 MHz -50", trapezoid5(l, 36, ChannelWidth::eighty, -50), 384.2, 148, 361.2, 363.2, 435.50, 444.56,
         385.2, 138, 200.13},
        {"5 ch173 20 MHz", trapezoid5(l, 173, ChannelWidth::twenty, -60), 956, 179, 956 - slot / 2,
         956 - 0.85 * slot / 2, 963, 965, 941, 169, 200.13},
        // Flat at the baseline, and the label clamped under the header at the top and above the plot.
        {"5 ch104 -90", trapezoid5(l, 104, ChannelWidth::twenty, -90), x104, 272, x104 - slot / 2,
         x104 - 0.85 * slot / 2, x104 + 0.85 * slot / 2, x104 + slot / 2, x104, 262, 200.13},
        {"2.4 ch6 -10", trapezoid24(l, 6, -10), 161.77, 24, 114.66, 128.79, 194.74, 208.88, 161.77, 30, 146.79},
        {"2.4 ch6 -5", trapezoid24(l, 6, -5), 161.77, 8.5, 114.66, 128.79, 194.74, 208.88, 161.77, 30, 146.79},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.g.centerX, c.centerX, kTolerance) << c.name;
        EXPECT_NEAR(c.g.peak, c.peak, kTolerance) << c.name;
        EXPECT_NEAR(c.g.leftFoot, c.leftFoot, kTolerance) << c.name;
        EXPECT_NEAR(c.g.leftShoulder, c.leftShoulder, kTolerance) << c.name;
        EXPECT_NEAR(c.g.rightShoulder, c.rightShoulder, kTolerance) << c.name;
        EXPECT_NEAR(c.g.rightFoot, c.rightFoot, kTolerance) << c.name;
        EXPECT_NEAR(c.g.label.x, c.labelX, kTolerance) << c.name;
        EXPECT_NEAR(c.g.label.y, c.labelY, kTolerance) << c.name;
        EXPECT_NEAR(c.g.labelMaxWidth, c.labelMaxWidth, kTolerance) << c.name;
    }
}

TEST(SpectrumTrapezoidGeometryTest, WidthDecidesHalfWidthAndSlotBarOnlyIn5GHz) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    const double slot = l.channelSlot5;
    struct Case {
        ChannelWidth width;
        double halfWidthInSlots;
        bool hasBar;
    };
    // 160 and 320 MHz are twice and four times as wide as 80 MHz.
    for (const Case& c : {Case{ChannelWidth::twenty, 0.5, false}, Case{ChannelWidth::forty, 1.0, true},
                          Case{ChannelWidth::eighty, 1.9, true}, Case{ChannelWidth::oneSixty, 3.8, true},
                          Case{ChannelWidth::threeTwenty, 7.6, true}}) {
        const TrapezoidGeometry g = trapezoid5(l, 100, c.width, -50);
        EXPECT_NEAR(g.rightFoot - g.centerX, c.halfWidthInSlots * slot, kTolerance) << static_cast<int>(c.width);
        EXPECT_NEAR(g.centerX - g.leftFoot, c.halfWidthInSlots * slot, kTolerance) << static_cast<int>(c.width);
        EXPECT_EQ(g.slotBar.has_value(), c.hasBar) << static_cast<int>(c.width);
    }
    // Near the band's ends they are clamped like every shape, the slot bar kept inside.
    const TrapezoidGeometry low = trapezoid5(l, 36, ChannelWidth::threeTwenty, -50);
    EXPECT_NEAR(low.leftFoot, l.splitX + 1, kTolerance);
    EXPECT_NEAR(low.leftShoulder, l.splitX + 3, kTolerance);
    EXPECT_NEAR(low.rightFoot, 384.2 + 7.6 * slot, kTolerance);
    const TrapezoidGeometry high = trapezoid5(l, 173, ChannelWidth::oneSixty, -50);
    EXPECT_NEAR(high.rightFoot, 965, kTolerance);
    EXPECT_NEAR(high.rightShoulder, 963, kTolerance);
    ASSERT_TRUE(high.slotBar.has_value());
    EXPECT_NEAR(high.slotBar->center.x, 966 - 0.4 * slot - 2, kTolerance);
    const TrapezoidGeometry eighty = trapezoid5(l, 36, ChannelWidth::eighty, -50);
    ASSERT_TRUE(eighty.slotBar.has_value());
    EXPECT_NEAR(eighty.slotBar->width, 25.41, kTolerance);
    EXPECT_NEAR(eighty.slotBar->height, 124, kTolerance);
    EXPECT_NEAR(eighty.slotBar->center.x, 384.2, kTolerance);
    EXPECT_NEAR(eighty.slotBar->center.y, 210, kTolerance);
}

TEST(SpectrumTrapezoidChartTest, ShapesSkipOtherBandsAndEmphasiseOnlyTheSelectedId) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    std::vector<WiFiAccessPoint> aps{
        accessPoint("aa", WiFiBand::twoPointFour, 6, -60),
        accessPoint("bb", WiFiBand::six, 37, -60),
        accessPoint("cc", WiFiBand::five, 36, -60, ChannelWidth::twenty, ""),
        accessPoint("dd", WiFiBand::five, 44, -60, ChannelWidth::twenty, "Lab"),
    };
    aps[3].isHidden = true;
    aps[0].colorHex = "not a colour";

    const auto shapes = rfTrapezoids(l, aps, std::string("cc"));
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].bssid, "aa");
    EXPECT_EQ(shapes[1].bssid, "cc");
    EXPECT_EQ(shapes[2].bssid, "dd");
    EXPECT_EQ(shapes[0].displayName, "Office");
    EXPECT_EQ(shapes[1].displayName, "Hidden Network");
    EXPECT_EQ(shapes[2].displayName, "Hidden Network");
    EXPECT_EQ(shapes[0].color, (Color{0, 0, 0, 1}));
    EXPECT_FALSE(shapes[0].isSelected);
    EXPECT_TRUE(shapes[1].isSelected);

    // The comparison is exact; without an id nothing is emphasised.
    for (const std::optional<std::string>& id : {std::optional<std::string>{}, std::optional<std::string>{"CC"}}) {
        for (const auto& shape : rfTrapezoids(l, aps, id)) EXPECT_FALSE(shape.isSelected) << shape.bssid;
    }
}

TEST(SpectrumTrapezoidChartTest, HitTestFindsTheTopmostShape) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    const std::vector<WiFiAccessPoint> aps{
        accessPoint("under", WiFiBand::twoPointFour, 6, -40),
        accessPoint("over", WiFiBand::twoPointFour, 6, -70),
        accessPoint("flat", WiFiBand::five, 149, -90),
        accessPoint("wide", WiFiBand::five, 100, -50, ChannelWidth::eighty),
    };
    const auto shapes = rfTrapezoids(l, aps, std::nullopt);
    struct Case {
        const char* name;
        ChartPoint at;
        std::optional<std::size_t> hit;
    };
    const double x6 = channel24X(l, 6);
    const double x149 = (l.splitX + 24) + l.trapezoidSpan5 * 14 / 17;
    const double x100 = (l.splitX + 24) + l.trapezoidSpan5 * 8 / 17;
    const Case cases[] = {
        {"where both overlap, the later", {x6, 250}, 1},
        {"above the later, the earlier", {x6, 150}, 0},
        {"outside both", {x6 + 60, 250}, std::nullopt},
        {"the header", {x6, 5}, std::nullopt},
        {"on a flat shape's line", {x149, l.baseline}, 2},
        {"just above a flat shape", {x149, l.baseline - 1}, 2},
        {"well above a flat shape", {x149, l.baseline - 10}, std::nullopt},
        {"inside an 80 MHz shape", {x100 + 40, 200}, 3},
        {"the 2.4 GHz axis labels", {x6, l.labelRow}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(spectrumHitTest(shapes, l.baseline, c.at), c.hit) << c.name;
}

TEST(SpectrumTrapezoidChartTest, DbmLabelsAtBothEndsInThresholdColours) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    const ChartScene scene = spectrumTrapezoidScene(l, {}, std::nullopt);
    struct Case {
        const char* text;
        double y;
        NamedColor color;
    };
    for (const Case& c : {Case{"-10", 24, NamedColor::green}, Case{"-50", 148, NamedColor::green},
                          Case{"-60", 179, NamedColor::yellow}, Case{"-70", 210, NamedColor::red},
                          Case{"-90", 272, NamedColor::red}}) {
        const auto labels = textsNamed(scene, c.text);
        ASSERT_EQ(labels.size(), 2u) << c.text;
        EXPECT_NEAR(labels[0]->center.x, 17, kTolerance);
        EXPECT_NEAR(labels[1]->center.x, 983, kTolerance);
        for (const ChartText* label : labels) {
            EXPECT_NEAR(label->center.y, c.y, kTolerance) << c.text;
            EXPECT_EQ(label->color, paint(c.color)) << c.text;
            EXPECT_EQ(label->font, (ChartFont{9, FontWeight::medium, true}));
        }
    }
}

TEST(SpectrumTrapezoidChartTest, AxisHighlightsFixed24ChannelsAndTheSelected5GHzChannel) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    struct Case {
        std::optional<int> selectedChannel;
        std::vector<std::string> pillLabels;  // pills are drawn just before their numbers
    };
    // The view passes only a 5 GHz selection's channel.
    const Case cases[] = {
        {std::nullopt, {"1", "6", "11"}},
        {149, {"1", "6", "11", "149"}},
        {104, {"1", "6", "11", "104"}},  // a channel missing from the list, at its own place
        {161, {"1", "6", "11", "161"}},
    };
    for (const Case& c : cases) {
        const ChartScene scene = spectrumTrapezoidScene(l, {}, c.selectedChannel);
        std::vector<std::string> pills;
        for (std::size_t i = 0; i + 1 < scene.size(); ++i) {
            const auto* rect = std::get_if<ChartRect>(&scene[i]);
            const auto* text = std::get_if<ChartText>(&scene[i + 1]);
            if (rect && text && rect->cornerRadius == 3) pills.push_back(text->text);
        }
        EXPECT_EQ(pills, c.pillLabels) << c.selectedChannel.value_or(0);
    }

    const ChartScene scene = spectrumTrapezoidScene(l, {}, 36);
    const auto selected = textsNamed(scene, "36");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0]->font, (ChartFont{12, FontWeight::bold, true}));
    EXPECT_EQ(selected[0]->color, paint(NamedColor::cyan));
    EXPECT_NEAR(selected[0]->center.x, 380.2, kTolerance);
    EXPECT_NEAR(selected[0]->center.y, 285, kTolerance);
    EXPECT_EQ(textsNamed(scene, "124")[0]->color, paint(NamedColor::indigo, 0.9));
    EXPECT_EQ(textsNamed(scene, "149")[0]->color, paint(NamedColor::cyan, 0.95));
    EXPECT_EQ(textsNamed(scene, "7")[0]->font, (ChartFont{11, FontWeight::medium, true}));

    // An unlisted selection sits between its neighbours; their labels, which
    // its pill would touch, give way, their ticks stay.
    const ChartScene off = spectrumTrapezoidScene(l, {}, 104);
    const auto label104 = textsNamed(off, "104");
    ASSERT_EQ(label104.size(), 1u);
    EXPECT_NEAR(label104[0]->center.x, (channel5AxisX(l, 8) + channel5AxisX(l, 9)) / 2, kTolerance);
    EXPECT_TRUE(textsNamed(off, "100").empty());
    EXPECT_TRUE(textsNamed(off, "108").empty());
    EXPECT_EQ(textsNamed(off, "116").size(), 1u);
    EXPECT_EQ(countOf<ChartLine>(off), countOf<ChartLine>(scene) + 1);
}

// The labels of a row, left to right, as the chart draws them (nominal metrics).
std::vector<std::pair<double, double>> axisLabelSpans(const ChartScene& scene, double labelRow, double from,
                                                      double to) {
    std::vector<std::pair<double, double>> spans;
    const ChartMetrics metrics;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        const auto* text = std::get_if<ChartText>(&scene[i]);
        if (!text || text->center.y != labelRow || text->center.x < from || text->center.x > to) continue;
        const auto* pill = i > 0 ? std::get_if<ChartRect>(&scene[i - 1]) : nullptr;
        const double width = pill && pill->cornerRadius == 3 ? pill->width : metrics.textWidth(text->font, text->text);
        spans.emplace_back(text->center.x - width / 2, text->center.x + width / 2);
    }
    return spans;
}

TEST(SpectrumTrapezoidChartTest, AxisLabelsThatWouldTouchAreLeftOutButEveryTickStays) {
    struct Case {
        double w;
        std::optional<int> selected;
        std::size_t minimumShown5;
    };
    for (const Case& c : {Case{1000, std::nullopt, 18}, Case{1000, 161, 17}, Case{600, 36, 9}, Case{300, 173, 4},
                          Case{300, 153, 4}}) {
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(c.w, 300);
        const ChartScene scene = spectrumTrapezoidScene(l, {}, c.selected);
        std::size_t ticks = 0;
        for (const ChartElement& e : scene) {
            const auto* line = std::get_if<ChartLine>(&e);
            ticks += line && line->from.y == l.baseline && line->from.x == line->to.x ? 1 : 0;
        }
        EXPECT_EQ(ticks, 14u + 18u + (c.selected && c.selected != 36 && c.selected != 173 ? 1u : 0u)) << c.w;

        const auto spans24 = axisLabelSpans(scene, l.labelRow, 0, l.splitX);
        const auto spans5 = axisLabelSpans(scene, l.labelRow, l.splitX, c.w);
        for (const auto* spans : {&spans24, &spans5}) {
            for (std::size_t i = 1; i < spans->size(); ++i) {
                EXPECT_GE((*spans)[i].first, (*spans)[i - 1].second + 2) << c.w << " label " << i;
            }
        }
        EXPECT_GE(spans5.size(), c.minimumShown5) << c.w;
        if (c.selected) {
            EXPECT_EQ(textsNamed(scene, std::to_string(*c.selected)).size(), 1u) << c.w;
        }
        for (const char* fixed : {"1", "6", "11"}) EXPECT_EQ(textsNamed(scene, fixed).size(), 1u) << c.w;
    }
}

TEST(SpectrumTrapezoidChartTest, SceneWithoutAccessPointsAndWithOne) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    const ChartScene empty = spectrumTrapezoidScene(l, {}, std::nullopt);
    EXPECT_EQ(countOf<ChartPolygon>(empty), 0u);
    EXPECT_EQ(textsNamed(empty, "2.4 GHz").size(), 1u);
    EXPECT_EQ(textsNamed(empty, "5 GHz").size(), 1u);
    EXPECT_EQ(textsNamed(empty, "ISM").size(), 1u);
    for (const char* unii : {"UNII-1", "UNII-2A", "UNII-2C", "UNII-3", "UNII-4"}) {
        EXPECT_EQ(textsNamed(empty, unii).size(), 1u) << unii;
    }

    const auto shapes = rfTrapezoids(
        l, {accessPoint("a", WiFiBand::five, 36, -50, ChannelWidth::eighty, "Lab")}, std::string("a"));
    const ChartScene one = spectrumTrapezoidScene(l, shapes, std::nullopt);
    ASSERT_EQ(one.size(), empty.size() + 4);  // slot bar, centre line, trapezoid, label, on top of the rest
    const auto& bar = std::get<ChartRect>(one[empty.size()]);
    EXPECT_NEAR(std::get<Color>(bar.fill).opacity, 0.18, 1e-9);
    const auto& line = std::get<ChartLine>(one[empty.size() + 1]);
    EXPECT_EQ(line.dash, (ChartDash{3, 3}));
    const auto& trapezoid = std::get<ChartPolygon>(one[empty.size() + 2]);
    EXPECT_NEAR(std::get<Color>(*trapezoid.fill).opacity, 0.35, 1e-9);
    EXPECT_EQ(trapezoid.strokeWidth, 2.5);
    const auto& label = std::get<ChartText>(one[empty.size() + 3]);
    EXPECT_EQ(label.text, "Lab");
    EXPECT_NEAR(*label.maxWidth, 200.13, kTolerance);

    // A bar under the baseline (signal below −90 dBm) is left out.
    const auto weak = rfTrapezoids(l, {accessPoint("a", WiFiBand::five, 36, -95, ChannelWidth::forty)}, {});
    EXPECT_EQ(spectrumTrapezoidScene(l, weak, std::nullopt).size(), empty.size() + 3);
}

TEST(SpectrumTrapezoidChartTest, NameLabelsWithoutRoomAreLeftOut) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    // Four on channel 36 a dB apart (their labels would overlap), one well
    // below them, one on another channel.
    const std::vector<WiFiAccessPoint> aps{
        accessPoint("a", WiFiBand::five, 36, -50, ChannelWidth::twenty, "A"),
        accessPoint("b", WiFiBand::five, 36, -51, ChannelWidth::twenty, "B"),
        accessPoint("c", WiFiBand::five, 36, -52, ChannelWidth::twenty, "C"),
        accessPoint("d", WiFiBand::five, 36, -53, ChannelWidth::twenty, "D"),
        accessPoint("low", WiFiBand::five, 36, -80, ChannelWidth::twenty, "Low"),
        accessPoint("far", WiFiBand::five, 149, -51, ChannelWidth::twenty, "Far"),
    };
    const auto labelsOf = [&](const std::optional<std::string>& selected) {
        std::vector<std::string> names;
        for (const ChartElement& e : spectrumTrapezoidContent(l, rfTrapezoids(l, aps, selected), std::nullopt)) {
            if (const auto* t = std::get_if<ChartText>(&e); t && t->font.size == 9) names.push_back(t->text);
        }
        return names;
    };
    // The topmost of the stack (the last drawn) keeps its name, drawn in list order.
    EXPECT_EQ(labelsOf(std::nullopt), (std::vector<std::string>{"D", "Low", "Far"}));
    // The selected one keeps its name wherever it is in the stack.
    EXPECT_EQ(labelsOf(std::string("b")), (std::vector<std::string>{"B", "Low", "Far"}));
    // Every shape is drawn all the same.
    EXPECT_EQ(countOf<ChartPolygon>(spectrumTrapezoidContent(l, rfTrapezoids(l, aps, std::nullopt), std::nullopt)),
              aps.size());
}

TEST(SpectrumTrapezoidChartTest, HeaderRowIsCentredAndOverhangsByItsGaps) {
    // Nominal metrics: an 8 px label is 9.6 high, so the column is 13.6 high around y 12.
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    const ChartScene scene = spectrumTrapezoidScene(l, {}, std::nullopt);
    const double w5 = l.headerWidth5;
    const double left = (l.splitX + 10) - 8;
    struct Case {
        const char* label;
        double centerX;
    };
    for (const Case& c : {Case{"UNII-1", left + 0.08 * w5}, Case{"UNII-2C", left + 0.5 * w5 + 8},
                          Case{"UNII-4", left + 0.92 * w5 + 16}}) {
        const auto text = textsNamed(scene, c.label);
        ASSERT_EQ(text.size(), 1u);
        EXPECT_NEAR(text[0]->center.x, c.centerX, kTolerance) << c.label;
        EXPECT_NEAR(text[0]->center.y, 12 - 6.8 + 4.8, kTolerance) << c.label;
    }
}

}  // namespace
}  // namespace orvanescope
