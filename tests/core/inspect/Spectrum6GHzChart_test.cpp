#include "core/inspect/Spectrum6GHzChart.hpp"

#include <gtest/gtest.h>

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
    const ChartScene scene = spectrum6GHzScene(l, false);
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
    const ChartScene scene = spectrum6GHzScene(l, false);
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
    EXPECT_FALSE(hasSymbol(spectrum6GHzScene(l, false)));
    EXPECT_EQ(textNamed(spectrum6GHzScene(l, false), "No 6 GHz Wi-Fi 6E / Wi-Fi 7 Networks in Range"), nullptr);

    // Nominal metrics: a 26 symbol and a 12-high caption, 6 apart, centred on (500, 150).
    const ChartScene scene = spectrum6GHzScene(l, true);
    const ChartText* message = textNamed(scene, "No 6 GHz Wi-Fi 6E / Wi-Fi 7 Networks in Range");
    ASSERT_NE(message, nullptr);
    EXPECT_NEAR(message->center.x, 500, kTolerance);
    EXPECT_NEAR(message->center.y, 150 - 22 + 32 + 6, kTolerance);
    const auto& symbol = std::get<ChartSymbol>(scene[scene.size() - 2]);
    EXPECT_EQ(symbol.name, "antenna.radiowaves.left.and.right");
    EXPECT_NEAR(symbol.center.y, 150 - 22 + 13, kTolerance);
}

}  // namespace
}  // namespace orvanescope
