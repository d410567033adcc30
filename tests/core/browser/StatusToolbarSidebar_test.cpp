/*
 * Checks the functions that turn application state into the words, symbols and colors of the
 * status bar, toolbar and sidebar, along with the version text. Each takes plain values and
 * returns the result to show, so no window is needed. Most tests are tables of inputs beside the
 * expected output, and several rows hold the border between a missing value and an empty one.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "core/browser/AppVersionText.hpp"
#include "core/browser/SidebarModel.hpp"
#include "core/browser/StatusBarModel.hpp"
#include "core/browser/ToolbarModel.hpp"

namespace orvanescope {
namespace {

TEST(AppVersionTextTest, Rules) {
    using V = std::optional<std::string>;
    struct Case {
        V shortVersion, build;
        const char* text;
    };
    // A short version with a dot is used as it is. One without a dot gets a dot and the build, or
    // 1 when there is no build: "3" and "12" give 3.12. A missing short version gives 0.0.1
    // whatever the build, but an empty one is present and has no dot, so it becomes ".1".
    const Case cases[] = {
        {"1.4", "99", "1.4"},         {"3", std::nullopt, "3.1"}, {"3", "12", "3.12"},
        {"3.0", "12", "3.0"},         {"3.0", std::nullopt, "3.0"},
        {std::nullopt, "12", "0.0.1"}, {std::nullopt, std::nullopt, "0.0.1"},
        {"", std::nullopt, ".1"},     {".", "5", "."},
    };
    for (const auto& c : cases) EXPECT_EQ(appVersionText(c.shortVersion, c.build), c.text);
}

TEST(StatusBarModelTest, CountsLine) {
    EXPECT_EQ(countsLineText(0, 0, false), "Networks Found: 0, Displayed: 0, Selected: 0");
    // The selection is a flag, so the count is 0 or 1. It does not depend on the displayed count:
    // a selected network may be filtered out of view.
    EXPECT_EQ(countsLineText(0, 0, true), "Networks Found: 0, Displayed: 0, Selected: 1");
    EXPECT_EQ(countsLineText(1234, 0, true), "Networks Found: 1234, Displayed: 0, Selected: 1");
}

TEST(StatusBarModelTest, RightHandState) {
    using S = StatusRightState;
    struct Case {
        bool demo, hide;
        int status;
        S state;
        bool badge;
    };
    // Demo mode is decided first, and the status plays no part in it: the note shows unless
    // hidden, and hiding it leaves the live indicator. Outside demo mode the hide flag changes
    // nothing here, and of the statuses 0 to 4 only 3 gives the live indicator. The badge goes
    // with the demo note.
    const Case cases[] = {
        {true, false, 0, S::demoNote, true},       {true, false, 3, S::demoNote, true},
        {true, true, 0, S::liveIndicator, false},  {true, true, 2, S::liveIndicator, false},
        {false, false, 3, S::liveIndicator, false}, {false, true, 3, S::liveIndicator, false},
        {false, false, 4, S::locationPrompt, false}, {false, false, 0, S::locationPrompt, false},
        {false, false, 1, S::locationPrompt, false}, {false, false, 2, S::locationPrompt, false},
            };
    for (const auto& c : cases) {
        // The table holds the numeric values of the enum, so renumbering
        // LocationAuthorizationStatus changes what these rows test.
        EXPECT_EQ(statusRightState(c.demo, c.hide, static_cast<LocationAuthorizationStatus>(c.status)), c.state)
            << c.demo << c.hide << c.status;
        EXPECT_EQ(showsDemoBadge(c.demo, c.hide), c.badge);
    }
    EXPECT_EQ(liveIndicatorText("wlan0"), "nl80211 Active (wlan0)");
    EXPECT_EQ(liveIndicatorText("Wi-Fi"), "nl80211 Active (Wi-Fi)");
    EXPECT_EQ(liveIndicatorText("wl\tan"), "nl80211 Active (wl an)");
}

TEST(StatusBarModelTest, LiveIndicatorSaysWhatTheLatestPassCouldDo) {
    using L = LiveScanStatus;
    struct Case {
        L status;
        int error;
        const char* text;
        NamedColor dot;
        const char* toolTipNames;  // a word the tooltip must hold; empty: no tooltip
    };
    // The error number matters to the scanFailed row, where it gives both the system's message and
    // the number in the tooltip; EOPNOTSUPP is 95 on common Linux platforms. The last two states
    // leave the interface name out of the text, although the loop passes wlan4 for every row.
    const Case cases[] = {
        {L::active, 0, "nl80211 Active (wlan4)", NamedColor::green, ""},
        {L::scansNotPermitted, 0, "Scans not permitted (wlan4)", NamedColor::yellow, "CAP_NET_ADMIN"},
        {L::interfaceDown, 0, "Interface down (wlan4)", NamedColor::gray, "ip link set wlan4 up"},
        {L::scanFailed, EOPNOTSUPP, "Scan failed: Operation not supported (wlan4)", NamedColor::yellow, "(error 95)"},
        {L::radioOff, 0, "Wi-Fi is off", NamedColor::gray, "rfkill"},
        {L::noInterface, 0, "No Wi-Fi interface", NamedColor::gray, ""},
    };
    for (const auto& c : cases) {
        const LiveIndicator indicator = liveIndicator("wlan4", c.status, c.error);
        // Only a refusal of permission speaks of the capability that grants it.
        EXPECT_EQ(indicator.toolTip.find("CAP_NET_ADMIN") != std::string::npos, c.status == L::scansNotPermitted);
        EXPECT_EQ(indicator.text, c.text);
        EXPECT_EQ(indicator.dot.color, c.dot) << c.text;
        if (*c.toolTipNames) EXPECT_NE(indicator.toolTip.find(c.toolTipNames), std::string::npos) << c.text;
        else EXPECT_TRUE(indicator.toolTip.empty()) << c.text;
    }
    // The interface name is outside text: one line.
    EXPECT_EQ(liveIndicator("wl\tan", L::scansNotPermitted).text, "Scans not permitted (wl an)");
    // Checked apart from the table, whose rows hold one tooltip word each.
    EXPECT_NE(liveIndicator("wlan4", L::scansNotPermitted).toolTip.find("NetworkManager"), std::string::npos);
}

TEST(ToolbarModelTest, LinkTextAndBadges) {
    HardwareTelemetry defaults;
    EXPECT_EQ(linkText(defaults), "Interface: Wi-Fi  |  Not Associated");
    EXPECT_TRUE(telemetryBadgeTexts(defaults).empty());
    EXPECT_EQ(generationChipText(defaults.standard), "Wi-Fi 6");
    EXPECT_FALSE(showsGenerationChip(defaults));  // no link: the default standard names nothing
    HardwareTelemetry linked;
    // An SSID that is set but empty does not count as a link for the chip; the BSSID set below
    // does.
    linked.associatedSSID = "";
    EXPECT_FALSE(showsGenerationChip(linked));
    linked.associatedBSSID = "02:00:00:00:02:00";  // a hidden network's link has no SSID
    EXPECT_TRUE(showsGenerationChip(linked));

    HardwareTelemetry link;
    link.interfaceName = "wlan0";
    // Set but empty differs from unset here: the text ends after the separator, where the default
    // said "Not Associated".
    link.associatedSSID = "";
    EXPECT_EQ(linkText(link), "Interface: wlan0  |  ");
    link.associatedSSID = "Harbor";
    EXPECT_EQ(linkText(link), "Interface: wlan0  |  Harbor");
    link.associatedSSID = "Two\nLines";
    EXPECT_EQ(linkText(link), "Interface: wlan0  |  Two Lines");

    struct Case {
        int channel, mcs, streams;
        double rate;
        std::vector<std::string> badges;
    };
    // Channel, band and width appear together, and only for a channel above 0. MCS 0 and a single
    // stream add no badge. The rate is tested before it is rounded, so 0.4 passes as above zero
    // and then reads "0 Mbps", while 1200.6 reads 1201.
    const Case cases[] = {
        {0, 0, 1, 0, {}},
        {0, 0, 1, 0.4, {"0 Mbps"}},
        {36, 0, 1, 0, {"Ch 36", "6 GHz", "160 MHz"}},
        {36, 11, 2, 1200.6, {"Ch 36", "6 GHz", "160 MHz", "MCS 11", "NSS 2", "1201 Mbps"}},
        {0, 1, 2, 0, {"MCS 1", "NSS 2"}},
        {-1, -1, 0, -5, {}},
    };
    for (const auto& c : cases) {
        HardwareTelemetry t;
        t.channel = c.channel;
        // Band and width are set in every case, so the rows without those badges show that the
        // channel alone holds them back.
        t.band = WiFiBand::six;
        t.width = ChannelWidth::oneSixty;
        t.mcsIndex = c.mcs;
        t.spatialStreams = c.streams;
        t.txRate = c.rate;
        EXPECT_EQ(telemetryBadgeTexts(t), c.badges) << c.channel << " " << c.rate;
    }
}

TEST(ToolbarModelTest, GenerationChipTellsGenerationsApart) {
    // An unknown generation gives no text at all rather than an empty one.
    EXPECT_EQ(generationChipText(WiFiGeneration::unknown), std::nullopt);
    EXPECT_EQ(generationChipText(WiFiGeneration::wifi4), "Wi-Fi 4");
    EXPECT_EQ(generationChipText(WiFiGeneration::wifi5), "Wi-Fi 5");
    EXPECT_EQ(generationChipText(WiFiGeneration::wifi6e), "Wi-Fi 6E");
    EXPECT_EQ(generationChipText(WiFiGeneration::wifi7), "Wi-Fi 7");
}

TEST(ToolbarModelTest, ScanControls) {
    // The argument says whether scanning is on, and the button offers the opposite action: pause
    // while it runs, play while it is stopped.
    const auto pause = playPauseButton(true);
    EXPECT_EQ(pause.symbol, (Symbol{"pause.fill", 13, {NamedColor::red}}));
    EXPECT_EQ(pause.tooltip, "Pause Scanning");
    const auto play = playPauseButton(false);
    EXPECT_EQ(play.symbol, (Symbol{"play.fill", 13, {NamedColor::green}}));
    EXPECT_EQ(play.tooltip, "Start Scanning");
    EXPECT_EQ(scanStatePill(true).text, "Scanning");
    // The pill names the present state, unlike the button, so its colors do not follow the
    // button's: paused is orange here, while play is green.
    EXPECT_EQ(scanStatePill(true).dot, (Tint{NamedColor::green}));
    EXPECT_EQ(scanStatePill(false).text, "Paused");
    EXPECT_EQ(scanStatePill(false).dot, (Tint{NamedColor::orange}));
    EXPECT_EQ(coloringRulesColor(true), (Tint{NamedColor::yellow}));
    EXPECT_EQ(coloringRulesColor(false), (Tint{NamedColor::secondary}));
    EXPECT_EQ(inspectorToggleColor(true), (Tint{NamedColor::blue}));
    EXPECT_EQ(inspectorToggleColor(false), (Tint{NamedColor::primary}));
}

TEST(SidebarModelTest, RowsAndToggles) {
    EXPECT_EQ(channelRowTitle(36), "Channel 36");
    EXPECT_EQ(channelRowTitle(-1), "Channel -1");
    // A typed empty optional, because a bare std::nullopt would not say what kind of value is
    // being selected.
    const std::optional<std::string> none;
    EXPECT_EQ(toggledSelection(none, std::string("A")), "A");
    EXPECT_EQ(toggledSelection(std::optional<std::string>("A"), std::string("A")), std::nullopt);
    EXPECT_EQ(toggledSelection(std::optional<std::string>("A"), std::string("B")), "B");
    // An empty string is a selection like any other, so choosing it again clears it. It must not
    // be treated as having nothing selected.
    EXPECT_EQ(toggledSelection(std::optional<std::string>(""), std::string("")), std::nullopt);
    EXPECT_EQ(toggledSelection(std::optional<int>(36), 36), std::nullopt);
    EXPECT_EQ(toggledSelection(std::optional<int>(36), 40), 40);
    const char* titles[] = {"All Visible Networks", "Strong Signals (\xE2\x89\xA5 -67 dBm)", "5 GHz & 6 GHz Only",
                            "Clear All Filters"};
    // The loop runs to the size of kAutomaticFilters and indexes both lists, so titles needs an
    // entry for each filter, in the same order.
    for (std::size_t i = 0; i < kAutomaticFilters.size(); ++i) EXPECT_EQ(title(kAutomaticFilters[i]), titles[i]);
}

}  // namespace
}  // namespace orvanescope
