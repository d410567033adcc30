#include "core/inspect/Spectrum6GHzChart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvanescope {
namespace {

constexpr double kTolerance = 0.01;

ChartPaint paint(NamedColor color, double opacity = 1) { return Tint{color, opacity}; }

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
    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    EXPECT_EQ(l.plotWidth, 932);
    EXPECT_EQ(l.plotHeight, 248);
    EXPECT_EQ(l.baseline, 274);
    EXPECT_EQ(l.labelRow, 287);
    EXPECT_EQ(l.plotCenterX, 500);
    for (const auto& [dBm, y] : std::vector<std::pair<int, double>>{{-10, 26}, {-50, 150}, {-60, 181}, {-90, 274}}) {
        EXPECT_NEAR(l.y(dBm), y, kTolerance) << dBm;
    }
    const Spectrum6GHzLayout small = spectrum6GHzLayout(120, 100);
    EXPECT_EQ(small.plotWidth, 100);
    EXPECT_EQ(small.plotHeight, 80);
    EXPECT_EQ(small.plotCenterX, 84);
}

TEST(Spectrum6GHzChartTest, ChannelListPositionsAndPreferredScanningChannels) {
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
        EXPECT_EQ(isPreferredScanningChannel(c.channel), c.preferred) << c.channel;
        const ChartText* label = textNamed(scene, std::to_string(c.channel));
        ASSERT_NE(label, nullptr) << c.channel;
        EXPECT_NEAR(label->center.x, c.x, kTolerance) << c.channel;
        EXPECT_NEAR(label->center.y, 287, kTolerance) << c.channel;
        EXPECT_EQ(label->font, (ChartFont{10.5, c.preferred ? FontWeight::bold : FontWeight::medium, true}));
        EXPECT_EQ(label->color,
                  c.preferred ? paint(NamedColor::red) : paint(NamedColor::secondary, 0.9));
    }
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
    const Case cases[] = {
        {{}, true},
        {{ap(WiFiBand::twoPointFour), ap(WiFiBand::five)}, true},
        {{ap(WiFiBand::five), ap(WiFiBand::six), ap(WiFiBand::twoPointFour)}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(showsSpectrum6EmptyState(c.list), c.empty) << c.list.size();

    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    EXPECT_FALSE(hasSymbol(spectrum6GHzScene(l, {}, std::nullopt, false)));
    EXPECT_EQ(textNamed(spectrum6GHzScene(l, {}, std::nullopt, false), "No 6 GHz Wi-Fi 6E / Wi-Fi 7 Networks in Range"), nullptr);

    // Nominal metrics: a 26 symbol and a 12-high caption, 6 apart, centred on (500, 150).
    const ChartScene scene = spectrum6GHzScene(l, {}, std::nullopt, true);
    const ChartText* message = textNamed(scene, "No 6 GHz Wi-Fi 6E / Wi-Fi 7 Networks in Range");
    ASSERT_NE(message, nullptr);
    EXPECT_NEAR(message->center.x, 500, kTolerance);
    EXPECT_NEAR(message->center.y, 150 - 22 + 32 + 6, kTolerance);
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

TEST(Spectrum6GHzChartTest, AccessPointsAreDrawnByThe5GHzRuleOnThisAxis) {
    const Spectrum6GHzLayout l = spectrum6GHzLayout(1000, 300);
    const double step = 932.0 / 29;
    const double slot = 932.0 / 30;
    struct Case {
        const char* name;
        int channel;
        ChannelWidth width;
        double centerX, leftFoot, rightFoot;
        bool bar;
    };
    const Case cases[] = {
        {"37, listed, 160 MHz", 37, ChannelWidth::oneSixty, 34 + 5 * step, 34 + 5 * step - 3.8 * slot,
         34 + 5 * step + 3.8 * slot, true},
        {"133, 80 MHz", 133, ChannelWidth::eighty, 34 + 17 * step, 34 + 17 * step - 1.9 * slot,
         34 + 17 * step + 1.9 * slot, true},
        // Unlisted channels sit between their listed neighbours.
        {"9, between 5 and 13", 9, ChannelWidth::twenty, 34 + 1.5 * step, 34 + 1.5 * step - slot / 2,
         34 + 1.5 * step + slot / 2, false},
        {"33, between 29 and 37", 33, ChannelWidth::forty, 34 + 4.5 * step, 34 + 4.5 * step - slot,
         34 + 4.5 * step + slot, true},
        // 320 MHz is twice as wide as 160 MHz and stops at the plot's edges.
        {"69, 320 MHz", 69, ChannelWidth::threeTwenty, 34 + 9 * step, 34 + 9 * step - 7.6 * slot,
         34 + 9 * step + 7.6 * slot, true},
        {"5, 320 MHz", 5, ChannelWidth::threeTwenty, 34 + step, 35, 34 + step + 7.6 * slot, true},
        {"229, 320 MHz", 229, ChannelWidth::threeTwenty, 966, 966 - 7.6 * slot, 965, true},
        {"233, past the list", 233, ChannelWidth::twenty, 966, 966 - slot / 2, 965, false},
    };
    for (const Case& c : cases) {
        const TrapezoidGeometry g = trapezoid6(l, c.channel, c.width, -50);
        EXPECT_NEAR(g.centerX, c.centerX, kTolerance) << c.name;
        EXPECT_NEAR(g.leftFoot, c.leftFoot, kTolerance) << c.name;
        EXPECT_NEAR(g.rightFoot, c.rightFoot, kTolerance) << c.name;
        EXPECT_NEAR(g.peak, 150, kTolerance) << c.name;
        EXPECT_NEAR(g.label.y, 140, kTolerance) << c.name;
        EXPECT_GE(g.label.x, 34 + 25 - kTolerance) << c.name;
        EXPECT_LE(g.label.x, 966 - 25 + kTolerance) << c.name;
        EXPECT_EQ(g.slotBar.has_value(), c.bar) << c.name;
    }

    // Only 6 GHz access points are drawn, in list order; a click finds the topmost.
    WiFiAccessPoint five = sixGHz("five", 36, ChannelWidth::twenty, -40);
    five.band = WiFiBand::five;
    const std::vector<WiFiAccessPoint> aps{sixGHz("wide", 37, ChannelWidth::oneSixty, -50), five,
                                           sixGHz("narrow", 37, ChannelWidth::twenty, -70)};
    const auto shapes = spectrum6Shapes(l, aps, std::string("wide"));
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].bssid, "wide");
    EXPECT_TRUE(shapes[0].isSelected);
    EXPECT_FALSE(shapes[1].isSelected);
    const double x37 = 34 + 5 * step;
    EXPECT_EQ(spectrumHitTest(shapes, l.baseline, {x37, 250}), 1u);
    EXPECT_EQ(spectrumHitTest(shapes, l.baseline, {x37 + 3 * slot, 250}), 0u);
    EXPECT_EQ(spectrumHitTest(shapes, l.baseline, {x37, 100}), std::nullopt);

    // Each shape: slot bar, centre line, fill and outline, name label, over the frame.
    const ChartScene frame = spectrum6GHzScene(l, {}, std::nullopt, false);
    const ChartScene drawn = spectrum6GHzScene(l, shapes, std::nullopt, false);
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
    for (const Case& c : {Case{37, 34 + 5 * step}, Case{33, 34 + 4.5 * step}}) {
        const ChartScene scene = spectrum6GHzScene(l, {}, c.channel, false);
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
    // Without a selection in the band the axis has no pill.
    for (const ChartElement& e : spectrum6GHzScene(l, {}, std::nullopt, false)) {
        const auto* rect = std::get_if<ChartRect>(&e);
        EXPECT_FALSE(rect && rect->cornerRadius == 3);
    }
}

}  // namespace
}  // namespace orvanescope
