/*
 * Checks the 6 GHz spectrum chart through plain data. A pane size gives a layout, access points
 * become trapezoid shapes on it, names are placed on those shapes, and a scene lists the drawing
 * elements whose positions, fonts and paints are compared. Each test builds a 1000 × 300 pane, so
 * the expected numbers follow from its 932 × 248 plot with the corner at (34, 26). Name boxes are
 * read, and named shapes drawn, after placeNameLabels has run.
 */
#include "core/inspect/Spectrum6GHzChart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvanescope {
namespace {

// Expected positions are written to two decimals, such as 66.14 for 34 + 932 / 29, and the
// comparison allows for that rounding.
constexpr double kTolerance = 0.01;

ChartPaint paint(NamedColor color, double opacity = 1) { return Tint{color, opacity}; }

// Returns the first exact match in drawing order, or null. The pointer leads into the scene's own
// element, so it is good for as long as that scene lives unchanged.
const ChartText* textNamed(const ChartScene& scene, const std::string& text) {
    for (const ChartElement& element : scene) {
        if (const auto* t = std::get_if<ChartText>(&element); t && t->text == text) return t;
    }
    return nullptr;
}

bool hasSymbol(const ChartScene& scene) {
    for (const ChartElement& element : scene) {
        if (std::holds_alternative<ChartSymbol>(element)) return true;
    }
    return false;
}

TEST(Spectrum6GHzChartTest, LayoutOfAWidePaneAndTheMinimumPlot) {
    // The pane loses 68 across and 52 down: 1000 − 68 = 932 and 300 − 52 = 248. With its top at 26
    // the baseline falls at 274, and the channel numbers 13 below that.
    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    EXPECT_EQ(l.plotWidth, 932);
    EXPECT_EQ(l.plotHeight, 248);
    EXPECT_EQ(l.baseline, 274);
    EXPECT_EQ(l.labelRow, 287);
    EXPECT_EQ(l.plotCenterX, 500);
    // Levels run linearly from −10 dBm at the top to −90 on the baseline, 248 / 80 = 3.1 points
    // per dB: −60 gives 26 + 50 × 3.1 = 181.
    for (const auto& [dBm, y] : std::vector<std::pair<int, double>>{{-10, 26}, {-50, 150}, {-60, 181}, {-90, 274}}) {
        EXPECT_NEAR(l.y(dBm), y, kTolerance) << dBm;
    }
    // Here 120 − 68 = 52 and 100 − 52 = 48 are too small, so the plot is held at 100 × 80 even
    // though it then reaches past the pane. Its centre is 34 + 50 = 84.
    const Spectrum6GHzLayout small = spectrum6GHzLayout(120, 100);
    EXPECT_EQ(small.plotWidth, 100);
    EXPECT_EQ(small.plotHeight, 80);
    EXPECT_EQ(small.plotCenterX, 84);
}

TEST(Spectrum6GHzChartTest, ChannelListPositionsAndPreferredScanningChannels) {
    // The list goes from 1 to 5 and then on by 8, which makes 30 channels and 29 equal steps of
    // 32.14 on the axis.
    EXPECT_EQ(kSpectrumChannels6.front(), 1);
    EXPECT_EQ(kSpectrumChannels6[1], 5);
    EXPECT_EQ(kSpectrumChannels6[2], 13);
    EXPECT_EQ(kSpectrumChannels6.back(), 229);

    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    const ChartScene scene = spectrum6GHzScene(l, {}, std::nullopt, false);
    struct Case {
        int channel;
        double x;
        bool preferred;
    };
    for (const Case& c : {Case{1, 34, false}, Case{5, 66.14, true}, Case{13, 98.28, false}, Case{21, 130.41, true},
                          Case{221, 933.86, false}, Case{229, 966, true}}) {
        // Listed channels are spaced by their place in the list, not by number: 5 and 13 stand at
        // 34 + 32.14 and 34 + 64.28, although they are 4 and 8 numbers past the one before.
        EXPECT_EQ(isPreferredScanningChannel(c.channel), c.preferred) << c.channel;
        const ChartText* label = textNamed(scene, std::to_string(c.channel));
        ASSERT_NE(label, nullptr) << c.channel;
        EXPECT_NEAR(label->center.x, c.x, kTolerance) << c.channel;
        EXPECT_NEAR(label->center.y, 287, kTolerance) << c.channel;
        // The inner parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(label->font, (ChartFont{10.5, c.preferred ? FontWeight::bold : FontWeight::medium, true}));
        EXPECT_EQ(label->color,
                  c.preferred ? paint(NamedColor::red) : paint(NamedColor::secondary, 0.9));
    }
    // The preferred channels run from 5 to 229 by 16, (229 − 5) / 16 + 1 = 15. Counting over the
    // whole list catches a wrong answer for a channel the cases above leave out.
    int preferred = 0;
    for (const int c : kSpectrumChannels6) preferred += isPreferredScanningChannel(c) ? 1 : 0;
    EXPECT_EQ(preferred, 15);
}

TEST(Spectrum6GHzChartTest, HeaderTitleAndGridFollowThePlot) {
    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    const ChartScene scene = spectrum6GHzScene(l, {}, std::nullopt, false);
    // The row is 956 wide from 22 to 978: blocks of 372.8, 139.8, 279.6 and 139.8, 8 apart.
    struct Case {
        const char* label;
        double centerX;
        NamedColor color;
    };
    for (const Case& c : {Case{"UNII-5", 22 + 186.4, NamedColor::purple}, Case{"UNII-6", 402.8 + 69.9, NamedColor::pink},
                          Case{"UNII-7", 550.6 + 139.8, NamedColor::orange}, Case{"UNII-8", 838.2 + 69.9, NamedColor::red}}) {
        // The blocks take 40, 15, 30 and 15 % of the plot's 932. The three gaps come on top, so
        // the row overhangs the plot by 12 on either side.
        const ChartText* text = textNamed(scene, c.label);
        ASSERT_NE(text, nullptr) << c.label;
        EXPECT_NEAR(text->center.x, c.centerX, kTolerance) << c.label;
        EXPECT_EQ(text->color, paint(c.color)) << c.label;
    }
    const ChartText* title = textNamed(scene, "6 GHz (Wi-Fi 6E / 7)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->center, (ChartPoint{500, 46}));
    EXPECT_EQ(title->color, paint(NamedColor::purple, 0.38));
    const ChartText* level = textNamed(scene, "-60");
    ASSERT_NE(level, nullptr);
    EXPECT_NEAR(level->center.y, 181, kTolerance);
    EXPECT_EQ(level->color, paint(NamedColor::yellow));
}

TEST(Spectrum6GHzChartTest, EmptyStateOnlyWithoutA6GHzAccessPoint) {
    auto ap = [](WiFiBand band) {
        WiFiAccessPoint a;
        a.band = band;
        return a;
    };
    struct Case {
        std::vector<WiFiAccessPoint> list;
        bool empty;
    };
    // An empty list counts as having no 6 GHz network, and a single such entry at any place in the
    // list ends the empty state.
    const Case cases[] = {
        {{}, true},
        {{ap(WiFiBand::twoPointFour), ap(WiFiBand::five)}, true},
        {{ap(WiFiBand::five), ap(WiFiBand::six), ap(WiFiBand::twoPointFour)}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(showsSpectrum6EmptyState(c.list), c.empty) << c.list.size();

    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    // The last argument alone calls up the message: a scene without shapes stays plain while it is
    // false.
    EXPECT_FALSE(hasSymbol(spectrum6GHzScene(l, {}, std::nullopt, false)));
    EXPECT_EQ(textNamed(spectrum6GHzScene(l, {}, std::nullopt, false), "No 6 GHz Wi-Fi 6E / Wi-Fi 7 Networks in Range"), nullptr);

    // Nominal metrics: a 26 symbol and a 12-high caption, 6 apart, centred on (500, 150).
    const ChartScene scene = spectrum6GHzScene(l, {}, std::nullopt, true);
    const ChartText* message = textNamed(scene, "No 6 GHz Wi-Fi 6E / Wi-Fi 7 Networks in Range");
    ASSERT_NE(message, nullptr);
    EXPECT_NEAR(message->center.x, 500, kTolerance);
    // The stack is 26 + 6 + 12 = 44 high and starts 22 above the middle, at 128. The symbol is
    // centred at 128 + 13 = 141 and the caption at 128 + 32 + 6 = 166.
    EXPECT_NEAR(message->center.y, 150 - 22 + 32 + 6, kTolerance);
    // Symbol and message are the last two elements, so they lie over the frame. std::get throws if
    // another kind of element stands there.
    const auto& symbol = std::get<ChartSymbol>(scene[scene.size() - 2]);
    EXPECT_EQ(symbol.name, "antenna.radiowaves.left.and.right");
    EXPECT_NEAR(symbol.center.y, 150 - 22 + 13, kTolerance);
}

WiFiAccessPoint sixGHz(std::string bssid, int channel, ChannelWidth width, int signal) {
    WiFiAccessPoint ap;
    ap.bssid = std::move(bssid);
    ap.ssid = "Lab";
    ap.band = WiFiBand::six;
    ap.channel = channel;
    ap.width = width;
    ap.signal = signal;
    ap.colorHex = "#AF52DE";
    return ap;
}

TEST(Spectrum6GHzChartTest, AccessPointsSpanTheirChannelBlocksOnThisAxis) {
    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    const double step = 932.0 / 29;
    // Turns a place in the channel list, counted from 0, into an x: 37 is entry 5, so x(5) = 34 +
    // 5 × 32.14 = 194.69.
    const auto x = [&](double position) { return 34 + step * position; };
    // A block's edges lie 2 channel numbers outside its first and last channel. For 37 at 160 MHz
    // they are 31 and 63: 31 is 2 of the 8 from 29 (place 4) to 37, hence 4.25, and 63 is likewise
    // 8.25. A bar is expected for widths above 20 MHz.
    struct Case {
        const char* name;
        int channel;
        ChannelWidth width;
        double leftFoot, centerX, rightFoot;
        bool bar;
    };
    // The axis lists 1, 5, 13, 21 …: an edge between listed channels sits
    // between them by MHz (channel 31 a quarter of the way from 29 to 37).
    const Case cases[] = {
        {"37 at 160 MHz, its 8 channels 33-61", 37, ChannelWidth::oneSixty, x(4.25), x(6.25), x(8.25), true},
        {"133 at 80 MHz, 129-141", 133, ChannelWidth::eighty, x(16.25), x(17.25), x(18.25), true},
        {"9 at 20 MHz, between 5 and 13", 9, ChannelWidth::twenty, x(1.25), x(1.5), x(1.75), false},
        {"33 at 40 MHz, 33-37", 33, ChannelWidth::forty, x(4.25), x(4.75), x(5.25), true},
        {"69 at 320 MHz, 65-125", 69, ChannelWidth::threeTwenty, x(8.25), x(12.25), x(16.25), true},
        // Channels 1 and 229 stand on the plot's edges: the blocks at the band's
        // ends reach into the margins, whole and at their place.
        {"5 at 320 MHz, 1-61", 5, ChannelWidth::threeTwenty, x(-0.5), x(4.25), x(8.25), true},
        {"1 at 20 MHz", 1, ChannelWidth::twenty, x(-0.5), x(0), x(0.5), false},
        {"229 at 320 MHz, 225-229", 229, ChannelWidth::threeTwenty, x(28.25), x(28.75), x(29.25), true},
        {"233, past the axis's last channel", 233, ChannelWidth::twenty, x(29.25), x(29.5), x(29.75), false},
    };
    for (const Case& c : cases) {
        const TrapezoidGeometry g = trapezoid6(l, c.channel, c.width, -50);
        EXPECT_NEAR(g.leftFoot, c.leftFoot, kTolerance) << c.name;
        EXPECT_NEAR(g.centerX, c.centerX, kTolerance) << c.name;
        EXPECT_NEAR(g.rightFoot, c.rightFoot, kTolerance) << c.name;
        // All cases use −50 dBm, 26 + 40 × 3.1 = 150, with the label 10 higher. The label limits
        // are the plot's edges, 34 and 966, moved in by 1.
        EXPECT_NEAR(g.peak, 150, kTolerance) << c.name;
        EXPECT_NEAR(g.label.y, 140, kTolerance) << c.name;
        EXPECT_NEAR(g.labelLeft, 35, kTolerance) << c.name;
        EXPECT_NEAR(g.labelRight, 965, kTolerance) << c.name;
        EXPECT_EQ(g.slotBar.has_value(), c.bar) << c.name;
    }
    // Where the last block would reach past the pane's edge, it stops 5 inside it.
    EXPECT_NEAR(trapezoid6(spectrum6GHzLayout(1500, 300), 233, ChannelWidth::twenty, -50).rightFoot, 1495, kTolerance);
    // The names of the end blocks stay over the plot, off the dBm scales.
    auto ends = spectrum6Shapes(l,
                                {sixGHz("low", 1, ChannelWidth::twenty, -50),
                                 sixGHz("high", 233, ChannelWidth::twenty, -70)},
                                std::nullopt);
    placeNameLabels(ends, ChartMetrics{}, nameScale(l));
    for (const SpectrumAccessPointShape& shape : ends) {
        ASSERT_TRUE(shape.nameBox) << shape.bssid;
        EXPECT_GE(shape.nameBox->left, 35 - kTolerance) << shape.bssid;
        EXPECT_LE(shape.nameBox->right, 965 + kTolerance) << shape.bssid;
    }

    // Only 6 GHz access points are drawn, in list order; a click finds the topmost.
    WiFiAccessPoint five = sixGHz("five", 36, ChannelWidth::twenty, -40);
    five.band = WiFiBand::five;
    const std::vector<WiFiAccessPoint> aps{sixGHz("wide", 37, ChannelWidth::oneSixty, -50), five,
                                           sixGHz("narrow", 37, ChannelWidth::twenty, -70)};
    auto shapes = spectrum6Shapes(l, aps, std::string("wide"));
    placeNameLabels(shapes, ChartMetrics{}, nameScale(l));
    // The 5 GHz entry gives no shape, so shape 1 is the list's third entry.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].bssid, "wide");
    EXPECT_TRUE(shapes[0].isSelected);
    EXPECT_FALSE(shapes[1].isSelected);
    const double x37 = 34 + 5 * step;
    // Both blocks cover channel 37 at y 250, and the later one wins. x(7) is past the 20 MHz
    // block's foot at x(5.25) but inside the wide one, which ends at x(8.25). At y 100 the point
    // is above the higher peak, 150.
    EXPECT_EQ(spectrumHitTest(shapes, l.baseline, {x37, 250}), 1u);
    EXPECT_EQ(spectrumHitTest(shapes, l.baseline, {x(7), 250}), 0u);
    EXPECT_EQ(spectrumHitTest(shapes, l.baseline, {x37, 100}), std::nullopt);

    // Each shape: slot bar, centre line, fill and outline, name label, over the frame.
    const ChartScene frame = spectrum6GHzScene(l, {}, std::nullopt, false);
    const ChartScene drawn = spectrum6GHzScene(l, shapes, std::nullopt, false);
    // The 160 MHz shape adds all four elements; the 20 MHz one has no slot bar and adds three.
    EXPECT_EQ(drawn.size(), frame.size() + 4 + 3);
    ASSERT_NE(textNamed(drawn, "Lab"), nullptr);
}

TEST(Spectrum6GHzChartTest, TheSelectedChannelIsHighlightedAtItsPlace) {
    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    const double step = 932.0 / 29;
    struct Case {
        int channel;
        double x;
    };
    // 233, the band's last channel, half a step past 229; on a wide pane its pill stays on it.
    for (const Case& c : {Case{37, 34 + 5 * step}, Case{33, 34 + 4.5 * step}, Case{233, 966 + step / 2}}) {
        const ChartScene scene = spectrum6GHzScene(l, {}, c.channel, false);
        // The first match is taken, so the font check below also shows that no ordinary 10.5 label
        // of a listed channel such as 37 is drawn ahead of the selected one.
        const ChartText* label = textNamed(scene, std::to_string(c.channel));
        ASSERT_NE(label, nullptr) << c.channel;
        EXPECT_NEAR(label->center.x, c.x, kTolerance) << c.channel;
        EXPECT_EQ(label->font, (ChartFont{12, FontWeight::bold, true})) << c.channel;
        EXPECT_EQ(label->color, paint(NamedColor::purple)) << c.channel;
        bool pill = false;
        for (const ChartElement& e : scene) {
            const auto* rect = std::get_if<ChartRect>(&e);
            pill = pill || (rect && rect->cornerRadius == 3 && std::abs(rect->center.x - c.x) < kTolerance);
        }
        EXPECT_TRUE(pill) << c.channel;
    }
    const Spectrum6GHzLayout wide = spectrum6GHzLayout(2000, 300);
    // A step is 1932 / 29 = 66.62 here, so 233 would stand at 1966 + 33.31 = 1999.31, almost on
    // the pane's edge; its label is held 13 inside. The scene is a temporary that lives to the end
    // of this expression, so the pointer may not be kept beyond it.
    EXPECT_NEAR(textNamed(spectrum6GHzScene(wide, {}, 233, false), "233")->center.x, 1987, kTolerance);
    // Without a selection in the band the axis has no pill.
    for (const ChartElement& e : spectrum6GHzScene(l, {}, std::nullopt, false)) {
        const auto* rect = std::get_if<ChartRect>(&e);
        EXPECT_FALSE(rect && rect->cornerRadius == 3);
    }
}

}  // namespace
}  // namespace orvanescope
