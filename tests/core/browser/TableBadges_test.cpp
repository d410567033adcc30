/*
 * Checks how raw vendor names, signal levels, signal-to-noise ratios and load percentages become
 * coloured badges with text and bar widths. The badge tests walk local tables whose rows sit on
 * both sides of a colour threshold and past the ends of the scale. Expected fills are written as
 * the scale's arithmetic or its result, so a changed threshold or scale must be changed in these
 * tables too.
 */
#include "core/browser/TableBadges.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(TableBadgesTest, VendorColourByExactLowerCasedName) {
    struct Case {
        const char* vendor;
        NamedColor color;
    };
    // The whole name is lower-cased and then matched exactly, so "Apple" and "APPLE" both give
    // gray, while one extra space already falls through to secondary.
    const Case cases[] = {
        {"eero", NamedColor::blue},      {"Apple", NamedColor::gray},       {"APPLE", NamedColor::gray},
        {"TP-Link", NamedColor::teal},   {"WNC", NamedColor::cyan},         {"Google", NamedColor::red},
        {"Arcadyan", NamedColor::green}, {"NETGEAR", NamedColor::orange},   {"Ubiquiti", NamedColor::indigo},
        {"Vantiva", NamedColor::purple}, {"Belkin", NamedColor::mint},
        // Anything more than the name, or any other name, is dimmed.
        {"Apple, Inc.", NamedColor::secondary}, {" Apple", NamedColor::secondary}, {"Apple ", NamedColor::secondary},
        {"TP-Link Systems", NamedColor::secondary}, {"", NamedColor::secondary}, {"Unknown", NamedColor::secondary},
        // Unicode lower-casing: the Kelvin sign lower-cases to "k".
        {"TP-LIN\xE2\x84\xAA", NamedColor::teal}, {"\xC3\x84pple", NamedColor::secondary},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vendorColor(c.vendor), (Tint{c.color})) << c.vendor;
        const VendorBadge badge = vendorBadge(c.vendor);
        EXPECT_EQ(badge.name, c.vendor);  // shown in its own letter case
        EXPECT_EQ(badge.dotColor, (Tint{c.color}));
    }
    // The line break becomes one space, so a name cannot push the badge onto a second line.
    EXPECT_EQ(vendorBadge("Line\nBreak").name, "Line Break");
}

TEST(TableBadgesTest, SignalPill) {
    struct Case {
        int signal;
        double barWidth;
        NamedColor color;
        double fill;
        const char* text;
    };
    // The fill is the bar width times (signal + 100) / 70, with that fraction held between 0.1 and
    // 1. At -65 it is 28 * 35 / 70 = 14; at -100 the fraction stays at 0.1 and gives 2.8.
    const Case cases[] = {
        {-20, 28, NamedColor::green, 28, "-20 dBm"},
        {-30, 28, NamedColor::green, 28, "-30 dBm"},
        {-55, 28, NamedColor::green, 28 * 45 / 70.0, "-55 dBm"},
        {-56, 28, NamedColor::orange, 28 * 44 / 70.0, "-56 dBm"},
        {-65, 28, NamedColor::orange, 14, "-65 dBm"},
        {-68, 28, NamedColor::orange, 28 * 32 / 70.0, "-68 dBm"},
        {-69, 28, NamedColor::yellow, 28 * 31 / 70.0, "-69 dBm"},
        {-80, 28, NamedColor::yellow, 8, "-80 dBm"},
        {-81, 28, NamedColor::red, 28 * 19 / 70.0, "-81 dBm"},
        {-93, 28, NamedColor::red, 2.8, "-93 dBm"},
        {-100, 28, NamedColor::red, 2.8, "-100 dBm"},
        {-100, 10, NamedColor::red, 2, "-100 dBm"},  // the 2-point minimum
        {-100, 20, NamedColor::red, 2, "-100 dBm"},
        {5, 28, NamedColor::green, 28, "5 dBm"},
    };
    for (const auto& c : cases) {
        const SignalPill pill = signalPill(c.signal, c.barWidth);
        // The text keeps the measured number even where the bar is clamped: 5 dBm fills the bar
        // but still reads "5 dBm".
        EXPECT_EQ(pill.text, c.text);
        EXPECT_EQ(pill.fillColor, (Tint{c.color})) << c.signal;
        EXPECT_EQ(signalColor(c.signal), c.color) << c.signal;
        EXPECT_NEAR(pill.fillWidth, c.fill, 1e-9) << c.signal << " " << c.barWidth;
        EXPECT_EQ(pill.trackWidth, c.barWidth);
        EXPECT_EQ(pill.trackColor, (Tint{NamedColor::secondary, 0.25}));
    }
}

TEST(TableBadgesTest, SignalBarWidthFromTheLayout) {
    EXPECT_EQ(signalBarWidth(TableColumnLayout(800, "Default")), 28);
    EXPECT_EQ(signalBarWidth(TableColumnLayout(2600, "RF")), 28);
}

TEST(TableBadgesTest, SNRBadge) {
    struct Case {
        int snr;
        NamedColor color;
        const char* text;
    };
    // Both limits are inclusive: 25 is still green and 15 still orange. Zero and negative ratios
    // are accepted and shown in red.
    const Case cases[] = {{40, NamedColor::green, "40 dB"}, {25, NamedColor::green, "25 dB"},
                          {24, NamedColor::orange, "24 dB"}, {15, NamedColor::orange, "15 dB"},
                          {14, NamedColor::red, "14 dB"},   {0, NamedColor::red, "0 dB"},
                          {-3, NamedColor::red, "-3 dB"}};
    for (const auto& c : cases) {
        const SNRBadge badge = snrBadge(c.snr);
        EXPECT_EQ(badge.text, c.text);
        EXPECT_EQ(badge.color, (Tint{c.color})) << c.snr;
    }
}

TEST(TableBadgesTest, UtilizationBadge) {
    struct Case {
        int value;
        NamedColor color;
        double fill;
        const char* text;
    };
    // The fill is 22 * value / 100, held between 2 and 22. A value of 9 gives 1.98 and is raised
    // to 2, while 10 gives 2.2. The text is not clamped, hence "150%".
    const Case cases[] = {
        {-5, NamedColor::green, 2, "-5%"},   {0, NamedColor::green, 2, "0%"},     {9, NamedColor::green, 2, "9%"},
        {10, NamedColor::green, 2.2, "10%"}, {39, NamedColor::green, 8.58, "39%"}, {40, NamedColor::orange, 8.8, "40%"},
        {50, NamedColor::orange, 11, "50%"}, {69, NamedColor::orange, 15.18, "69%"}, {70, NamedColor::red, 15.4, "70%"},
        {99, NamedColor::red, 21.78, "99%"}, {100, NamedColor::red, 22, "100%"}, {150, NamedColor::red, 22, "150%"},
    };
    for (const auto& c : cases) {
        const UtilizationBadge badge = utilizationBadge(c.value);
        EXPECT_TRUE(badge.hasValue);
        EXPECT_EQ(badge.text, c.text);
        EXPECT_EQ(badge.textColor, (Tint{c.color})) << c.value;
        EXPECT_EQ(badge.fillColor, (Tint{c.color})) << c.value;
        EXPECT_NEAR(badge.fillWidth, c.fill, 1e-9) << c.value;
        EXPECT_TRUE(badge.tooltip.empty());
    }
    // A missing value is distinct from 0: it shows a dash in the secondary colour and is the case
    // that carries a tooltip.
    const UtilizationBadge absent = utilizationBadge(std::nullopt);
    EXPECT_FALSE(absent.hasValue);
    EXPECT_EQ(absent.text, "\xE2\x80\x94");
    EXPECT_EQ(absent.textColor, (Tint{NamedColor::secondary}));
    EXPECT_EQ(absent.tooltip, "This access point doesn't broadcast a BSS Load element");
}

}  // namespace
}  // namespace orvanescope
