/*
 * Checks the data behind a filter bar: menu entries, band and security chips, and telemetry chips
 * computed from a width, two counts and a list of access points. The width decides how many
 * telemetry chips there are, and the list supplies what most of them say. The helpers ap and texts
 * keep the cases short, by building an access point and by reducing a chip to its strings.
 */
#include "core/browser/FilterBarModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanescope {
namespace {

// Sets just the fields that these tests vary; the rest keep the defaults of WiFiAccessPoint.
WiFiAccessPoint ap(WiFiBand band, int channel, int signal, WiFiGeneration generation = WiFiGeneration::wifi5) {
    WiFiAccessPoint a;
    a.band = band;
    a.channel = channel;
    a.signal = signal;
    a.generation = generation;
    return a;
}

// Keeps the order of the segments. A bullet between two counts is a segment of its own, so it
// takes up an index in the result.
std::vector<std::string> texts(const TelemetryChip& chip) {
    std::vector<std::string> out;
    for (const auto& s : chip.segments) out.push_back(s.text);
    return out;
}

TEST(FilterBarModelTest, Menus) {
    const auto presets = columnPresetItems();
    // An assertion rather than an expectation, because the loop below indexes four entries and
    // must not run on a shorter list.
    ASSERT_EQ(presets.size(), 4u);
    const char* expected[][2] = {{"Default", "Default"}, {"Signal & RF Metrics", "RF"},
                                 {"802.11 Capabilities", "Capabilities"}, {"Wi-Fi 6 & 7 (HE/EHT)", "NextGen"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(presets[i].title, expected[i][0]);
        EXPECT_EQ(presets[i].key, expected[i][1]);
    }
    const auto orgs = organizationMenuItems();
    ASSERT_EQ(orgs.size(), 3u);
    // The menu title is the raw value of the mode, so changing one changes the other.
    for (const auto& item : orgs) EXPECT_EQ(item.title, rawValue(item.mode));
    EXPECT_EQ(orgs[2].mode, NetworkOrganizationMode::byVendor);
    EXPECT_EQ(organizationIcon(NetworkOrganizationMode::byName), "list.bullet.indent");
    for (auto mode : {NetworkOrganizationMode::flat, NetworkOrganizationMode::byVendor,
                      NetworkOrganizationMode::byAccessPoint}) {
        EXPECT_EQ(organizationIcon(mode), "list.dash");
    }
}

TEST(FilterBarModelTest, BandChips) {
    const auto chips = bandChips(WiFiBand::five);
    const char* titles[] = {"All", "2.4 GHz", "5 GHz", "6 GHz"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(chips[i].chip.text, titles[i]);
        EXPECT_EQ(chips[i].chip.isSelected, i == 2);
    }
    // Without a band no chip is selected, not even the first.
    for (const auto& chip : bandChips(std::nullopt)) EXPECT_FALSE(chip.chip.isSelected);
    EXPECT_EQ(chipLook(true).weight, FontWeight::semibold);
    EXPECT_EQ(chipLook(false).weight, FontWeight::regular);
}

TEST(FilterBarModelTest, SecurityChipsToggle) {
    struct Case {
        const char* filter;
        const char* chip;
        const char* after;
    };
    // Pressing the selected chip returns to "All", and pressing the other one switches straight to
    // it. The comparison is case-sensitive: "open" does not match the chip "Open", so the press
    // selects it instead of clearing it.
    const Case cases[] = {{"All", "Open", "Open"},     {"Open", "Open", "All"},     {"Open", "Secure", "Secure"},
                          {"Secure", "Secure", "All"}, {"Secure", "Open", "Open"},  {"open", "Open", "Open"},
                          {"", "Secure", "Secure"}};
    for (const auto& c : cases) EXPECT_EQ(securityFilterAfterPress(c.filter, c.chip), c.after) << c.filter << c.chip;
    EXPECT_EQ(securityChips("Open"), (std::array<FilterChip, 2>{{{"Open", true}, {"Secure", false}}}));
    EXPECT_EQ(securityChips("Secure"), (std::array<FilterChip, 2>{{{"Open", false}, {"Secure", true}}}));
    // A filter spelled in another case lights neither chip, in line with the press rule above.
    EXPECT_EQ(securityChips("secure"), (std::array<FilterChip, 2>{{{"Open", false}, {"Secure", false}}}));
}

TEST(FilterBarModelTest, ChipsByWidth) {
    const std::vector<WiFiAccessPoint> current{ap(WiFiBand::twoPointFour, 6, -70), ap(WiFiBand::five, 36, -67)};
    struct Case {
        double width;
        std::size_t chips;
    };
    // The steps lie at 1050, 1350, 1650 and 1950, each inclusive. The first brings two chips at
    // once and each later one adds a single chip. 1049.9 still gives none, so the width is not
    // rounded before it is compared.
    const Case cases[] = {{0, 0},    {1049, 0}, {1049.9, 0}, {1050, 2}, {1200, 2}, {1349, 2}, {1350, 3},
                          {1649, 3}, {1650, 4}, {1949, 4},   {1950, 5}, {4000, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(telemetryChips(c.width, 2, 2, current).size(), c.chips) << c.width;
        EXPECT_EQ(showsTelemetryGroup(c.width), c.chips > 0) << c.width;
    }
    // Comparisons such as >= are false for NaN, so a width that is not a number has to end up with
    // no chips.
    EXPECT_TRUE(telemetryChips(std::numeric_limits<double>::quiet_NaN(), 2, 2, current).empty());
    // No current access points: no average chip, and zero counts.
    const auto empty = telemetryChips(1999, 0, 0, {});
    // A width of 1999 has room for five chips; the missing one is the average, which has no value
    // for an empty list.
    ASSERT_EQ(empty.size(), 4u);
    EXPECT_EQ(texts(empty[0]), (std::vector<std::string>{"0 APs (0 SSIDs)"}));
    EXPECT_EQ(texts(empty[1]), (std::vector<std::string>{"2.4G: 0", "\xE2\x80\xA2", "5G: 0"}));
    EXPECT_EQ(texts(empty[2]), (std::vector<std::string>{"Wi-Fi 6/7: 0"}));
    EXPECT_EQ(texts(empty[3]), (std::vector<std::string>{"0 Channels Active"}));
}

TEST(FilterBarModelTest, ChipContents) {
    std::vector<WiFiAccessPoint> current{ap(WiFiBand::twoPointFour, 6, -70, WiFiGeneration::wifi4),
                                         ap(WiFiBand::five, 36, -67, WiFiGeneration::wifi6),
                                         ap(WiFiBand::five, 36, -60, WiFiGeneration::wifi7)};
    // The counts 2 and 1 are passed in and appear as given in the first chip, although the list
    // holds three access points. The other chips are computed from the list.
    auto chips = telemetryChips(2000, 2, 1, current);
    ASSERT_EQ(chips.size(), 5u);
    EXPECT_EQ(chips[0].symbol, (Symbol{"antenna.radiowaves.left.and.right", 9, {NamedColor::cyan}}));
    EXPECT_EQ(texts(chips[0]), (std::vector<std::string>{"2 APs (1 SSIDs)"}));
    EXPECT_EQ(chips[0].segments[0].look.weight, FontWeight::medium);
    EXPECT_EQ(chips[0].segments[0].look.color, (Tint{NamedColor::primary}));
    EXPECT_FALSE(chips[1].symbol);
    // The 6G count and its bullet are left out while the list has no 6 GHz access point, whereas
    // 2.4G and 5G appear even at zero.
    EXPECT_EQ(texts(chips[1]), (std::vector<std::string>{"2.4G: 1", "\xE2\x80\xA2", "5G: 2"}));
    EXPECT_EQ(chips[1].segments[0].look.color, (Tint{NamedColor::orange}));
    EXPECT_EQ(chips[1].segments[1].look.color, (Tint{NamedColor::secondary, 0.4}));
    EXPECT_EQ(chips[1].segments[2].look.color, (Tint{NamedColor::blue}));
    EXPECT_EQ(chips[2].symbol, (Symbol{"bolt.fill", 9, {NamedColor::yellow}}));
    EXPECT_EQ(texts(chips[2]), (std::vector<std::string>{"Wi-Fi 6/7: 2"}));
    EXPECT_EQ(chips[3].symbol, (Symbol{"waveform.path", 9, {NamedColor::teal}}));
    // Counts distinct channels: 6, 36 and 36 make two.
    EXPECT_EQ(texts(chips[3]), (std::vector<std::string>{"2 Channels Active"}));
    EXPECT_EQ(texts(chips[4]), (std::vector<std::string>{"Avg RSSI: -65 dBm"}));  // -197 / 3

    current.push_back(ap(WiFiBand::six, 37, -80, WiFiGeneration::wifi6e));
    chips = telemetryChips(2000, 4, 2, current);
    // The 6 GHz access point adds two segments, a bullet and the count, which puts the count at
    // index 4. It is also Wi-Fi 6E, which counts towards Wi-Fi 6/7, and its channel 37 is the
    // third distinct one.
    EXPECT_EQ(texts(chips[1]), (std::vector<std::string>{"2.4G: 1", "\xE2\x80\xA2", "5G: 2", "\xE2\x80\xA2", "6G: 1"}));
    EXPECT_EQ(chips[1].segments[4].look.color, (Tint{NamedColor::purple}));
    EXPECT_EQ(texts(chips[2]), (std::vector<std::string>{"Wi-Fi 6/7: 3"}));
    EXPECT_EQ(texts(chips[3]), (std::vector<std::string>{"3 Channels Active"}));
}

TEST(FilterBarModelTest, AverageSignalTruncatesTowardZero) {
    struct Case {
        std::vector<int> signals;
        const char* text;
        NamedColor color;
    };
    // -67 and -68 sum to -135, and half of that, -67.5, becomes -67; rounding down would give -68.
    // Green still holds at -68 and orange begins at -69, so the pair averaging -68.5 is shown as
    // -68 in green.
    const Case cases[] = {{{-67, -68}, "Avg RSSI: -67 dBm", NamedColor::green},
                          {{-70, -67}, "Avg RSSI: -68 dBm", NamedColor::green},
                          {{-69, -70}, "Avg RSSI: -69 dBm", NamedColor::orange},
                          {{-69}, "Avg RSSI: -69 dBm", NamedColor::orange},
                          {{-68}, "Avg RSSI: -68 dBm", NamedColor::green}};
    for (const auto& c : cases) {
        std::vector<WiFiAccessPoint> current;
        for (int s : c.signals) current.push_back(ap(WiFiBand::five, 36, s));
        // 1950 is the smallest width that includes the average chip, read below at index 4. The
        // counts of 0 do not matter to it, since the average comes from the list.
        const auto chips = telemetryChips(1950, 0, 0, current);
        ASSERT_EQ(chips.size(), 5u);
        EXPECT_EQ(texts(chips[4]), (std::vector<std::string>{c.text}));
        EXPECT_EQ(chips[4].symbol, (Symbol{"cellularbars", 9, {c.color}}));
    }
}

}  // namespace
}  // namespace orvanescope
