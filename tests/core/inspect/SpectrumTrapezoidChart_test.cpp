/*
 * Checks the shared 2.4 and 5 GHz chart from the pane size down to the drawing list. A layout
 * splits the plot between two channel axes, trapezoid24 and trapezoid5 turn one network into
 * corner points on it, and rfTrapezoids does so for a list. placeNameLabels then gives the shapes
 * their name boxes, which both the hit test and spectrumTrapezoidScene read, so it runs before
 * them. The order of a scene carries meaning, and several tests find elements by index or by their
 * neighbour. The check of the level labels also runs on the 6 GHz chart.
 */
#include "core/inspect/SpectrumTrapezoidChart.hpp"

#include "core/inspect/Spectrum6GHzChart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvanescope {
namespace {

// Meant for positions in points, which are written to two decimals. Places on a channel axis are
// plain fractions such as 13 + 4 / 9 and are compared to 1e-9 instead.
constexpr double kTolerance = 0.01;
// Picks the networks' names out of a scene. The level numbers have size 9 as well but differ in
// weight and in the last field, so a search by size alone would mix the two.
constexpr ChartFont kNameFont{9, FontWeight::semibold, false};
// Each of the nine levels at either end: a plate and the number.
constexpr std::size_t kLevelLabelElements = 9 * 2 * 2;

ChartPaint paint(NamedColor color, double opacity = 1) { return Tint{color, opacity}; }

// The defaults give a 20 MHz network with a name and a readable colour. Tests for the odd cases
// overwrite single fields afterwards, so such a case shows up at the place where it is used.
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

// Collects the exact matches in drawing order, so an index into the result has a meaning: for a
// level number, entry 0 is the left label and entry 1 the right. The pointers lead into the scene,
// which has to outlive them.
std::vector<const ChartText*> textsNamed(const ChartScene& scene, const std::string& text) {
    std::vector<const ChartText*> found;
    for (const ChartElement& element : scene) {
        if (const auto* t = std::get_if<ChartText>(&element); t && t->text == text) found.push_back(t);
    }
    return found;
}

// The middle of the pane, from its background (the scene's first element).
double paneMiddle(const ChartScene& scene) { return std::get<ChartRect>(scene.front()).center.x; }

template <typename T>
std::size_t countOf(const ChartScene& scene) {
    // std::count_if returns a signed count, while the scene sizes it is compared with are
    // unsigned; the cast avoids mixing the two.
    return static_cast<std::size_t>(
        std::count_if(scene.begin(), scene.end(), [](const ChartElement& e) { return std::holds_alternative<T>(e); }));
}

TEST(SpectrumTrapezoidLayoutTest, DerivedValuesOfAWideAndOfATooSmallPane) {
    struct Case {
        double w, h;
        double plotWidth, plotHeight, splitX, baseline, labelRow, span24, axisSpan5, g, w5;
    };
    // The plot starts at 34 and gives 35 % of its width to 2.4 GHz: 34 + 0.35 × 932 = 360.2. That
    // band's channels keep 10 clear at either end, 326.2 − 20 = 306.2. The 5 GHz axis runs from
    // splitX + 20 = 380.2 to w − 44 = 956, hence 575.8; trapezoidSpan5 is 4 less and headerWidth5
    // is 20 more.
    const Case cases[] = {
        {1000, 300, 932, 248, 360.2, 272, 285, 306.2, 575.8, 571.8, 595.8},
        // Below the minimum the plot keeps 100 × 80 and the 5 GHz spans, taken from w, shrink.
        {120, 100, 100, 80, 69, 104, 117, 15, -13, -17, 7},
    };
    for (const Case& c : cases) {
        // In the 120 wide pane the split stands at 34 + 35 = 69, but the 5 GHz axis still ends at
        // 120 − 44 = 76, before its start at 89. 76 − 89 = −13: code that uses these spans has to
        // expect negative values below the minimum size.
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(c.w, c.h);
        EXPECT_NEAR(l.plotWidth, c.plotWidth, kTolerance) << c.w;
        EXPECT_NEAR(l.plotHeight, c.plotHeight, kTolerance) << c.w;
        EXPECT_NEAR(l.splitX, c.splitX, kTolerance) << c.w;
        EXPECT_NEAR(l.baseline, c.baseline, kTolerance) << c.w;
        EXPECT_NEAR(l.labelRow, c.labelRow, kTolerance) << c.w;
        EXPECT_NEAR(l.channelSpan24, c.span24, kTolerance) << c.w;
        EXPECT_NEAR(l.axisSpan5, c.axisSpan5, kTolerance) << c.w;
        EXPECT_NEAR(l.trapezoidSpan5, c.g, kTolerance) << c.w;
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
        // The numbers on this axis are equally spaced, 306.2 / 13 = 23.55 apart, with 14 treated
        // like the rest: channel 6 is at 44 + 5 × 23.55 = 161.77.
        EXPECT_NEAR(channel24X(l, c.channel), c.x, kTolerance) << c.channel;
    }
    // The 18 listed channels take the places 0 to 17, so one step is 575.8 / 17 = 33.87 wide.
    EXPECT_NEAR(channel5AxisX(l, 0), 380.2, kTolerance);
    EXPECT_NEAR(channel5AxisX(l, 17), 956, kTolerance);

    struct Case5 {
        int channel;
        double position;
    };
    // Channels missing from the list sit between their listed neighbours by
    // number; 177, the band's last, half a step past 173; beyond the band
    // they take its ends' places.
    for (const Case5& c : {Case5{36, 0}, Case5{40, 1}, Case5{64, 7}, Case5{100, 8}, Case5{173, 17}, Case5{104, 8.5},
                           Case5{112, 9.5}, Case5{144, 13 + 4.0 / 9}, Case5{153, 14.5}, Case5{161, 15.5},
                           Case5{169, 16.5}, Case5{177, 17.5}, Case5{181, 17.5}, Case5{32, 0}, Case5{0, 0},
                           Case5{68, 7 + 4.0 / 36}}) {
        // A missing channel takes the share of the gap that its number has: 144 is 4 of the 9
        // numbers from 140 (place 13) to 149, and 68 is 4 of the 36 from 64 (place 7) to 100.
        EXPECT_NEAR(channel5Position(c.channel), c.position, 1e-9) << c.channel;
    }
    // 104 halfway between 100 and 108 on the axis, 161 right of 157.
    EXPECT_NEAR(channel5AxisX(l, channel5Position(104)), (channel5AxisX(l, 8) + channel5AxisX(l, 9)) / 2, kTolerance);
    EXPECT_GT(channel5AxisX(l, channel5Position(161)), channel5AxisX(l, 15));
    // An empty list has no neighbours to measure between, so the answer is 0 and not a read past
    // its end.
    EXPECT_EQ(channelListPosition(std::span<const int>{}, 40), 0);

    // Any point of the spectrum (a block's edge) maps linearly between the
    // listed channels around it, and beyond the list's ends by its end steps.
    struct Edge {
        double channel;
        double position;
    };
    for (const Edge& e : {Edge{34, -0.5}, Edge{38, 0.5}, Edge{62, 6.5}, Edge{66, 7 + 2.0 / 36}, Edge{98, 7 + 34.0 / 36},
                          Edge{102, 8.25}, Edge{130, 11.75}, Edge{147, 13 + 7.0 / 9}, Edge{175, 17.25},
                          Edge{181, 18}}) {
        // Nothing is clamped here, because a block's edge may lie beyond the band's channels: 181
        // goes on by the last step of 8 to 17 + 8 / 8 = 18, where channel5Position holds it at
        // 17.5. At the lower end the step is 4, so 34 comes to −2 / 4 = −0.5.
        EXPECT_NEAR(channelAxisPosition(kSpectrumChannels5, e.channel), e.position, 1e-9) << e.channel;
    }
    // In the plain list 14 is one number past 13, so 16 comes to 13 + 2 = 15. kSpectrumPlaces24,
    // used below, puts 14 at its distance in MHz, 12 / 5 = 2.4 numbers past 13, and 17.4 is then 2
    // / 2.4 of a step beyond it.
    EXPECT_NEAR(channelAxisPosition(kSpectrumChannels24, -1), -2, 1e-9);
    EXPECT_NEAR(channelAxisPosition(kSpectrumChannels24, 16), 15, 1e-9);
    // On the 2.4 GHz axis the step from 13 to 14 is 12 MHz (2.4 channel numbers), the others 5.
    for (const Edge& e : {Edge{-1, -2}, Edge{11, 10}, Edge{13, 12}, Edge{13.4, 12 + 0.4 / 2.4}, Edge{15, 12 + 2 / 2.4},
                          Edge{kChannel14Place, 13}, Edge{17.4, 13 + 2 / 2.4}}) {
        EXPECT_NEAR(channelAxisPosition(kSpectrumPlaces24, e.channel), e.position, 1e-9) << e.channel;
    }
}

TEST(SpectrumTrapezoidGeometryTest, TwoPointFourBlocksStandAtTheirMhzUpToChannel14) {
    // The axis lists 1 … 13, 5 MHz apart, then 14, 12 MHz above 13; x runs
    // linearly in MHz between listed channels and past the ends by the end step.
    for (const double w : {1000.0, 1400.0}) {
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(w, 300);
        const double step = l.channelSpan24 / 13;
        // An independent way to the same x, counted in MHz. 2412 is channel 1 at x 44 and 2472 is
        // channel 13. Up to there one step stands for 5 MHz, beyond it for 12, so 2482 lies 10 /
        // 12 of a step past channel 13.
        const auto atMhz = [&](double mhz) {
            return mhz <= 2472 ? 44 + step * (mhz - 2412) / 5 : channel24X(l, 13) + step * (mhz - 2472) / 12;
        };
        struct Case {
            const char* name;
            int channel;
            ChannelWidth width;
            std::optional<int> announced;
            double low, high;  // MHz
        };
        // The limits are the block's centre ∓ 10 MHz, or ∓ 20 at 40 MHz. Channel 9 would by
        // default pair with the channel below it; the announced centre 11 turns that into 9 + 13,
        // the same block as 13 at 40 MHz. Channel 14 keeps 20 MHz even when 40 is passed.
        const Case cases[] = {
            {"11", 11, ChannelWidth::twenty, {}, 2452, 2472},
            {"13", 13, ChannelWidth::twenty, {}, 2462, 2482},
            {"14", 14, ChannelWidth::twenty, {}, 2474, 2494},
            {"14 at 40 MHz: 20 MHz", 14, ChannelWidth::forty, {}, 2474, 2494},
            {"13 + 9 at 40 MHz", 13, ChannelWidth::forty, {}, 2442, 2482},
            {"9 + 13 at 40 MHz, announced", 9, ChannelWidth::forty, 11, 2442, 2482},
        };
        for (const Case& c : cases) {
            const TrapezoidGeometry g = trapezoid24(l, c.channel, c.width, -50, c.announced);
            const double low = atMhz(c.low);
            const double high = atMhz(c.high);
            // The centre belongs to the whole block and is taken before the right foot is cut.
            // Taken from the cut foot, 14 would slide left, off its own number on the axis.
            const double center = atMhz((c.low + c.high) / 2);
            // 14's upper edge lies past the split line, where the band stops.
            const double right = std::min(high, l.splitX - 1);
            EXPECT_NEAR(g.leftFoot, low, kTolerance) << c.name << " at " << w;
            EXPECT_NEAR(g.rightFoot, right, kTolerance) << c.name << " at " << w;
            EXPECT_NEAR(g.centerX, center, kTolerance) << c.name << " at " << w;
            EXPECT_NEAR(g.leftShoulder, center - 0.7 * (center - low), kTolerance) << c.name << " at " << w;
            // The shoulder is measured towards the uncut edge and then stopped on its own, 3 short
            // of the split line. For 14 at a width of 1000 that is 350.2 + 0.7 × 19.63 = 363.94,
            // cut to 357.2.
            EXPECT_NEAR(g.rightShoulder, std::min(center + 0.7 * (high - center), l.splitX - 3), kTolerance)
                << c.name << " at " << w;
        }
        // The number on the axis and the block above it come from different functions, and this
        // ties them together: a change to one spacing alone would part them.
        EXPECT_NEAR(trapezoid24(l, 14, ChannelWidth::twenty, -50).centerX, channel24X(l, 14), kTolerance);
        // 11 ends 2 MHz short of where 14 starts.
        EXPECT_NEAR(trapezoid24(l, 14, ChannelWidth::twenty, -50).leftFoot -
                        trapezoid24(l, 11, ChannelWidth::twenty, -50).rightFoot,
                    step * 2 / 12, kTolerance)
            << w;
    }
}

TEST(SpectrumTrapezoidGeometryTest, EachShapeSpansItsChannelBlock) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    // x24 takes a channel number, since one number is one step up to 13; x5 takes a place in the 5
    // GHz list, fractions included.
    const auto x24 = [&](double channel) { return 44 + l.channelSpan24 * (channel - 1) / 13; };
    const auto x5 = [&](double position) { return channel5AxisX(l, position); };
    struct Case {
        const char* name;
        TrapezoidGeometry g;
        double leftFoot, centerX, rightFoot, peak, labelY;
        double shoulderShare;  // of the way from the centre to each foot, before the clamps
    };
    // 20 MHz reaches 2 channel numbers to either side, 161.77 ∓ 2 × 23.55 = 114.66 and 208.88. At
    // 40 MHz channel 6 pairs with 10 and is centred on 8, while 11 pairs with 7 and is centred on
    // 9. The peak for −70 dBm lies at 24 + 60 × 3.1 = 210, its label 10 higher.
    const Case cases[] = {
        {"2.4 ch6 20 MHz -70", trapezoid24(l, 6, ChannelWidth::twenty, -70), 114.66, 161.77, 208.88, 210, 200, 0.7},
        // 40 MHz with the secondary channel above (1–7) or below (8–13).
        {"2.4 ch6 40 MHz", trapezoid24(l, 6, ChannelWidth::forty, -50), x24(4), x24(8), x24(12), 148, 138, 0.7},
        {"2.4 ch11 40 MHz", trapezoid24(l, 11, ChannelWidth::forty, -50), x24(5), x24(9), x24(13), 148, 138, 0.7},
        // Or where its HT Operation puts it.
        {"2.4 ch7 40 MHz, announced below", trapezoid24(l, 7, ChannelWidth::forty, -50, 5), x24(1), x24(5), x24(9), 148,
         138, 0.7},
        {"5 ch36 80 MHz, 36-48", trapezoid5(l, 36, ChannelWidth::eighty, -50), x5(-0.5), x5(1.5), x5(3.5), 148, 138,
         0.85},
        {"5 ch100 20 MHz", trapezoid5(l, 100, ChannelWidth::twenty, -50), x5(7 + 34.0 / 36), x5(8), x5(8.25), 148, 138,
         0.85},
        {"5 ch100 160 MHz, 100-128", trapezoid5(l, 100, ChannelWidth::oneSixty, -66), x5(7 + 34.0 / 36), x5(9.75),
         x5(11.75), 179 + 248.0 * 6 / 80, 179 + 248.0 * 6 / 80 - 10, 0.85},
        {"5 ch149 80 MHz, 149-161", trapezoid5(l, 149, ChannelWidth::eighty, -50), x5(13 + 7.0 / 9), x5(14.75),
         x5(15.75), 148, 138, 0.85},
        {"5 ch165 20 MHz", trapezoid5(l, 165, ChannelWidth::twenty, -60), x5(15.75), x5(16), x5(16.25), 179, 169, 0.85},
        // The label's wished place is clamped under the header at the top and above the plot.
        {"2.4 ch6 -10", trapezoid24(l, 6, ChannelWidth::twenty, -10), 114.66, 161.77, 208.88, 24, 30, 0.7},
        {"2.4 ch6 -5", trapezoid24(l, 6, ChannelWidth::twenty, -5), 114.66, 161.77, 208.88, 8.5, 30, 0.7},
        // Below the lowest level the shape lies flat on the baseline, never under it.
        {"5 ch104 -90", trapezoid5(l, 104, ChannelWidth::twenty, -90), x5(8.25), x5(8.5), x5(8.75), 272, 262, 0.85},
        {"5 ch104 -97", trapezoid5(l, 104, ChannelWidth::twenty, -97), x5(8.25), x5(8.5), x5(8.75), 272, 262, 0.85},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.g.leftFoot, c.leftFoot, kTolerance) << c.name;
        EXPECT_NEAR(c.g.centerX, c.centerX, kTolerance) << c.name;
        EXPECT_NEAR(c.g.rightFoot, c.rightFoot, kTolerance) << c.name;
        // The two feet need not be equally far from the centre. For 100 at 20 MHz the lower edge,
        // 98, falls into the long gap after 64 and is 2 / 36 of a step away, the upper edge, 102,
        // is 2 / 8. Each shoulder is therefore measured towards its own foot.
        EXPECT_NEAR(c.g.leftShoulder, c.centerX - c.shoulderShare * (c.centerX - c.leftFoot), kTolerance) << c.name;
        EXPECT_NEAR(c.g.rightShoulder, c.centerX + c.shoulderShare * (c.rightFoot - c.centerX), kTolerance) << c.name;
        // The peak is held at the baseline but not at the top: −97 lies at 272 like −90, whereas
        // −5 dBm gives 24 − 5 × 3.1 = 8.5, above the plot. The label alone is kept down at 30
        // there.
        EXPECT_NEAR(c.g.peak, c.peak, kTolerance) << c.name;
        EXPECT_NEAR(c.g.label.x, c.centerX, kTolerance) << c.name;
        EXPECT_NEAR(c.g.label.y, c.labelY, kTolerance) << c.name;
    }
    // These are the widths at which a long name is cut. 146.79 is 0.45 × 326.2, the 2.4 GHz part
    // of the plot, and 200.13 is 0.35 × 571.8, the layout's trapezoidSpan5.
    EXPECT_NEAR(trapezoid24(l, 1, ChannelWidth::twenty, -50).labelMaxWidth, 146.79, kTolerance);
    EXPECT_NEAR(trapezoid5(l, 36, ChannelWidth::twenty, -50).labelMaxWidth, 200.13, kTolerance);

    // The demo's backhaul on 100 at 160 MHz stays clear of a 40 MHz network on 52.
    EXPECT_LT(trapezoid5(l, 52, ChannelWidth::forty, -69).rightFoot,
              trapezoid5(l, 100, ChannelWidth::oneSixty, -66).leftFoot - 40);
}

TEST(SpectrumTrapezoidGeometryTest, BandEdgesClampTheShapeAndSlotBarsMarkTheWidePrimary) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    struct Case {
        const char* name;
        TrapezoidGeometry g;
        double leftFoot, leftShoulder, rightShoulder, rightFoot;
    };
    // At the split line feet and shoulders stop 1 and 3 short of it, so the
    // shape turns asymmetric rather than crossing into the other band. At the
    // outer ends the blocks reach into the margins, to 4 short of the pane's edge:
    // 2.4 GHz 1 (2402 MHz lies left of the pane at this size), and the 5 GHz
    // blocks that reach 177, past the axis's last channel, which clamped at the
    // plot's edge would seem to end at 173.
    const Case cases[] = {
        {"2.4 ch1", trapezoid24(l, 1, ChannelWidth::twenty, -50), 5, 44 - 0.7 * 2 * l.channelSpan24 / 13, 76.98,
         91.11},
        {"2.4 ch14", trapezoid24(l, 14, ChannelWidth::twenty, -50), 350.2 - l.channelSpan24 / 13 * 10 / 12,
         350.2 - 0.7 * l.channelSpan24 / 13 * 10 / 12, 357.2, 359.2},
        {"5 ch36", trapezoid5(l, 36, ChannelWidth::twenty, -50), channel5AxisX(l, -0.5),
         channel5AxisX(l, -0.5 * 0.85), channel5AxisX(l, 0.5 * 0.85), channel5AxisX(l, 0.5)},
        {"5 ch173 160 MHz, 149-177", trapezoid5(l, 173, ChannelWidth::oneSixty, -50), channel5AxisX(l, 13 + 7.0 / 9),
         channel5AxisX(l, 13 + 7.0 / 9) + 0.15 * (channel5AxisX(l, 15.75) - channel5AxisX(l, 13 + 7.0 / 9)),
         channel5AxisX(l, 15.75 + 0.85 * 2), channel5AxisX(l, 17.75)},
        {"5 ch177 20 MHz", trapezoid5(l, 177, ChannelWidth::twenty, -50), channel5AxisX(l, 17.25),
         channel5AxisX(l, 17.5 - 0.85 * 0.25), channel5AxisX(l, 17.5 + 0.85 * 0.25), channel5AxisX(l, 17.75)},
    };
    for (const Case& c : cases) {
        // Channel 1's lower edge would fall at 44 − 47.11 = −3.11, outside the pane, so the foot
        // is expected at 5. Its shoulder, 44 − 0.7 × 47.11 = 11.02, is still worked out from the
        // uncut edge. 173 at 160 MHz has the edges 147 and 179 and the middle 163, which is place
        // 15 + 6 / 8 = 15.75.
        EXPECT_NEAR(c.g.leftFoot, c.leftFoot, kTolerance) << c.name;
        EXPECT_NEAR(c.g.leftShoulder, c.leftShoulder, kTolerance) << c.name;
        EXPECT_NEAR(c.g.rightShoulder, c.rightShoulder, kTolerance) << c.name;
        EXPECT_NEAR(c.g.rightFoot, c.rightFoot, kTolerance) << c.name;
    }

    // A 5 GHz network wider than 20 MHz marks its primary channel: a bar 0.8 of
    // that channel wide, from the peak to the baseline.
    const TrapezoidGeometry eighty = trapezoid5(l, 36, ChannelWidth::eighty, -50);
    // Has to stop the test when there is no bar, since the lines below read the optional, and
    // reading an empty one is undefined.
    ASSERT_TRUE(eighty.slotBar.has_value());
    // The bar stands on channel 36 at place 0, not on the block's middle at place 1.5. It is 0.8 ×
    // 33.87 = 27.1 wide and 272 − 148 = 124 high, with its centre halfway at 210.
    EXPECT_NEAR(eighty.slotBar->center.x, 380.2, kTolerance);
    EXPECT_NEAR(eighty.slotBar->width, 0.8 * l.axisSpan5 / 17, kTolerance);
    EXPECT_NEAR(eighty.slotBar->height, 124, kTolerance);
    EXPECT_NEAR(eighty.slotBar->center.y, 210, kTolerance);
    const TrapezoidGeometry upper = trapezoid5(l, 161, ChannelWidth::eighty, -50);
    ASSERT_TRUE(upper.slotBar.has_value());
    EXPECT_NEAR(upper.slotBar->center.x, channel5AxisX(l, 15.5), kTolerance);
    // Here the primary is right of the block's middle, place 15.5 against 14.75. That is 0.75 ×
    // 33.87 = 25.4 points, within the 30 allowed.
    EXPECT_GT(upper.centerX, upper.slotBar->center.x - 30);
    // None for 20 MHz, in 2.4 GHz, or on the baseline.
    EXPECT_FALSE(trapezoid5(l, 36, ChannelWidth::twenty, -50).slotBar);
    EXPECT_FALSE(trapezoid24(l, 6, ChannelWidth::forty, -50).slotBar);
    // At −95 dBm the peak is held on the baseline, so a bar between peak and baseline would have
    // no height.
    EXPECT_FALSE(trapezoid5(l, 36, ChannelWidth::forty, -95).slotBar);
}

TEST(SpectrumTrapezoidChartTest, ShapesSkipOtherBandsAndEmphasiseOnlyTheSelectedId) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    // Each entry brings one special case: "aa" a colour that cannot be read and an announced
    // block, "bb" a band this chart does not draw, "cc" an empty name, and "dd" a name that is
    // known but marked hidden.
    std::vector<WiFiAccessPoint> aps{
        accessPoint("aa", WiFiBand::twoPointFour, 6, -60),
        accessPoint("bb", WiFiBand::six, 37, -60),
        accessPoint("cc", WiFiBand::five, 36, -60, ChannelWidth::twenty, ""),
        accessPoint("dd", WiFiBand::five, 44, -60, ChannelWidth::twenty, "Lab"),
    };
    aps[3].isHidden = true;
    aps[0].colorHex = "not a colour";
    aps[0].width = ChannelWidth::forty;
    aps[0].announcedCenterChannel = 4;

    const auto shapes = rfTrapezoids(l, aps, std::string("cc"));
    // "bb" is left out, which shifts what follows: shape 1 is the list's third entry. The bssid
    // links a shape to its network; an index into the list does not.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].bssid, "aa");
    EXPECT_EQ(shapes[1].bssid, "cc");
    EXPECT_EQ(shapes[2].bssid, "dd");
    EXPECT_EQ(shapes[0].displayName, "Office");
    // An empty name and the hidden flag lead to the same text, and the flag wins even where a name
    // is known, as with "Lab".
    EXPECT_EQ(shapes[1].displayName, "Hidden Network");
    EXPECT_EQ(shapes[2].displayName, "Hidden Network");
    // A colour string that cannot be read falls back to opaque black, so the network is still
    // drawn.
    EXPECT_EQ(shapes[0].color, (Color{0, 0, 0, 1}));
    // Without the announced centre, channel 6 at 40 MHz would pair with 10 and be centred on 8.
    EXPECT_NEAR(shapes[0].geometry.centerX, channel24X(l, 4), kTolerance);  // the block its elements announce
    EXPECT_FALSE(shapes[0].isSelected);
    EXPECT_TRUE(shapes[1].isSelected);

    // The comparison is exact; without an id nothing is emphasised.
    for (const std::optional<std::string>& id : {std::optional<std::string>{}, std::optional<std::string>{"CC"}}) {
        for (const auto& shape : rfTrapezoids(l, aps, id)) EXPECT_FALSE(shape.isSelected) << shape.bssid;
    }
}

TEST(SpectrumTrapezoidChartTest, HitTestFindsANameFirstThenTheTopmostShape) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    // List order is drawing order, so later entries lie on top. "cover" is strong and wide enough
    // to lie over the name of "under", "over" is low and last of the three, and "flat" is weaker
    // than the lowest level and has no area to hit.
    const std::vector<WiFiAccessPoint> aps{
        accessPoint("under", WiFiBand::twoPointFour, 6, -40, ChannelWidth::twenty, "Under"),
        accessPoint("cover", WiFiBand::twoPointFour, 7, -10, ChannelWidth::forty, "Cover"),
        accessPoint("over", WiFiBand::twoPointFour, 6, -70, ChannelWidth::twenty, "Over"),
        accessPoint("flat", WiFiBand::five, 149, -93, ChannelWidth::twenty, "Flat"),
        accessPoint("wide", WiFiBand::five, 100, -50, ChannelWidth::eighty, "Wide"),
    };
    auto shapes = rfTrapezoids(l, aps, std::nullopt);
    placeNameLabels(shapes, ChartMetrics{}, nameScale(l));
    // The cases below aim at names or rely on a click beside them, so a name left out for want of
    // room would change what they test.
    for (const auto& shape : shapes) ASSERT_TRUE(shape.nameBox) << shape.bssid;
    struct Case {
        const char* name;
        ChartPoint at;
        std::optional<std::size_t> hit;
    };
    const double x6 = channel24X(l, 6);
    // A reference into shapes, like flat and wide below. They stay valid because the vector is not
    // changed after this point.
    const LabelBox& underName = *shapes[0].nameBox;
    const ChartPoint underNameCenter{(underName.left + underName.right) / 2, (underName.top + underName.bottom) / 2};
    // The later, stronger shape lies over that name.
    SpectrumAccessPointShape cover = shapes[1];
    cover.nameBox.reset();
    ASSERT_EQ(spectrumHitTest({cover}, l.baseline, underNameCenter), 0u);
    const TrapezoidGeometry& flat = shapes[3].geometry;
    const TrapezoidGeometry& wide = shapes[4].geometry;
    const Case cases[] = {
        {"where all overlap, the latest", {x6, 250}, 2},
        {"above it, the one under it", {x6, 150}, 1},
        // A name is its network's button, even where a later shape lies over it.
        {"a name under a later shape", underNameCenter, 0},
        {"beside that name, the shape over it", {underName.right + 5, underNameCenter.y}, 1},
        {"outside every shape", {x6 - 60, 250}, std::nullopt},
        {"the header", {x6, 5}, std::nullopt},
        {"on a flat shape's line", {flat.centerX, l.baseline}, 3},
        {"just above a flat shape", {flat.centerX, l.baseline - 1}, 3},
        {"a flat shape's name", {flat.centerX, l.baseline - 10}, 3},
        {"well above a flat shape", {flat.centerX, l.baseline - 25}, std::nullopt},
        {"past a flat shape's foot", {flat.rightFoot + 3, l.baseline}, std::nullopt},
        {"inside an 80 MHz shape", {wide.rightFoot - 10, 250}, 4},
        {"the 2.4 GHz axis labels", {x6, l.labelRow}, std::nullopt},
    };
    // At x6 the peak of "over" is at 210 and that of "under" at 117, while the slanted side of
    // "cover" passes at about 65. So y 250 lies inside all three, and y 150 inside "under" and
    // "cover", of which "cover" comes later. A flat shape can be hit 1 point above its line but
    // not 25 above, and 10 above is where its name stands.
    for (const Case& c : cases) EXPECT_EQ(spectrumHitTest(shapes, l.baseline, c.at), c.hit) << c.name;
}

TEST(SpectrumTrapezoidChartTest, NamesStayWhollyInsideTheirBand) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    // 32 letters are 32 × 9 × 0.6 = 172.8 wide in nominal metrics. That is more than the 146.79
    // allowed in 2.4 GHz, where the name is cut, and less than the 200.13 in 5 GHz, where it stays
    // whole, so both outcomes occur.
    const std::string longName(32, 'W');
    const std::vector<WiFiAccessPoint> aps{
        accessPoint("a", WiFiBand::twoPointFour, 1, -50, ChannelWidth::twenty, longName),
        accessPoint("b", WiFiBand::twoPointFour, 14, -60, ChannelWidth::twenty, longName),
        accessPoint("c", WiFiBand::five, 36, -50, ChannelWidth::twenty, longName),
        accessPoint("d", WiFiBand::five, 173, -60, ChannelWidth::eighty, longName),
    };
    auto shapes = rfTrapezoids(l, aps, std::nullopt);
    placeNameLabels(shapes, ChartMetrics{}, nameScale(l));
    struct Case {
        double left, right;  // the band's room for names: off the dBm scale and the split line
    };
    // In the order of the list: two networks in 2.4 GHz, then two in 5 GHz. The limits are the
    // plot's edges, 34 and 966, and the split line, each kept clear by 1.
    const Case bands[] = {{35, l.splitX - 1}, {35, l.splitX - 1}, {l.splitX + 1, 965}, {l.splitX + 1, 965}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        ASSERT_TRUE(shapes[i].nameBox) << i;
        const LabelBox& box = *shapes[i].nameBox;
        EXPECT_GE(box.left, bands[i].left - kTolerance) << i;
        EXPECT_LE(box.right, bands[i].right + kTolerance) << i;
        // As wide as the name, or cut at its maximum width: moved, never squeezed.
        EXPECT_NEAR(box.right - box.left, std::min(32 * 9 * 0.6, shapes[i].geometry.labelMaxWidth), kTolerance) << i;
    }
    // A short name in the middle of a band sits over its block's centre.
    auto middle = rfTrapezoids(l, {accessPoint("m", WiFiBand::five, 100, -50, ChannelWidth::oneSixty, "Mid")}, {});
    placeNameLabels(middle, ChartMetrics{}, nameScale(l));
    ASSERT_TRUE(middle[0].nameBox);
    EXPECT_NEAR((middle[0].nameBox->left + middle[0].nameBox->right) / 2, middle[0].geometry.centerX, kTolerance);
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
        // There must be exactly two, since both entries are read below. They sit in the middle of
        // the margins, 34 / 2 = 17 from either edge of the pane.
        ASSERT_EQ(labels.size(), 2u) << c.text;
        EXPECT_NEAR(labels[0]->center.x, 17, kTolerance);
        EXPECT_NEAR(labels[1]->center.x, 983, kTolerance);
        for (const ChartText* label : labels) {
            // The heights follow 24 + 3.1 × (−10 − dBm), the scale the shapes' peaks use: −60
            // gives 24 + 155 = 179. A label off this scale would make a peak read wrongly.
            EXPECT_NEAR(label->center.y, c.y, kTolerance) << c.text;
            EXPECT_EQ(label->color, paint(c.color)) << c.text;
            EXPECT_EQ(label->font, (ChartFont{9, FontWeight::medium, true}));
        }
    }
}

// Every level label comes after every shape, each on a plate of whole points
// that replaces what lies beneath with the chart's background and holds its
// text whole; nothing but the other labels and plates follows. At least one
// shape reaches under a plate at either end, or there is nothing to cover.
void expectLevelLabelsOverTheShapes(const ChartScene& scene, const char* chart) {
    const ChartMetrics metrics;
    // The level labels are told from other texts by this font alone. The count of 18 further down,
    // nine levels at two ends, fails if another text shares the font or a level is missing.
    const ChartFont font{9, FontWeight::medium, true};
    // Starts past the end, so that std::min pulls it down to the earliest plate; lastShape is
    // overwritten until it holds the last polygon's index.
    std::size_t firstPlate = scene.size();
    std::size_t lastShape = 0;
    std::vector<LabelBox> plates;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        if (std::holds_alternative<ChartPolygon>(scene[i])) lastShape = i;
        const auto* text = std::get_if<ChartText>(&scene[i]);
        if (text == nullptr || text->font != font) continue;
        // A plate has to come directly before its text. A text at index 0 could not have one, and
        // i − 1 would wrap round to a huge index.
        ASSERT_GT(i, 0u);
        const auto* plate = std::get_if<ChartRect>(&scene[i - 1]);
        ASSERT_TRUE(plate != nullptr && plate->replaces) << chart << " " << text->text;
        EXPECT_EQ(plate->fill, paint(NamedColor::black, 0.85)) << chart;
        // Rectangles are stored by centre and size, so the edges are worked out here for the
        // comparisons with the text and with the shapes' corners.
        const LabelBox box{plate->center.x - plate->width / 2, plate->center.y - plate->height / 2,
                           plate->center.x + plate->width / 2, plate->center.y + plate->height / 2};
        for (const double edge : {box.left, box.top, box.right, box.bottom}) EXPECT_EQ(edge, std::round(edge)) << chart;
        // The text is measured with the nominal metrics and compared side by side, because a plate
        // with whole edges need not be centred on its text: being large enough would not prove
        // that it covers the text.
        const double width = metrics.textWidth(font, text->text);
        const double height = metrics.lineHeight(font);
        EXPECT_LE(box.left, text->center.x - width / 2) << chart << " " << text->text;
        EXPECT_GE(box.right, text->center.x + width / 2) << chart << " " << text->text;
        EXPECT_LE(box.top, text->center.y - height / 2) << chart << " " << text->text;
        EXPECT_GE(box.bottom, text->center.y + height / 2) << chart << " " << text->text;
        firstPlate = std::min(firstPlate, i - 1);
        plates.push_back(box);
    }
    EXPECT_EQ(plates.size(), 18u) << chart;
    // Comparing the earliest plate with the latest polygon settles the order for all pairs at
    // once.
    EXPECT_GT(firstPlate, lastShape) << chart;
    for (std::size_t i = firstPlate; i < scene.size(); ++i) {
        const auto* rect = std::get_if<ChartRect>(&scene[i]);
        const auto* text = std::get_if<ChartText>(&scene[i]);
        EXPECT_TRUE((rect != nullptr && rect->replaces) || (text != nullptr && text->font == font)) << chart << i;
    }
    // Compares x alone: a corner counts once it passes a plate's inner edge, at any height. The
    // pane's middle decides which end a plate belongs to. Without this the order checks would also
    // pass on a scene in which no shape comes near a label.
    const auto reachesUnder = [&](bool left) {
        return std::any_of(scene.begin(), scene.end(), [&](const ChartElement& e) {
            const auto* polygon = std::get_if<ChartPolygon>(&e);
            if (polygon == nullptr) return false;
            return std::any_of(plates.begin(), plates.end(), [&](const LabelBox& plate) {
                if ((plate.left < paneMiddle(scene)) != left) return false;
                return std::any_of(polygon->points.begin(), polygon->points.end(), [&](const ChartPoint& p) {
                    return left ? p.x < plate.right : p.x > plate.left;
                });
            });
        });
    };
    EXPECT_TRUE(reachesUnder(true)) << chart << ": no shape under the left labels";
    EXPECT_TRUE(reachesUnder(false)) << chart << ": no shape under the right labels";
}

TEST(SpectrumTrapezoidChartTest, AtEveryBandEndTheShapesReachIntoTheMarginUnderTheLevelLabels) {
    for (const double w : {1000.0, 1366.0}) {
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(w, 300);
        // Two networks stand at the ends of the 2.4 GHz band, then one at the lower and two at the
        // upper end of 5 GHz. rfTrapezoids keeps this order, and the indices below depend on it.
        const std::vector<WiFiAccessPoint> aps{
            accessPoint("1", WiFiBand::twoPointFour, 1, -30), accessPoint("14", WiFiBand::twoPointFour, 14, -35),
            accessPoint("36", WiFiBand::five, 36, -40, ChannelWidth::eighty),
            accessPoint("177", WiFiBand::five, 177, -45), accessPoint("173", WiFiBand::five, 173, -25,
                                                                      ChannelWidth::oneSixty)};
        auto shapes = rfTrapezoids(l, aps, std::nullopt);
        placeNameLabels(shapes, ChartMetrics{}, nameScale(l));
        // Into the margins at the outer ends, almost to the pane's edge; not across the split line.
        EXPECT_LT(shapes[0].geometry.leftFoot, l.leftMargin) << w;
        EXPECT_GE(shapes[0].geometry.leftFoot, kSpectrumPaneEdgeGap) << w;
        EXPECT_LE(shapes[1].geometry.rightFoot, l.splitX - 1) << w;
        EXPECT_GE(shapes[2].geometry.leftFoot, l.splitX + 1) << w;
        // The upper edge of 177 is 179, place 17.75. At a width of 1000 that is x 981.4, past the
        // plot's end at 966 but still inside the pane.
        EXPECT_GT(shapes[3].geometry.rightFoot, l.w - l.rightMargin) << w;
        EXPECT_LE(shapes[3].geometry.rightFoot, l.w - kSpectrumPaneEdgeGap) << w;
        expectLevelLabelsOverTheShapes(spectrumTrapezoidScene(l, shapes, std::nullopt), "2.4 / 5 GHz");

        const Spectrum6GHzLayout l6 = spectrum6GHzLayout(w, 300);
        // 1 at 40 MHz covers 1 and 5, so its lower edge lies left of the plot. 233 lies past 229,
        // the axis's last listed channel, so it reaches into the margin at the other end.
        WiFiAccessPoint low = accessPoint("6-1", WiFiBand::six, 1, -30, ChannelWidth::forty);
        WiFiAccessPoint high = accessPoint("6-233", WiFiBand::six, 233, -40);
        auto shapes6 = spectrum6Shapes(l6, {low, high}, std::nullopt);
        placeNameLabels(shapes6, ChartMetrics{}, nameScale(l6));
        EXPECT_LT(shapes6[0].geometry.leftFoot, l6.leftMargin) << w;
        EXPECT_GT(shapes6[1].geometry.rightFoot, l6.leftMargin + l6.plotWidth) << w;
        expectLevelLabelsOverTheShapes(spectrum6GHzScene(l6, shapes6, std::nullopt, false), "6 GHz");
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
        {177, {"1", "6", "11", "177"}},
    };
    for (const Case& c : cases) {
        const ChartScene scene = spectrumTrapezoidScene(l, {}, c.selectedChannel);
        std::vector<std::string> pills;
        // Looks at pairs of neighbours. i + 1 < size() keeps the second one in range and, unlike i
        // < size() − 1, does not wrap round on an empty scene.
        for (std::size_t i = 0; i + 1 < scene.size(); ++i) {
            const auto* rect = std::get_if<ChartRect>(&scene[i]);
            const auto* text = std::get_if<ChartText>(&scene[i + 1]);
            if (rect && text && rect->cornerRadius == 3) pills.push_back(text->text);
        }
        // The pills are compared in drawing order as well: the fixed 2.4 GHz ones first, then the
        // selected 5 GHz channel.
        EXPECT_EQ(pills, c.pillLabels) << c.selectedChannel.value_or(0);
    }

    const ChartScene scene = spectrumTrapezoidScene(l, {}, 36);
    const auto selected = textsNamed(scene, "36");
    // One text alone: the bold label of the selected channel takes the place of the ordinary one
    // and is not drawn over it.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0]->font, (ChartFont{12, FontWeight::bold, true}));
    EXPECT_EQ(selected[0]->color, paint(NamedColor::cyan));
    EXPECT_NEAR(selected[0]->center.x, 380.2, kTolerance);
    EXPECT_NEAR(selected[0]->center.y, 285, kTolerance);
    // Channels that are not selected stay slightly transparent, so 149 has the cyan of the
    // selected 36 but at 0.95 and not at full opacity.
    EXPECT_EQ(textsNamed(scene, "124")[0]->color, paint(NamedColor::indigo, 0.9));
    EXPECT_EQ(textsNamed(scene, "149")[0]->color, paint(NamedColor::cyan, 0.95));
    EXPECT_EQ(textsNamed(scene, "7")[0]->font, (ChartFont{11, FontWeight::medium, true}));

    // An unlisted selection sits between its neighbours; their labels, which
    // its pill would touch, give way, their ticks stay.
    const ChartScene off = spectrumTrapezoidScene(l, {}, 104);
    const auto label104 = textsNamed(off, "104");
    ASSERT_EQ(label104.size(), 1u);
    // 104 is half a step, 16.9 points, from both 100 and 108, too close for three labels. 116 is
    // one and a half steps away and keeps its own.
    EXPECT_NEAR(label104[0]->center.x, (channel5AxisX(l, 8) + channel5AxisX(l, 9)) / 2, kTolerance);
    EXPECT_TRUE(textsNamed(off, "100").empty());
    EXPECT_TRUE(textsNamed(off, "108").empty());
    EXPECT_EQ(textsNamed(off, "116").size(), 1u);
    // The selected 36 is listed and stands on its own tick, whereas 104 needs an extra one. That
    // makes one line more even though two labels are gone.
    EXPECT_EQ(countOf<ChartLine>(off), countOf<ChartLine>(scene) + 1);

    // 177 half a step past 173, not over it.
    const ChartScene last = spectrumTrapezoidScene(l, {}, 177);
    ASSERT_EQ(textsNamed(last, "177").size(), 1u);
    // Half a step past 173 is 16.9 points. Held at the end of the list, the selection would seem
    // to be on 173.
    EXPECT_NEAR(textsNamed(last, "177")[0]->center.x, channel5AxisX(l, 17.5), kTolerance);
}

// The labels of a row, left to right, as the chart draws them (nominal metrics).
std::vector<std::pair<double, double>> axisLabelSpans(const ChartScene& scene, double labelRow, double from,
                                                      double to) {
    std::vector<std::pair<double, double>> spans;
    const ChartMetrics metrics;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        const auto* text = std::get_if<ChartText>(&scene[i]);
        // Picks the row by an exact match with the layout's labelRow and the band by x, so from
        // and to have to be that band's limits.
        if (!text || text->center.y != labelRow || text->center.x < from || text->center.x > to) continue;
        const auto* pill = i > 0 ? std::get_if<ChartRect>(&scene[i - 1]) : nullptr;
        // A label on a pill takes up the pill's width, and that is what its neighbours have to
        // stay clear of. The i > 0 above guards the look at the element before.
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
    // At 1000 all 18 numbers of 5 GHz fit. Selecting 161 there adds one and costs 157 and 165
    // beside it, 18 + 1 − 2 = 17. The counts are lower limits, so a chart that fits in more labels
    // still passes.
    for (const Case& c : {Case{1000, std::nullopt, 18}, Case{1000, 161, 17}, Case{600, 36, 9}, Case{300, 173, 4},
                          Case{300, 153, 4}}) {
        const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(c.w, 300);
        const ChartScene scene = spectrumTrapezoidScene(l, {}, c.selected);
        std::size_t ticks = 0;
        for (const ChartElement& e : scene) {
            const auto* line = std::get_if<ChartLine>(&e);
            // A tick is a vertical line that starts on the baseline. The && bind tighter than the
            // ?:, so the whole condition decides between 1 and 0.
            ticks += line && line->from.y == l.baseline && line->from.x == line->to.x ? 1 : 0;
        }
        // 14 ticks in 2.4 GHz and 18 in 5 GHz, however narrow the pane. 161 and 153 are not listed
        // and bring their own; 36 and 173 are. An empty selection compares unequal to both
        // numbers, which is why it is tested first.
        EXPECT_EQ(ticks, 14u + 18u + (c.selected && c.selected != 36 && c.selected != 173 ? 1u : 0u)) << c.w;

        const auto spans24 = axisLabelSpans(scene, l.labelRow, 0, l.splitX);
        const auto spans5 = axisLabelSpans(scene, l.labelRow, l.splitX, c.w);
        for (const auto* spans : {&spans24, &spans5}) {
            // Starts at the second label, since each is compared with the one before it. A row
            // with none or one would pass unseen, and the minimum count below rules that out.
            for (std::size_t i = 1; i < spans->size(); ++i) {
                EXPECT_GE((*spans)[i].first, (*spans)[i - 1].second + 2) << c.w << " label " << i;
            }
        }
        EXPECT_GE(spans5.size(), c.minimumShown5) << c.w;
        if (c.selected) {
            EXPECT_EQ(textsNamed(scene, std::to_string(*c.selected)).size(), 1u) << c.w;
        }
        // The three fixed numbers of 2.4 GHz have to survive even at a width of 300, so it is
        // their neighbours that give way.
        for (const char* fixed : {"1", "6", "11"}) EXPECT_EQ(textsNamed(scene, fixed).size(), 1u) << c.w;
    }
}

TEST(SpectrumTrapezoidChartTest, SceneWithoutAccessPointsAndWithOne) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    // The measure for the rest of the test: what a network adds is counted against the size of
    // this scene.
    const ChartScene empty = spectrumTrapezoidScene(l, {}, std::nullopt);
    EXPECT_EQ(countOf<ChartPolygon>(empty), 0u);
    EXPECT_EQ(textsNamed(empty, "2.4 GHz").size(), 1u);
    EXPECT_EQ(textsNamed(empty, "5 GHz").size(), 1u);
    EXPECT_EQ(textsNamed(empty, "ISM").size(), 1u);
    for (const char* unii : {"UNII-1", "UNII-2A", "UNII-2C", "UNII-3", "UNII-4"}) {
        EXPECT_EQ(textsNamed(empty, unii).size(), 1u) << unii;
    }

    auto shapes = rfTrapezoids(
        l, {accessPoint("a", WiFiBand::five, 36, -50, ChannelWidth::eighty, "Lab")}, std::string("a"));
    placeNameLabels(shapes, ChartMetrics{}, nameScale(l));
    const ChartScene one = spectrumTrapezoidScene(l, shapes, std::nullopt);
    // Slot bar, centre line, trapezoid, label, on top of the rest but under the level labels.
    ASSERT_EQ(one.size(), empty.size() + 4);
    // The level labels close the scene with their 36 elements, so a shape's first element takes
    // the index at which they begin in the empty scene. After the four elements of this network
    // the first plate follows at at + 4.
    const std::size_t at = empty.size() - kLevelLabelElements;
    const auto& bar = std::get<ChartRect>(one[at]);
    EXPECT_NEAR(std::get<Color>(bar.fill).opacity, 0.18, 1e-9);
    const auto& line = std::get<ChartLine>(one[at + 1]);
    EXPECT_EQ(line.dash, (ChartDash{3, 3}));
    const auto& trapezoid = std::get<ChartPolygon>(one[at + 2]);
    EXPECT_NEAR(std::get<Color>(*trapezoid.fill).opacity, 0.35, 1e-9);
    // The outline of the selected network. The network further down is not selected and its line
    // is 1.2 wide.
    EXPECT_EQ(trapezoid.strokeWidth, 2.5);
    EXPECT_TRUE(std::get<ChartRect>(one[at + 4]).replaces);
    const auto& label = std::get<ChartText>(one[at + 3]);
    EXPECT_EQ(label.text, "Lab");
    // The scene passes the width limit on to whoever draws the text: 0.35 × 571.8 = 200.13, as in
    // the geometry.
    EXPECT_NEAR(*label.maxWidth, 200.13, kTolerance);

    // Below −90 dBm: no bar, no centre line and no closed outline (whose
    // joins would turn back past the feet), one line between the feet on the
    // baseline and the name above it.
    auto weak = rfTrapezoids(l, {accessPoint("a", WiFiBand::five, 36, -95, ChannelWidth::forty, "Weak")}, {});
    placeNameLabels(weak, ChartMetrics{}, nameScale(l));
    const ChartScene flat = spectrumTrapezoidScene(l, weak, std::nullopt);
    ASSERT_EQ(flat.size(), empty.size() + 2);
    const auto& ground = std::get<ChartLine>(flat[at]);
    EXPECT_EQ(ground.from, (ChartPoint{weak[0].geometry.leftFoot, l.baseline}));
    EXPECT_EQ(ground.to, (ChartPoint{weak[0].geometry.rightFoot, l.baseline}));
    // The centre line of a taller shape is a ChartLine too, but dashed; no dash shows that this is
    // the shape itself.
    EXPECT_FALSE(ground.dash);
    EXPECT_EQ(ground.width, 1.2);
    EXPECT_NEAR(std::get<ChartText>(flat[at + 1]).center.y, l.baseline - 10, kTolerance);
}

TEST(SpectrumTrapezoidChartTest, NamesWithoutRoomGiveWayAndThoseShownKeepTheirPlace) {
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    // Four on channel 36 a dB apart (their names would overlap), one well
    // below them, one on another channel.
    const std::vector<WiFiAccessPoint> aps{
        accessPoint("a", WiFiBand::five, 36, -50, ChannelWidth::twenty, "A"),
        accessPoint("b", WiFiBand::five, 36, -51, ChannelWidth::twenty, "B"),
        accessPoint("c", WiFiBand::five, 36, -52, ChannelWidth::twenty, "C"),
        accessPoint("d", WiFiBand::five, 36, -53, ChannelWidth::twenty, "D"),
        accessPoint("low", WiFiBand::five, 36, -80, ChannelWidth::twenty, "Low"),
        accessPoint("far", WiFiBand::five, 149, -51, ChannelWidth::twenty, "Far"),
    };
    // Names shown before, in this order, each where its network's peak now is.
    const auto memoryOf = [&](const std::vector<WiFiAccessPoint>& list, const std::vector<std::string>& shown) {
        NameLabelMemory memory;
        for (const std::string& bssid : shown) {
            for (const WiFiAccessPoint& ap : list) {
                // The first value is the peak's distance below −10 dBm in dB, 40 for −50; the
                // second is the name's rank. The right side of an assignment is evaluated first,
                // so size() is read before the entry is added and the ranks run 0, 1 and on in the
                // order of shown.
                if (ap.bssid == bssid) memory.names[bssid] = {-10.0 - ap.signal, memory.names.size()};
            }
        }
        return memory;
    };
    const auto labelsOf = [&](const std::vector<WiFiAccessPoint>& list, const std::optional<std::string>& selected,
                              const std::vector<std::string>& before) {
        // The shapes are built anew for each call, so the name boxes of one case cannot leak into
        // the next; what was drawn before comes in through the memory alone.
        auto shapes = rfTrapezoids(l, list, selected);
        placeNameLabels(shapes, ChartMetrics{}, nameScale(l), memoryOf(list, before));
        std::vector<std::string> names;
        for (const ChartElement& e : spectrumTrapezoidContent(l, shapes, std::nullopt)) {
            if (const auto* t = std::get_if<ChartText>(&e); t && t->font == kNameFont) names.push_back(t->text);
        }
        // Both checks run for each case. The list of labelled networks has to agree with the names
        // drawn, and a network whose name gives way still keeps its shape.
        EXPECT_EQ(labelledAccessPoints(shapes).size(), names.size());
        EXPECT_EQ(countOf<ChartPolygon>(spectrumTrapezoidContent(l, shapes, std::nullopt)), list.size());
        return names;
    };
    struct Case {
        const char* name;
        std::optional<std::string> selected;
        std::vector<std::string> shownBefore;
        std::vector<std::string> labels;  // in drawing order
    };
    // The rows show the order of claims: the selected name first, then names shown before by their
    // rank, then the topmost, which is the last in the list. One dB is 3.1 points, less than a
    // line of 10.8, so "A" to "D" compete for one place. "Low" is 27 dB below "D" and "Far" is on
    // another channel, so both fit in each row.
    const Case cases[] = {
        {"the topmost of the stack", std::nullopt, {}, {"D", "Low", "Far"}},
        {"the selected one wherever it is", std::string("b"), {}, {"B", "Low", "Far"}},
        {"one shown before keeps its place", std::nullopt, {"a", "low"}, {"A", "Low", "Far"}},
        {"the selected one before one shown before", std::string("c"), {"a"}, {"C", "Low", "Far"}},
        // Two shown before that now meet: the one placed first last time, not the one on top.
        {"the elder of two shown before", std::nullopt, {"a", "d"}, {"A", "Low", "Far"}},
        {"the elder of two shown before, the other way", std::nullopt, {"d", "a"}, {"D", "Low", "Far"}},
    };
    for (const Case& c : cases) EXPECT_EQ(labelsOf(aps, c.selected, c.shownBefore), c.labels) << c.name;

    // Two names whose boxes are a point apart: both when both were shown or
    // neither was, but a new one needs more room than that to appear beside
    // one already shown.
    const double lineHeight = ChartMetrics{}.lineHeight({9, FontWeight::semibold, false});
    const double dB = 80 / l.plotHeight;  // dBm per point
    // 11.8 points are 11.8 × 80 / 248 = 3.81 dB. Signals are whole numbers, so this is rounded up
    // to 4 dB, which puts the peaks 12.4 points apart, 1.6 more than the height of a line.
    const int apart = static_cast<int>(std::ceil((lineHeight + 1) * dB));
    const std::vector<WiFiAccessPoint> pair{
        accessPoint("upper", WiFiBand::five, 100, -50, ChannelWidth::twenty, "Upper"),
        accessPoint("lower", WiFiBand::five, 100, -50 - apart, ChannelWidth::twenty, "Lower"),
    };
    // The same 1.6 points are enough when the two names have equal standing. With one of them
    // remembered the other needs a wider gap, whichever is the stronger. A name near the limit
    // therefore does not come and go as the signals shift by a dB.
    EXPECT_EQ(labelsOf(pair, std::nullopt, {"upper", "lower"}), (std::vector<std::string>{"Upper", "Lower"}));
    EXPECT_EQ(labelsOf(pair, std::nullopt, {"upper"}), (std::vector<std::string>{"Upper"}));
    EXPECT_EQ(labelsOf(pair, std::nullopt, {"lower"}), (std::vector<std::string>{"Lower"}));
    EXPECT_EQ(labelsOf(pair, std::nullopt, {}), (std::vector<std::string>{"Upper", "Lower"}));
}

TEST(SpectrumTrapezoidChartTest, HeaderRowIsCentredAndOverhangsByItsGaps) {
    // Nominal metrics: an 8 px label is 9.6 high, so the column is 13.6 high around y 12.
    const SpectrumTrapezoidLayout l = spectrumTrapezoidLayout(1000, 300);
    const ChartScene scene = spectrumTrapezoidScene(l, {}, std::nullopt);
    // The blocks share out headerWidth5, 595.8 from 370.2 to 966, and the four gaps of 4 come on
    // top. The row is therefore 16 wider and starts 8 further left, at 362.2.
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
        // Two gaps lie before UNII-2C and four before UNII-4, hence the 8 and the 16. UNII-2C
        // lands at 362.2 + 297.9 + 8 = 668.1, the middle between 370.2 and 966, which shows that
        // the row is centred.
        EXPECT_NEAR(text[0]->center.x, c.centerX, kTolerance) << c.label;
        // The label is the upper part of the column: it begins at 12 − 6.8 = 5.2, and half its
        // height of 9.6 further down is 10.
        EXPECT_NEAR(text[0]->center.y, 12 - 6.8 + 4.8, kTolerance) << c.label;
    }
}

}  // namespace
}  // namespace orvanescope
