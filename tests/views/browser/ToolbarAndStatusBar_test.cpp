/*
 * Drives the toolbar and the status bar through real button clicks and changes to the shared view
 * model, then checks the texts, symbols, colours and tool tips they show. The view model, scanner
 * and in-memory Wi-Fi client come from the browser fixture, so a test can set the hardware state,
 * run a pass and read the result off the widgets. Clicks and view model setters are expected to
 * show at once. Scan passes and location decisions arrive through the event loop, so tests wait
 * for them before checking.
 */
#include <QHBoxLayout>

#include <cerrno>
#include <functional>

#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "views/browser/BrowserFixture.hpp"
#include "views/browser/StatusBarView.hpp"
#include "views/browser/ToolbarView.hpp"
#include "views/common/PillButton.hpp"

namespace orvanescope {
namespace {

// Keeps the order of the pills, so comparing the result with an expected list checks count, order
// and wording in one go.
QStringList texts(const QList<PillButton*>& pills) {
    QStringList result;
    for (const PillButton* pill : pills) result << pill->plainText();
    return result;
}

// The toolbar member is built from the base fixture's view model, which exists by then, and before
// the constructor body resizes and shows it.
class ToolbarTest : public testing::BrowserViewTest {
protected:
    ToolbarTest() {
        toolbar.resize(1440, 44);
        toolbar.show();
    }
    ToolbarView toolbar{vm, nullptr};
};

TEST_F(ToolbarTest, PlayPauseAndScanNowReachTheScanner) {
    // The first three expectations describe a paused scanner, so the test stops here if it is
    // already running.
    ASSERT_FALSE(scanner.isScanning());
    EXPECT_EQ(toolbar.scanStatePill()->plainText(), QStringLiteral("Paused"));
    EXPECT_EQ(toolbar.playPauseButton()->content().symbol->name, "play.fill");
    EXPECT_EQ(toolbar.playPauseButton()->toolTip(), QStringLiteral("Start Scanning"));

    // Play starts the timer and scans at once, not one interval later.
    toolbar.playPauseButton()->click();
    EXPECT_TRUE(scanner.isScanning());
    EXPECT_EQ(toolbar.scanStatePill()->plainText(), QStringLiteral("Scanning"));
    EXPECT_EQ(toolbar.playPauseButton()->content().symbol->name, "pause.fill");
    // The pass finishes through the event loop, so the count is awaited. The flag, label and
    // symbol above change within the click itself.
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() == 1; }));

    toolbar.playPauseButton()->click();
    EXPECT_FALSE(scanner.isScanning());
    EXPECT_EQ(toolbar.playPauseButton()->toolTip(), QStringLiteral("Start Scanning"));

    // Scan now while paused runs one pass and leaves the timer alone.
    toolbar.scanNowButton()->click();
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() == 2; }));
    EXPECT_FALSE(scanner.isScanning());
    EXPECT_EQ(toolbar.scanStatePill()->plainText(), QStringLiteral("Paused"));
}

TEST_F(ToolbarTest, DemoLinkBadgesAndTheDemoBadge) {
    const HardwareTelemetry& link = vm.currentTelemetry();
    EXPECT_EQ(toolbar.linkText()->plainText(),
              QStringLiteral("Interface: wlan0  |  ") + QString::fromStdString(link.associatedSSID.value_or("")));
    // Channel, band and width are read from the link, while the MCS, NSS and rate texts are fixed,
    // so a change to the demo link's rate data has to be matched here.
    QStringList expected{QStringLiteral("Ch %1").arg(link.channel), QString::fromUtf8(rawValue(link.band).data()),
                         QString::fromUtf8(rawValue(link.width).data()), QStringLiteral("MCS 11"),
                         QStringLiteral("NSS 2"), QStringLiteral("1201 Mbps")};
    // The generation chip tells the generations apart: "Wi-Fi 6", "Wi-Fi 6E", "Wi-Fi 7".
    const std::string_view name = displayName(link.standard);
    // Keeps the part of the name before " (". A name such as "Wi-Fi 6 (x)" has it at position 7,
    // so seven characters remain: "Wi-Fi 6". When there is no bracket, find returns npos, which
    // becomes -1 as a length and makes fromUtf8 read up to the terminating null.
    expected << QString::fromUtf8(name.substr(0, name.find(" (")).data(),
                                  static_cast<qsizetype>(name.find(" (")));
    EXPECT_EQ(texts(toolbar.telemetryBadges()), expected);
    EXPECT_TRUE(expected.back().startsWith(QStringLiteral("Wi-Fi ")));

    // isHidden reads the badge's own hidden state, so the result doesn't depend on the window
    // being on screen.
    EXPECT_FALSE(toolbar.demoBadge()->isHidden());
    EXPECT_EQ(toolbar.demoBadge()->toolTip(),
              QStringLiteral("Demo Mode is showing a fictitious sample environment (Ctrl+D). Click to return to live "
                             "nl80211 scanning."));
    vm.setHideDemoBadges(true);
    EXPECT_TRUE(toolbar.demoBadge()->isHidden());
    // Shown again before the click, so that the hidden badge afterwards can only come from leaving
    // demo mode.
    vm.setHideDemoBadges(false);
    toolbar.demoBadge()->click();
    EXPECT_FALSE(vm.isDemoMode());
    EXPECT_TRUE(toolbar.demoBadge()->isHidden());

    // The live link before any scan: no badges, and no generation chip, as there is no link to name.
    EXPECT_TRUE(toolbar.linkText()->plainText().endsWith(QStringLiteral("|  Not Associated")));
    EXPECT_TRUE(toolbar.telemetryBadges().isEmpty());
}

TEST_F(ToolbarTest, ButtonsFlipTheirFlagsAndPostTheirCommands) {
    int exports = 0;
    int compares = 0;
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const auto exportToken = center.addObserver(std::string(NotificationName::orvanescopeExportSnapshot),
                                                [&](const Notification&) { ++exports; });
    const auto compareToken = center.addObserver(std::string(NotificationName::orvanescopeCompareSnapshots),
                                                 [&](const Notification&) { ++compares; });
    // One export and two compares: the unequal counts would expose buttons that post each other's
    // command. No events are processed before the counts are read, so the notifications have to be
    // delivered within click().
    toolbar.exportButton()->click();
    toolbar.compareButton()->click();
    toolbar.compareButton()->click();
    // The callbacks hold references to the two local counters, so they must be removed before the
    // test returns.
    center.removeObserver(exportToken);
    center.removeObserver(compareToken);
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(compares, 2);

    // The starting value is read rather than assumed, so the check holds whichever way the flag
    // starts.
    const bool sidebar = vm.isSidebarVisible();
    toolbar.sidebarToggle()->click();
    EXPECT_EQ(vm.isSidebarVisible(), !sidebar);
    const bool inspector = vm.isInspectorVisible();
    toolbar.inspectorToggle()->click();
    EXPECT_EQ(vm.isInspectorVisible(), !inspector);
    // The variable holds the state before the click, so the colours read the other way round: an
    // inspector that was visible is now hidden and its symbol is primary, otherwise it is blue.
    EXPECT_EQ(toolbar.inspectorToggle()->content().symbol->color.color,
              inspector ? NamedColor::primary : NamedColor::blue);
    const bool coloring = vm.isColoringRulesActive();
    toolbar.coloringRulesButton()->click();
    EXPECT_EQ(vm.isColoringRulesActive(), !coloring);
    // Also keyed on the old state: rules that were active are now off, which gives secondary, and
    // yellow marks them as on.
    EXPECT_EQ(toolbar.coloringRulesButton()->content().symbol->color.color,
              coloring ? NamedColor::secondary : NamedColor::yellow);

    EXPECT_EQ(toolbar.exportButton()->toolTip(), QStringLiteral("Export Spectrum & RF Snapshot (Ctrl+E)"));
    EXPECT_EQ(toolbar.compareButton()->toolTip(), QStringLiteral("Compare Environment Snapshots (Ctrl+Alt+C)"));
    // None of these saves a preference.
    EXPECT_FALSE(store->text("orvanescope.pref.sidebarVisible"));
    EXPECT_FALSE(store->text("orvanescope.pref.coloringRules"));
}

TEST_F(ToolbarTest, Screenshot) { testing::saveScreenshot(toolbar, QStringLiteral("toolbar")); }

class StatusBarTest : public testing::BrowserViewTest {
protected:
    StatusBarTest() {
        status.resize(1440, 24);
        status.show();
    }
    StatusBarView status{vm, nullptr};
};

TEST_F(StatusBarTest, DemoBadgeAndRightHandStates) {
    const auto counts = [&] { return status.countsLine()->plainText(); };
    // A single arg() call fills both %1 markers, so found and displayed must be the same number
    // while no filter is set.
    EXPECT_EQ(counts(), QStringLiteral("Networks Found: %1, Displayed: %1, Selected: 1").arg(vm.currentAccessPoints().size()));
    vm.setSearchText("no such network");
    // The filter lowers only the displayed count. The selection still counts as 1 although its row
    // is filtered out.
    EXPECT_EQ(counts(), QStringLiteral("Networks Found: %1, Displayed: 0, Selected: 1").arg(vm.currentAccessPoints().size()));

    EXPECT_FALSE(status.demoBadge()->isHidden());
    EXPECT_FALSE(status.demoNote()->isHidden());
    EXPECT_EQ(status.demoBadge()->toolTip(),
              QStringLiteral("Demo Mode is active (Ctrl+D). Click to toggle live nl80211 scanning."));

    // Badges hidden: no sign of demo mode, the demo link's interface as if live.
    vm.setHideDemoBadges(true);
    EXPECT_TRUE(status.demoBadge()->isHidden());
    EXPECT_TRUE(status.demoNote()->isHidden());
    EXPECT_FALSE(status.liveIndicator()->isHidden());
    EXPECT_EQ(status.liveIndicator()->plainText(), QStringLiteral("nl80211 Active (wlan0)"));
    vm.setHideDemoBadges(false);

    status.demoBadge()->click();
    EXPECT_FALSE(vm.isDemoMode());
    EXPECT_TRUE(status.demoBadge()->isHidden());
    // No live pass has completed in this test, so "Wi-Fi" stands where an interface name would be.
    EXPECT_EQ(status.liveIndicator()->plainText(), QStringLiteral("nl80211 Active (Wi-Fi)"));
    // The selection made in demo mode is still counted although the live list is empty.
    EXPECT_EQ(counts(), QStringLiteral("Networks Found: 0, Displayed: 0, Selected: 1"));

    // Only "authorized always" counts: "when in use" asks for access.
    authority->decide(LocationAuthorizationStatus::authorizedWhenInUse);
    ASSERT_TRUE(testing::processEventsUntil([&] { return !status.locationPrompt()->isHidden(); }));
    EXPECT_TRUE(status.liveIndicator()->isHidden());
    // Grant Access after a denial opens the privacy settings.
    authority->decide(LocationAuthorizationStatus::denied);
    // The prompt is already visible from the step before, so waiting for it would return at once.
    // The wait is on the status itself, because the click must come after the denial has arrived.
    ASSERT_TRUE(testing::processEventsUntil(
        [&] { return location.authorizationStatus() == LocationAuthorizationStatus::denied; }));
    static_cast<QAbstractButton*>(status.grantAccessButton())->click();
    EXPECT_EQ(authority->privacySettingsOpenings, 1);
    EXPECT_FALSE(status.locationPrompt()->isHidden());
}

TEST_F(StatusBarTest, WithoutAWiFiInterfaceNeitherBarShowsALink) {
    // Shares the view model with the status bar, so one pass has to update both. It is never
    // shown, as its contents can be read without that.
    ToolbarView toolbar{vm, nullptr};
    vm.toggleDemoMode();
    ASSERT_FALSE(vm.isDemoMode());
    client->removeInterface();
    scanner.performScan();
    // The totals 1, 2 and 3 awaited in this test are exact: each performScan call adds one pass
    // and the scan timer is not started.
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() == 1; }));
    EXPECT_FALSE(status.liveIndicator()->isHidden());
    EXPECT_EQ(status.liveIndicator()->plainText(), QStringLiteral("No Wi-Fi interface"));
    EXPECT_EQ(status.liveIndicator()->content().dotColor.color, NamedColor::gray);
    EXPECT_TRUE(toolbar.telemetryBadges().isEmpty());
    testing::saveScreenshot(status, QStringLiteral("status-bar-no-interface"));

    // An adapter plugged in, associated: active again, and the chip names its generation.
    InMemoryInterfaceState plugged;
    plugged.interfaceName = "wlx00c0ca";
    plugged.ssid = "home";
    plugged.bssid = "02:00:00:00:02:00";
    plugged.channel = PlatformChannel{149, 2, 3};
    plugged.activePHYMode = 6;
    client->setInterface(plugged);
    scanner.performScan();
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() == 2; }));
    EXPECT_EQ(status.liveIndicator()->plainText(), QStringLiteral("nl80211 Active (wlx00c0ca)"));
    EXPECT_EQ(status.liveIndicator()->content().dotColor.color, NamedColor::green);
    // The generation chip is the last badge, in the order that the demo link test checks in full.
    EXPECT_EQ(texts(toolbar.telemetryBadges()).back(), QStringLiteral("Wi-Fi 6"));

    // Demo mode has its own link whatever the hardware.
    client->removeInterface();
    // With the interface gone again, the "wlan0" expected below can only come from the demo link.
    // The badges are hidden because the live indicator stands in for them in demo mode only then.
    scanner.performScan();
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() == 3; }));
    vm.setHideDemoBadges(true);
    vm.toggleDemoMode();
    EXPECT_EQ(status.liveIndicator()->plainText(), QStringLiteral("nl80211 Active (wlan0)"));
}

TEST_F(StatusBarTest, LiveIndicatorSaysWhatTheLatestPassCouldDo) {
    vm.toggleDemoMode();
    ASSERT_FALSE(vm.isDemoMode());
    InMemoryInterfaceState laptop;
    laptop.interfaceName = "wlan4";
    // Each variant is a copy that differs only in its scan trigger result, so the interface name
    // stays "wlan4" and any change in the text comes from that result.
    InMemoryInterfaceState refused = laptop;
    refused.scanTrigger = {LiveScanStatus::scansNotPermitted};
    InMemoryInterfaceState down = laptop;
    down.scanTrigger = {LiveScanStatus::interfaceDown};
    InMemoryInterfaceState failing = laptop;
    // The error number travels with the status and shows up as the system's text for it, "No such
    // device".
    failing.scanTrigger = {LiveScanStatus::scanFailed, ENODEV};
    // The air function runs only when the loop reaches its row, so building the table leaves the
    // client untouched. The toolTip flag says whether a tip is expected, not what it contains.
    struct Case {
        const char* name;
        std::function<void()> air;
        QString text;
        NamedColor dot;
        bool toolTip;
    };
    // The rows run in order against one status bar, so each also checks that the text, dot and tip
    // of the row before are replaced. That is why an accepted scan sits between two refusals.
    const Case cases[] = {
        {"scans", [&] { client->setInterface(laptop); }, QStringLiteral("nl80211 Active (wlan4)"), NamedColor::green, false},
        {"scans not permitted", [&] { client->setInterface(refused); }, QStringLiteral("Scans not permitted (wlan4)"),
         NamedColor::yellow, true},
        {"a scan accepted again", [&] { client->setInterface(laptop); }, QStringLiteral("nl80211 Active (wlan4)"),
         NamedColor::green, false},
        {"the interface down", [&] { client->setInterface(down); }, QStringLiteral("Interface down (wlan4)"),
         NamedColor::gray, true},
        {"another refusal", [&] { client->setInterface(failing); }, QStringLiteral("Scan failed: No such device (wlan4)"),
         NamedColor::yellow, true},
        {"every radio switched off", [&] { client->switchRadioOff(); }, QStringLiteral("Wi-Fi is off"), NamedColor::gray,
         true},
        {"no interface", [&] { client->removeInterface(); }, QStringLiteral("No Wi-Fi interface"), NamedColor::gray, false},
    };
    for (const auto& c : cases) {
        c.air();
        // Read before the pass starts, so the wait is for exactly one more however many rows have
        // run.
        const int before = scanner.scanCount();
        scanner.performScan();
        ASSERT_TRUE(testing::processEventsUntil([&] { return scanner.scanCount() == before + 1; })) << c.name;
        EXPECT_FALSE(status.liveIndicator()->isHidden()) << c.name;
        EXPECT_EQ(status.liveIndicator()->plainText(), c.text) << c.name;
        EXPECT_EQ(status.liveIndicator()->content().dotColor.color, c.dot) << c.name;
        EXPECT_EQ(!status.liveIndicator()->toolTip().isEmpty(), c.toolTip) << c.name;
        // Comparing two conditions checks both directions: the tip names the capability when scans
        // are not permitted, and the tips for a failed scan, a downed interface or a switched-off
        // radio must not.
        EXPECT_EQ(status.liveIndicator()->toolTip().contains(QStringLiteral("CAP_NET_ADMIN")),
                  c.text.startsWith(QStringLiteral("Scans not permitted")))
            << c.name;
        // Only the four rows with a tip are captured. Spaces in the row's name become hyphens, so
        // "the interface down" gives "status-bar-the-interface-down".
        if (c.toolTip) testing::saveScreenshot(status, QStringLiteral("status-bar-") + QString(c.name).replace(' ', '-'));
    }
}

TEST_F(StatusBarTest, Screenshot) { testing::saveScreenshot(status, QStringLiteral("status-bar")); }

}  // namespace
}  // namespace orvanescope
