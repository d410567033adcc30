/*
 * Exercises hex parsing, contrast arithmetic, the two functions that adjust a colour to reach a
 * contrast, the hash from names to palette colours, and the defaults of a telemetry value. The
 * adjusting functions are measured with contrastRatio itself: a result must reach the ratio asked
 * for, and where something had to move it may exceed it by less than 0.01. Many colours in the
 * contrast tests come from Color::fromHex, so a parsing error would show up there as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/wifi/Color.hpp"
#include "core/wifi/ColorAssignmentService.hpp"
#include "core/wifi/HardwareTelemetry.hpp"

namespace orvanescope {
namespace {

// Expected components lie between 0 and 1, each a byte divided by 255, so 0x95 = 149 becomes 149 /
// 255.
struct HexCase {
    const char* text;
    double red, green, blue, opacity;
};

// Characters other than letters and digits are trimmed from both ends, then the number of
// characters left picks the layout: 3 is RGB with each digit doubled (9 becomes 0x99, 0.6), 6 is
// RRGGBB, 8 is AARRGGBB. Any other length gives opaque black. Characters are counted, not bytes:
// "FF9500" plus a two-byte letter is 7, not 8. Digits are read up to the first one that is not
// hexadecimal, which is why a text of the right length still yields a colour.
TEST(ColorTest, FromHex) {
    const HexCase cases[] = {
        {"#FF9500", 1.0, 149 / 255.0, 0.0, 1.0},
        {"FF9500", 1.0, 149 / 255.0, 0.0, 1.0},
        {"ff9500", 1.0, 149 / 255.0, 0.0, 1.0},
        {"  (#FF9500);  ", 1.0, 149 / 255.0, 0.0, 1.0},
        {"\xC2\xA0\xC2\xAB#FF9500\xC2\xBB\t", 1.0, 149 / 255.0, 0.0, 1.0},  // no-break space, guillemets
        {"#FF9500\xC3\xA9", 0.0, 0.0, 0.0, 1.0},  // a letter of any script stays: 7 characters
        {"#F90\xE2\x80\xA6\xFF", 1.0, 0.6, 0.0, 1.0},  // an ellipsis and a stray byte at the end go
        {"#F90", 1.0, 0.6, 0.0, 1.0},
        {"#80FF0000", 1.0, 0.0, 0.0, 128 / 255.0},
        {"#00FF0000", 1.0, 0.0, 0.0, 0.0},
        {"0x00FF00", 0.0, 1.0, 0.0, 0.0},  // 8 characters: AARRGGBB with the prefix counted
        {"0xF0F", 0.0, 0.0, 0.0, 1.0},      // 5 characters: black

        {"#FF950", 0.0, 0.0, 0.0, 1.0},     // 5 digits
        {"#FF95001", 0.0, 0.0, 0.0, 1.0},   // 7 digits
        {"", 0.0, 0.0, 0.0, 1.0},
        {"#GGGGGG", 0.0, 0.0, 0.0, 1.0},    // 6 characters, no digits: black
        {"#GGGGGGGG", 0.0, 0.0, 0.0, 0.0},  // 8 characters, no digits: transparent
        {"#FFxxxx", 0.0, 0.0, 1.0, 1.0},    // reads 0xFF, laid out as RRGGBB
    };
    for (const auto& c : cases) {
        const Color color = Color::fromHex(c.text);
        EXPECT_NEAR(color.red, c.red, 1e-9) << c.text;
        EXPECT_NEAR(color.green, c.green, 1e-9) << c.text;
        EXPECT_NEAR(color.blue, c.blue, 1e-9) << c.text;
        EXPECT_NEAR(color.opacity, c.opacity, 1e-9) << c.text;
    }
}

// The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so it runs from 1 for
// equal colours to 1.05 / 0.05 = 21, and the order of the arguments does not matter.
TEST(ColorTest, ContrastRatios) {
    const Color white{1, 1, 1};
    const Color black{0, 0, 0};
    EXPECT_DOUBLE_EQ(contrastRatio(white, black), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(black, white), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(white, white), 1);
    // Published WCAG figures: #767676 is the lightest grey that passes AA on white, #777777 fails.
    EXPECT_NEAR(contrastRatio(Color::fromHex("#767676"), white), 4.54, 0.01);
    EXPECT_NEAR(contrastRatio(Color::fromHex("#777777"), white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(Color::fromHex("#308CC6"), white), 3.69, 0.01);
}

TEST(ColorTest, DimmedTextFadesOnlyAsFarAsItStillReadsOnEveryBackground) {
    const Color black{0, 0, 0};
    const Color white{1, 1, 1};
    const Color lightWindow = Color::fromHex("#EFEFEF");
    const Color darkWindow = Color::fromHex("#2B2B2B");
    const Color darkBase = Color::fromHex("#1E1E1E");
    // Blends text over an opaque background, component by component on the encoded values. At 0.5,
    // black over white becomes 0.5 grey, whose contrast with white is about 3.98, so a ratio of 5
    // needs more opacity.
    const auto laid = [](const Color& text, const Color& under, double opacity) {
        const auto mix = [&](double t, double u) { return u + (t - u) * opacity; };
        return Color{mix(text.red, under.red), mix(text.green, under.green), mix(text.blue, under.blue)};
    };
    struct Case {
        const char* name;
        Color text;
        std::vector<Color> backgrounds;
        double preferred;
        double ratio;
        bool atPreferred;  // the preferred opacity already reads
    };
    const Case cases[] = {
        {"black on light, faint", black, {lightWindow, white}, 0.3, 5, false},
        {"black on light, half", black, {lightWindow, white}, 0.5, 5, false},
        {"black on light, nearly whole", black, {lightWindow, white}, 0.9, 5, true},
        {"light on dark", Color::fromHex("#F0F0F0"), {darkWindow, darkBase}, 0.55, 5, false},
        {"light on dark, lower ratio", Color::fromHex("#F0F0F0"), {darkWindow, darkBase}, 0.55, 4, true},
        {"no background", black, {}, 0.3, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double opacity = opacityForContrast(c.text, c.backgrounds, c.preferred, c.ratio);
        // Exact equality is intended: when the preferred opacity already reads, it must come back
        // untouched and not as the end of a search.
        EXPECT_EQ(opacity == c.preferred, c.atPreferred) << opacity;
        EXPECT_GE(opacity, c.preferred);
        // Starts above 21, the highest contrast there can be, so the first background replaces it.
        double least = 100;
        for (const Color& background : c.backgrounds) {
            const double ratio = contrastRatio(laid(c.text, background, opacity), background);
            EXPECT_GE(ratio, c.ratio);
            least = std::min(least, ratio);
        }
        // No more than needed: the background with the least room is met within a hair.
        if (!c.atPreferred) {
            EXPECT_LT(least, c.ratio + 0.01);
        }
    }
    // Out of reach: the text whole.
    EXPECT_EQ(opacityForContrast(Color::fromHex("#777777"), std::vector<Color>{white}, 0.5, 7), 1);
    EXPECT_EQ(opacityForContrast(black, std::vector<Color>{white}, 3, 4.5), 1);  // clamped
}

TEST(ColorTest, FillWithContrastMovesOnlyAsFarAsNeeded) {
    const Color white{1, 1, 1};
    const Color black{0, 0, 0};
    struct Case {
        const char* fill;
        Color text;
        double ratio;
        bool darker;  // else lighter
    };
    for (const Case& c : {Case{"#308CC6", white, 4.5, true}, Case{"#64AAD8", white, 4.5, true},
                          Case{"#0A84FF", white, 4.5, true}, Case{"#1D3F5C", black, 4.5, false},
                          Case{"#308CC6", black, 7, false}}) {
        const Color fill = Color::fromHex(c.fill);
        const Color moved = fillWithContrast(fill, c.text, c.ratio);
        EXPECT_GE(contrastRatio(moved, c.text), c.ratio) << c.fill;
        EXPECT_LT(contrastRatio(moved, c.text), c.ratio + 0.01) << c.fill << ": no further than needed";
        EXPECT_EQ(relativeLuminance(moved) < relativeLuminance(fill), c.darker) << c.fill;
        // The hue stays: the components keep their order.
        EXPECT_LT(moved.red, moved.blue) << c.fill;
    }
    const Color already = Color::fromHex("#1F5A82");
    // A fill that already passes comes back exactly as it was, even though it has contrast to
    // spare.
    EXPECT_EQ(fillWithContrast(already, white, 4.5), already);
    // Out of reach: as far as the fill can go.
    EXPECT_EQ(fillWithContrast(Color::fromHex("#308CC6"), white, 30), black);
}

// The hash starts at 5381 and takes hash * 33 + byte for each byte, and its remainder by 12 picks
// the palette entry. For "a" that is 177670 % 12 = 10. The empty name and the two texts in angle
// brackets get a fixed grey instead, but "Hidden Network" without brackets is hashed like any
// other name.
TEST(ColorAssignmentTest, NamesHashToPaletteColours) {
    EXPECT_EQ(ColorAssignmentService::color(""), "#8E8E93");
    EXPECT_EQ(ColorAssignmentService::color("<Hidden Network>"), "#8E8E93");
    EXPECT_EQ(ColorAssignmentService::color("<Location Permission Required>"), "#8E8E93");
    EXPECT_EQ(ColorAssignmentService::color("abc"), "#AF52DE");           // 193485963 % 12 == 3
    EXPECT_EQ(ColorAssignmentService::color("Hidden Network"), "#FFCC00"); // wraps past 2^63
    EXPECT_EQ(ColorAssignmentService::color("a"), ColorAssignmentService::palette[(5381u * 33 + 'a') % 12]);
    // Multi-byte characters hash by their UTF-8 bytes.
    std::uint64_t hash = 5381;
    // The cast matters where char is signed: 0xC3 would otherwise be added as a negative number
    // and pick a different hash.
    for (char c : std::string("Caf\xC3\xA9")) hash = hash * 33 + static_cast<unsigned char>(c);
    EXPECT_EQ(ColorAssignmentService::color("Caf\xC3\xA9"), ColorAssignmentService::palette[hash % 12]);
    EXPECT_EQ(ColorAssignmentService::color("Cafe"), ColorAssignmentService::color("Cafe"));
}

// A fresh value describes no association: both associated names are absent and the readings are
// zero, while band, width, streams and standard still hold usable values.
TEST(HardwareTelemetryTest, Defaults) {
    const HardwareTelemetry t;
    EXPECT_EQ(t.interfaceName, "Wi-Fi");
    EXPECT_FALSE(t.associatedSSID);
    EXPECT_FALSE(t.associatedBSSID);
    EXPECT_EQ(t.rssi, 0);
    EXPECT_EQ(t.noise, 0);
    EXPECT_EQ(t.txRate, 0.0);
    EXPECT_EQ(t.channel, 0);
    EXPECT_EQ(t.band, WiFiBand::five);
    EXPECT_EQ(t.width, ChannelWidth::twenty);
    EXPECT_EQ(t.mcsIndex, 0);
    EXPECT_EQ(t.spatialStreams, 1);
    EXPECT_EQ(t.standard, WiFiGeneration::wifi6);
}

}  // namespace
}  // namespace orvanescope
