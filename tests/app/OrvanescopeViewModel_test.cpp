/*
 * Checks the view model that stands between the scanner, the preference store and the views. A
 * scanner that scans on demand and an in-memory store feed the model; tests change it through
 * setters, launch arguments or posted notifications, then read its values, its signals and what
 * was saved. A large part concerns the switch between the live list and the demo list, since the
 * filtered list, groups, selection and findings all have to follow the source in use. The
 * fixture's scanner, location and store are shared by the models of one test, so a scanner with
 * data must be installed before the first model is made.
 */
#include "app/OrvanescopeViewModel.hpp"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/LocationPermissionService.hpp"
#include "app/SettingsPreferenceStore.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/state/RFAssessment.hpp"
#include "core/state/Selection.hpp"
#include "core/wifi/DemoData.hpp"
#include "core/wifi/InMemoryLocationAuthority.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "support/CoreApplication.hpp"

namespace orvanescope {
namespace {

namespace keys = preference_keys;

// Records differ in id, name, signal and the current flag, while band and channel stay fixed at 5
// GHz and 36. A test that needs another band changes the returned copy.
WiFiAccessPoint liveAP(std::string bssid, std::string ssid, int signal, bool current = false) {
    WiFiAccessPoint ap;
    ap.bssid = std::move(bssid);
    ap.ssid = std::move(ssid);
    ap.vendor = "Unknown";
    ap.signal = signal;
    ap.noise = -95;
    ap.channel = 36;
    ap.band = WiFiBand::five;
    ap.security = WiFiSecurity::wpa2Personal;
    ap.isCurrentNetwork = current;
    return ap;
}

std::vector<std::string> bssids(const std::vector<WiFiAccessPoint>& list) {
    std::vector<std::string> ids;
    for (const WiFiAccessPoint& ap : list) ids.push_back(ap.bssid);
    return ids;
}

// Counts the emissions of one signal.
struct Counter {
    int count = 0;
    template <typename Signal>
    Counter(OrvanescopeViewModel& model, Signal signal) {
        // The slot holds the counter's address, and the connection lasts as long as the model. A
        // counter must therefore stay where it was built for as long as the model may emit.
        QObject::connect(&model, signal, &model, [this] { ++count; });
    }
};

class ViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { testing::coreApplication(); }

    // A scanner that never scans by itself, holding `accessPoints` as its published list.
    WiFiScannerService& scannerWith(std::vector<WiFiAccessPoint> accessPoints) {
        scanner = std::make_unique<WiFiScannerService>(client, location, std::move(accessPoints), false);
        return *scanner;
    }

    // Without an earlier scannerWith call this installs a scanner with an empty list. Later models
    // of the test reuse that scanner and the same store, which is how one model can find what
    // another one saved.
    std::unique_ptr<OrvanescopeViewModel> makeModel(std::vector<std::string> arguments = {"orvanescope"}) {
        if (!scanner) scannerWith({});
        return std::make_unique<OrvanescopeViewModel>(*scanner, location, store, std::move(arguments));
    }

    // An interface state with no networks in it: a scan that a test starts by hand replaces the
    // published list with an empty one.
    std::shared_ptr<InMemoryWiFiClient> client =
        std::make_shared<InMemoryWiFiClient>(InMemoryInterfaceState{});
    // Declared before the scanner, so the location service is still there while the scanner is
    // destroyed.
    LocationPermissionService location{std::make_shared<InMemoryLocationAuthority>()};
    std::unique_ptr<WiFiScannerService> scanner;
    std::shared_ptr<InMemoryPreferenceStore> store = std::make_shared<InMemoryPreferenceStore>();
};

TEST_F(ViewModelTest, StartValuesWithEmptySettings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    scannerWith({});
    // Uses the file-backed store rather than the in-memory one, because the end of the test looks
    // for the file itself.
    auto settings = std::make_shared<SettingsPreferenceStore>(dir.filePath("prefs.ini"));
    OrvanescopeViewModel model(*scanner, location, settings, {"orvanescope"});

    EXPECT_EQ(&model.scanner(), scanner.get());
    EXPECT_EQ(&model.location(), &location);
    EXPECT_EQ(model.selectedAPId(), std::nullopt);
    EXPECT_EQ(model.selectedGroupId(), std::nullopt);
    EXPECT_EQ(model.selectedBandFilter(), WiFiBand::all);
    EXPECT_EQ(model.selectedSecurityFilter(), "All");
    EXPECT_EQ(model.searchText(), "");
    EXPECT_EQ(model.selectedSidebarNetworkName(), std::nullopt);
    EXPECT_EQ(model.selectedSidebarMode(), std::nullopt);
    EXPECT_EQ(model.selectedSidebarChannel(), std::nullopt);
    EXPECT_EQ(model.columnPreset(), "Default");
    EXPECT_EQ(model.organizationMode(), NetworkOrganizationMode::byName);
    EXPECT_EQ(model.bottomDetailMode(), BottomDetailViewMode::spectrum245);
    EXPECT_EQ(model.inspectorTab(), InspectorTab::summary);
    EXPECT_TRUE(model.isInspectorVisible());
    EXPECT_TRUE(model.isSidebarVisible());
    EXPECT_TRUE(model.isColoringRulesActive());
    EXPECT_TRUE(model.collapsedGroupIds().empty());
    EXPECT_FALSE(model.isDemoMode());
    EXPECT_FALSE(model.hideDemoBadges());
    EXPECT_TRUE(model.demoAccessPoints().empty());
    EXPECT_EQ(model.demoTelemetry().interfaceName, HardwareTelemetry{}.interfaceName);
    EXPECT_FALSE(model.isDemoTimerRunning());
    EXPECT_TRUE(model.assessmentIssues().empty());
    EXPECT_FALSE(model.selectedAccessPoint());
    // Building the model saves nothing.
    EXPECT_TRUE(settings->sync());
    // Makes the next check mean something: a store that did not write to the file would leave it
    // missing whatever the model had saved.
    EXPECT_TRUE(settings->usesFile());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("prefs.ini")));
}

TEST_F(ViewModelTest, RestoresFromTheSettingsFile) {
    struct Case {
        // Writes the raw key texts instead of the named constants, so renaming a key in the code
        // fails here before it drops the settings users already have.
        std::function<void(QSettings&)> stored;
        std::function<bool(const OrvanescopeViewModel&)> check;
        const char* label;
    };
    // Stored texts must match exactly to count. "2.4 ghz" is not "2.4 GHz", so the band falls back
    // to All, and an unknown organisation falls back to by name. The security filter is the
    // exception and takes any text as it is. A flag that is absent reads as true for the sidebar,
    // the inspector and the coloring rules.
    const std::vector<Case> cases{
        {[](QSettings& s) { s.setValue("orvanescope.pref.band", "6 GHz"); },
         [](auto& m) { return m.selectedBandFilter() == WiFiBand::six; }, "exact band"},
        {[](QSettings& s) { s.setValue("orvanescope.pref.band", "2.4 ghz"); },
         [](auto& m) { return m.selectedBandFilter() == WiFiBand::all; }, "band in other case"},
        {[](QSettings& s) { s.setValue("orvanescope.pref.orgMode", "Organize Networks By Vendor"); },
         [](auto& m) { return m.organizationMode() == NetworkOrganizationMode::byVendor; }, "exact organisation"},
        {[](QSettings& s) { s.setValue("orvanescope.pref.orgMode", "By Name Please"); },
         [](auto& m) { return m.organizationMode() == NetworkOrganizationMode::byName; }, "unknown organisation"},
        {[](QSettings& s) { s.setValue("orvanescope.pref.detailMode", "Signal Strength"); },
         [](auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::signalStrength; }, "detail mode"},
        {[](QSettings& s) { s.setValue("orvanescope.pref.security", "Whatever 7"); },
         [](auto& m) { return m.selectedSecurityFilter() == "Whatever 7"; }, "security any text"},
        {[](QSettings& s) { s.setValue("orvanescope.pref.sidebarVisible", false); },
         [](auto& m) { return !m.isSidebarVisible() && m.isInspectorVisible() && m.isColoringRulesActive(); },
         "sidebar stored false, others absent"},
        {[](QSettings& s) {
             s.setValue("orvanescope.pref.inspectorVisible", false);
             s.setValue("orvanescope.pref.coloringRules", false);
         },
         [](auto& m) { return m.isSidebarVisible() && !m.isInspectorVisible() && !m.isColoringRulesActive(); },
         "inspector and coloring stored false"},
        {[](QSettings& s) {
             // Restoring the demo flag has to do more than set a value: the demo timer must be
             // running as well.
             s.setValue("com.orvanescope.demoMode", true);
             s.setValue("com.orvanescope.hideDemoBadges", true);
         },
         [](auto& m) { return m.isDemoMode() && m.hideDemoBadges() && m.isDemoTimerRunning(); }, "demo flags"},
    };
    scannerWith({});
    for (const auto& c : cases) {
        // A fresh directory for each case keeps the keys stored by one case out of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("prefs.ini");
        {
            QSettings writer(path, QSettings::IniFormat);
            c.stored(writer);
        }  // written to disk, so the model reads texts back as a fresh launch does
        OrvanescopeViewModel model(*scanner, location, std::make_shared<SettingsPreferenceStore>(path),
                                   {"orvanescope"});
        EXPECT_TRUE(c.check(model)) << c.label;
    }
}

TEST_F(ViewModelTest, LaunchArguments) {
    struct Case {
        std::vector<std::string> arguments;
        bool demo, hidden;
        // nullopt demands that the key is absent, which is not the same as a stored false: a
        // launch without a known argument must leave the store untouched.
        std::optional<bool> storedDemo, storedHidden;
    };
    // An argument counts when the whole text matches, case included, so "--Demo", "--demo=1" and
    // "--screenshots" do nothing. "--screenshot" turns on both flags, and adding "--demo" to it
    // changes nothing; "--demo" alone leaves the badge flag unsaved.
    const std::vector<Case> cases{
        {{"orvanescope", "--screenshot"}, true, true, true, true},
        {{"orvanescope", "--screenshot", "--demo"}, true, true, true, true},
        {{"orvanescope", "--demo"}, true, false, true, std::nullopt},
        {{"orvanescope", "--Demo"}, false, false, std::nullopt, std::nullopt},
        {{"orvanescope", "--demo=1"}, false, false, std::nullopt, std::nullopt},
        {{"orvanescope", "--screenshots"}, false, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The flags from an argument are saved, so with a shared store the first case would leave
        // demo mode on for the three cases that expect it off.
        store = std::make_shared<InMemoryPreferenceStore>();
        const auto model = makeModel(c.arguments);
        const std::string label = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(model->isDemoMode(), c.demo) << label;
        EXPECT_EQ(model->hideDemoBadges(), c.hidden) << label;
        EXPECT_EQ(store->boolean(keys::demoMode), c.storedDemo) << label;
        EXPECT_EQ(store->boolean(keys::hideDemoBadges), c.storedHidden) << label;
        EXPECT_EQ(model->isDemoTimerRunning(), c.demo) << label;
        if (c.demo) {
            EXPECT_EQ(model->selectedAPId(), defaultAccessPoint(model->demoAccessPoints())->bssid) << label;
        }
    }
    // The saved flags carry the next launch without arguments.
    store = std::make_shared<InMemoryPreferenceStore>();
    // The model is destroyed at once, so the store is the one thing that can carry the flags to
    // the next model, which gets no arguments.
    makeModel({"orvanescope", "--screenshot"}).reset();
    const auto next = makeModel();
    EXPECT_TRUE(next->isDemoMode());
    EXPECT_TRUE(next->hideDemoBadges());
}

TEST_F(ViewModelTest, CommandNotifications) {
    struct Case {
        const char* label;
        std::string_view name;
        // The payload of a select-view command must hold the enum value itself. The same mode sent
        // as text, or no payload, leaves the start mode in place and saves nothing.
        std::any object;
        std::function<bool(const OrvanescopeViewModel&)> check;
        // True when the command writes the whole set of view preferences, not just the value it
        // changes.
        bool saves;
    };
    // By name is already the start value, so the first case shows that the command saves even when
    // it changes nothing. The demo toggle has saves false because it writes its own key and leaves
    // the view preferences alone.
    const std::vector<Case> cases{
        {"by name", NotificationName::orvanescopeOrganizeByName, {},
         [](auto& m) { return m.organizationMode() == NetworkOrganizationMode::byName; }, true},
        {"flat", NotificationName::orvanescopeOrganizeFlat, {},
         [](auto& m) { return m.organizationMode() == NetworkOrganizationMode::flat; }, true},
        {"by vendor", NotificationName::orvanescopeOrganizeByVendor, {},
         [](auto& m) { return m.organizationMode() == NetworkOrganizationMode::byVendor; }, true},
        {"select view", NotificationName::orvanescopeSelectView, BottomDetailViewMode::advancedDetails,
         [](auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::advancedDetails; }, true},
        {"select view with a text", NotificationName::orvanescopeSelectView, std::string("Advanced Details"),
         [](auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::spectrum245; }, false},
        {"select view with no object", NotificationName::orvanescopeSelectView, {},
         [](auto& m) { return m.bottomDetailMode() == BottomDetailViewMode::spectrum245; }, false},
        {"coloring rules", NotificationName::orvanescopeToggleColoringRules, {},
         [](auto& m) { return !m.isColoringRulesActive(); }, true},
        {"demo toggle", NotificationName::orvanescopeToggleDemoMode, {},
         [](auto& m) { return m.isDemoMode(); }, false},
        {"not the model's", NotificationName::orvanescopeShowAbout, {},
         [](auto& m) { return !m.isDemoMode() && m.organizationMode() == NetworkOrganizationMode::byName; }, false},
    };
    for (const auto& c : cases) {
        store = std::make_shared<InMemoryPreferenceStore>();
        const auto model = makeModel();
        // The setter by itself does not save: in the cases with saves false the band key has to
        // stay absent although the band was changed here.
        model->setSelectedBandFilter(WiFiBand::five);  // shows that a save writes the model's current values
        NotificationCenter::defaultCenter().post(std::string(c.name), c.object);
        EXPECT_TRUE(c.check(*model)) << c.label;
        EXPECT_EQ(store->contains(keys::band), c.saves) << c.label;
        if (c.saves) {
            EXPECT_EQ(store->text(keys::band), "5 GHz") << c.label;
            // Together with the band checked above, these are the keys one saving command has to
            // write in a single go.
            for (auto key : {keys::security, keys::orgMode, keys::detailMode, keys::sidebarVisible,
                             keys::inspectorVisible, keys::coloringRules}) {
                EXPECT_TRUE(store->contains(key)) << c.label << " " << key;
            }
        }
        // The label is wrapped in a string_view so that the texts are compared; comparing it
        // directly with the literal would compare two pointers.
        EXPECT_EQ(store->contains(keys::demoMode), std::string_view(c.label) == "demo toggle") << c.label;
    }
}

TEST_F(ViewModelTest, SavingCommandOnAnUnchangedValueSavesWithoutNotifying) {
    const auto model = makeModel();
    // Puts the model in the mode the command will ask for, before the counter is attached, so a
    // signal counted later could come from the command alone.
    model->setOrganizationMode(NetworkOrganizationMode::flat);
    Counter changes(*model, &OrvanescopeViewModel::organizationModeChanged);
    NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeOrganizeFlat));
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(store->text(keys::orgMode), "Flat List (BSSID)");
    // The coloring flag was never touched, so its presence shows that the complete set was saved
    // and not just the mode.
    EXPECT_EQ(store->boolean(keys::coloringRules), true);
}

TEST_F(ViewModelTest, OneCommandReachesEveryModel) {
    const auto first = makeModel();
    const auto second = makeModel();
    first->setSelectedBandFilter(WiFiBand::five);
    second->setSelectedBandFilter(WiFiBand::six);
    // Both models start away from by name, the default, so the checks below cannot pass without
    // the command having reached each of them.
    first->setOrganizationMode(NetworkOrganizationMode::flat);
    second->setOrganizationMode(NetworkOrganizationMode::byVendor);
    NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeOrganizeByName));
    EXPECT_EQ(first->organizationMode(), NetworkOrganizationMode::byName);
    EXPECT_EQ(second->organizationMode(), NetworkOrganizationMode::byName);
    // Whichever handled it last wrote its band; both are complete sets.
    const auto band = store->text(keys::band);
    EXPECT_TRUE(band == "5 GHz" || band == "6 GHz") << band.value_or("none");
}

TEST_F(ViewModelTest, SharedIsTheNewestLivingModel) {
    // Holds only if no model is alive at this point, so a test that leaked one would show up here.
    EXPECT_EQ(OrvanescopeViewModel::shared(), nullptr);
    auto first = makeModel();
    EXPECT_EQ(OrvanescopeViewModel::shared(), first.get());
    auto second = makeModel();
    EXPECT_EQ(OrvanescopeViewModel::shared(), second.get());
    second.reset();
    // The first model is still alive, yet shared() does not fall back to it. Callers have to
    // expect null even while a model exists.
    EXPECT_EQ(OrvanescopeViewModel::shared(), nullptr);
    // A command after the model is gone reaches only the living one.
    NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeToggleDemoMode));
    // The destroyed second model shared the same store. Had it still been listening, the command
    // would have been handled twice.
    EXPECT_TRUE(first->isDemoMode());
    first.reset();
    NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeToggleDemoMode));
    // With no model left the second toggle finds no listener. The stored value stays true; a model
    // still listening would have switched demo mode off and saved false.
    EXPECT_EQ(store->boolean(keys::demoMode), true);
}

TEST_F(ViewModelTest, LiveStartSelectsTheDefaultAccessPoint) {
    // The connected network wins the start selection: "bb" at -50 is chosen although "cc" is
    // stronger at -40 and "aa" comes first. Its empty name also shows that hidden networks share
    // one group name.
    scannerWith({liveAP("aa", "Lab", -70), liveAP("bb", "", -50, true), liveAP("cc", "Home", -40)});
    const auto model = makeModel();
    EXPECT_EQ(model->selectedAPId(), "bb");
    EXPECT_EQ(model->selectedGroupId(), "Hidden Network");

    // Nothing published yet: both ids stay none, and the fallback is none too.
    scannerWith({});
    const auto empty = makeModel();
    EXPECT_EQ(empty->selectedAPId(), std::nullopt);
    EXPECT_EQ(empty->selectedGroupId(), std::nullopt);
}

TEST_F(ViewModelTest, DemoOnAndOff) {
    scannerWith({liveAP("aa", "Lab", -70), liveAP("bb", "Home", -50)});
    const auto model = makeModel();
    model->setSelectedAPId("bb");

    model->setDemoMode(true);
    EXPECT_TRUE(model->isDemoTimerRunning());
    ASSERT_FALSE(model->demoAccessPoints().empty());
    // Compares addresses: in demo mode the current list is the demo list itself and not a copy.
    // Code that keeps this reference is bound to the lifetime of the demo records.
    EXPECT_EQ(&model->currentAccessPoints(), &model->demoAccessPoints());
    const WiFiAccessPoint demoDefault = *defaultAccessPoint(model->demoAccessPoints());
    EXPECT_EQ(model->selectedAPId(), demoDefault.bssid);
    EXPECT_EQ(model->selectedGroupId(), demoDefault.displaySSID());
    EXPECT_EQ(store->boolean(keys::demoMode), true);

    // Assigning the current value: no save, no new timer, no new selection.
    store->remove(keys::demoMode);
    model->setSelectedAPId(model->demoAccessPoints().back().bssid);
    Counter demoChanges(*model, &OrvanescopeViewModel::isDemoModeChanged);
    model->setDemoMode(true);
    // The key was removed just above, so its absence shows that the repeated assignment saved
    // nothing.
    EXPECT_FALSE(store->contains(keys::demoMode));
    EXPECT_EQ(model->selectedAPId(), model->demoAccessPoints().back().bssid);
    EXPECT_EQ(demoChanges.count, 0);

    model->toggleDemoMode();
    EXPECT_FALSE(model->isDemoMode());
    EXPECT_FALSE(model->isDemoTimerRunning());
    EXPECT_TRUE(model->demoAccessPoints().empty());
    // Leaving demo mode selects afresh instead of returning to "bb", which was selected before. No
    // record is marked as current, so the choice is "aa", the first in the list, although "bb" has
    // the stronger signal.
    EXPECT_EQ(model->selectedAPId(), "aa");
    EXPECT_EQ(model->selectedGroupId(), "Lab");
    // Switching off stores an explicit false; the key is not removed.
    EXPECT_EQ(store->boolean(keys::demoMode), false);
}

TEST_F(ViewModelTest, DemoOffWithAnEmptyLiveListKeepsTheIds) {
    scannerWith({});
    const auto model = makeModel({"orvanescope", "--demo"});
    const auto demoId = model->selectedAPId();
    ASSERT_TRUE(demoId);
    model->setDemoMode(false);
    // An empty live list offers nothing to select instead, so the demo id stays behind. Readers
    // must therefore go through selectedAccessPoint(), which finds no record for it, and not take
    // the id as proof that one exists.
    EXPECT_EQ(model->selectedAPId(), demoId);
    EXPECT_FALSE(model->selectedAccessPoint());  // the fallback of an empty live list
}

TEST_F(ViewModelTest, DemoNotesSurviveRefreshesAndEndWithDemoMode) {
    const auto model = makeModel({"orvanescope", "--demo"});
    // A copy of the id, since the refreshes below replace the records it was read from.
    const std::string bssid = model->demoAccessPoints().at(2).bssid;
    Counter current(*model, &OrvanescopeViewModel::currentAccessPointsChanged);
    model->updateAnnotation(bssid, "behind the fridge");
    EXPECT_EQ(current.count, 1);
    EXPECT_EQ(model->demoAccessPoints().at(2).annotations, "behind the fridge");
    // An unknown id must be passed over without an error.
    model->updateAnnotation("no:such:bssid", "dropped");

    // The time is handed in, so the test need not wait for the timer. Two refreshes are made
    // because a note has to pass from each list to the next: one that survived the first could
    // still be lost in the second.
    const TimePoint later = Clock::now() + std::chrono::minutes(5);
    model->refreshDemoData(later);
    model->refreshDemoData(later + std::chrono::seconds(10));
    const auto& list = model->demoAccessPoints();
    // Looks the record up by its id, so the check does not depend on a refresh keeping the order
    // of the list.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& ap) { return ap.bssid == bssid; });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(it->annotations, "behind the fridge");

    model->setDemoMode(false);
    model->setDemoMode(true);
    // Demo notes last for one demo session: switching off drops them, and the new list starts
    // without them.
    for (const auto& ap : model->demoAccessPoints()) EXPECT_NE(ap.annotations, "behind the fridge") << ap.bssid;
}

TEST_F(ViewModelTest, DemoTimerRefreshesTheListAndAViewMayEndDemoModeThere) {
    const auto model = makeModel({"orvanescope", "--demo"});
    int refreshes = 0;
    // The first refresh comes from the timer; the slot then ends demo mode inside the timer's tick.
    QObject::connect(model.get(), &OrvanescopeViewModel::demoAccessPointsChanged, model.get(), [&] {
        ++refreshes;
        // The check ends the recursion. The tick emits the signal and the count becomes 1;
        // toggling empties the list, which emits again from inside this slot and makes it 2. Demo
        // mode is off by then, so the inner call does not toggle it back on.
        if (model->isDemoMode()) model->toggleDemoMode();
    });
    // Waits for the real timer, for six seconds at most, instead of calling the refresh directly,
    // because ending demo mode inside the tick is the point here.
    ASSERT_TRUE(testing::processEventsUntil([&] { return !model->isDemoMode(); }, std::chrono::seconds(6)));
    EXPECT_EQ(refreshes, 2);  // the tick, then the emptied list
    EXPECT_FALSE(model->isDemoTimerRunning());
    EXPECT_TRUE(model->demoAccessPoints().empty());
    // Lets events run a little longer, so that anything the stopped timer left in the queue is
    // handled while the model is still alive.
    testing::processEventsFor(std::chrono::milliseconds(50));
}

// What a slot can tell apart of a record: its id, its note and its newest sample.
std::string fingerprint(const WiFiAccessPoint& ap) {
    // A record without samples counts as time 0, since back() may not be called on an empty
    // history.
    const long long newest = ap.history.empty() ? 0 : ap.history.back().timestamp.time_since_epoch().count();
    return ap.bssid + " " + ap.annotations + " " + std::to_string(ap.signal) + " " + std::to_string(newest);
}

// A template because it serves both the filtered list and the records of a group, which need not
// be held in the same kind of container.
template <typename List> std::vector<std::string> fingerprints(const List& list) {
    std::vector<std::string> prints;
    for (const WiFiAccessPoint& ap : list) prints.push_back(fingerprint(ap));
    return prints;
}

// Every change of the source drops the derived lists before any signal goes
// out, so that a slot on the demo signals reads the new source through them,
// never the records of the old one. Unfiltered, the groups point into the
// source's records (freed by the change); filtered to one band, the filtered
// list is a list of its own.
TEST_F(ViewModelTest, SlotsOnTheDemoSignalsReadDerivedListsOfTheNewSource) {
    // Both live records are on 5 GHz, so the live list still has entries to compare when the
    // second pass filters to that band.
    scannerWith({liveAP("aa", "Lab", -70), liveAP("bb", "Home", -50)});
    const auto model = makeModel({"orvanescope", "--demo"});
    int reads = 0;
    const auto readDerived = [&] {
        ++reads;
        std::vector<std::string> current;
        // Builds the expected list straight from the source in use, applying the band by hand, so
        // a derived list left over from the old source cannot agree with it.
        for (const WiFiAccessPoint& ap : model->currentAccessPoints()) {
            const WiFiBand band = model->selectedBandFilter();
            if (band == WiFiBand::all || ap.band == band) current.push_back(fingerprint(ap));
        }
        // The filtered list must also keep the order of the source, which is why this comparison
        // comes before the sorting.
        EXPECT_EQ(fingerprints(model->filteredAccessPoints()), current);
        std::vector<std::string> grouped;
        for (const NetworkGroup& group : model->groupedNetworks()) {
            for (const std::string& print : fingerprints(group.accessPoints)) grouped.push_back(print);
        }
        // Grouping rearranges the records, so both sides are sorted and only their contents are
        // compared.
        std::sort(grouped.begin(), grouped.end());
        std::sort(current.begin(), current.end());
        EXPECT_EQ(grouped, current);
    };
    // The slot sits on both signals because a switch of demo mode can emit both. Whichever comes
    // first, the derived lists must already belong to the new source.
    QObject::connect(model.get(), &OrvanescopeViewModel::demoAccessPointsChanged, model.get(), readDerived);
    QObject::connect(model.get(), &OrvanescopeViewModel::isDemoModeChanged, model.get(), readDerived);

    // Captured by reference in the note change and filled in anew for each band, so the note goes
    // to a record that passes the filter.
    std::string bssid;
    // The order matters: switching demo mode off and then on again leaves the model in demo mode,
    // where the second band has to begin.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"demo refresh", [&] { model->refreshDemoData(Clock::now() + std::chrono::minutes(5)); }},
        {"demo note", [&] { model->updateAnnotation(bssid, "behind the fridge"); }},
        {"demo off", [&] { model->setDemoMode(false); }},
        {"demo on", [&] { model->setDemoMode(true); }},
    };
    for (const WiFiBand band : {WiFiBand::all, WiFiBand::five}) {
        SCOPED_TRACE(band == WiFiBand::all ? "unfiltered" : "5 GHz only");
        model->setSelectedBandFilter(band);
        ASSERT_FALSE(model->filteredAccessPoints().empty());
        bssid = model->filteredAccessPoints().front().bssid;
        for (const auto& change : changes) {
            SCOPED_TRACE(change.change);
            readDerived();  // the caches hold the source before the change
            // Taken after the direct call, so the count can grow only if the change itself sent a
            // signal to the slot.
            const int before = reads;
            change.make();
            EXPECT_GT(reads, before);
        }
    }
}

TEST_F(ViewModelTest, LiveNotesGoToTheScanner) {
    scannerWith({liveAP("aa", "Lab", -70)});
    const auto model = makeModel();
    model->updateAnnotation("aa", "server room");
    // In live mode the note is kept in the scanner's own list and not in the model. That is why it
    // outlasts the trip through demo mode below, unlike a demo note.
    EXPECT_EQ(scanner->accessPoints().at(0).annotations, "server room");
    EXPECT_EQ(model->currentAccessPoints().at(0).annotations, "server room");
    model->setDemoMode(true);
    model->setDemoMode(false);
    EXPECT_EQ(model->currentAccessPoints().at(0).annotations, "server room");
}

TEST_F(ViewModelTest, EqualAssignmentsNotifyNobody) {
    const auto model = makeModel();
    Counter band(*model, &OrvanescopeViewModel::selectedBandFilterChanged);
    Counter filtered(*model, &OrvanescopeViewModel::filteredAccessPointsChanged);
    Counter badges(*model, &OrvanescopeViewModel::hideDemoBadgesChanged);
    Counter search(*model, &OrvanescopeViewModel::searchTextChanged);
    model->setSelectedBandFilter(WiFiBand::all);
    model->setSearchText("");
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    EXPECT_EQ(band.count + filtered.count + search.count, 0);
    model->setSelectedBandFilter(WiFiBand::five);
    EXPECT_EQ(band.count, 1);
    EXPECT_EQ(filtered.count, 1);

    // The badge flag saves on every assignment, notifying only on a change.
    model->setHideDemoBadges(false);
    EXPECT_EQ(store->boolean(keys::hideDemoBadges), false);
    EXPECT_EQ(badges.count, 0);
    model->setHideDemoBadges(true);
    model->setHideDemoBadges(true);
    // Of the two assignments of true, the first is a change and the second is not.
    EXPECT_EQ(badges.count, 1);
}

TEST_F(ViewModelTest, BandSetAndMinimumSignalFilterAreNeverSaved) {
    // The three records differ in both band and signal: "c5" has -75, "c6" has -60 and "c2" has
    // -50. Each filter below thus removes a different part of the list.
    WiFiAccessPoint six = liveAP("c6", "Six", -60);
    six.band = WiFiBand::six;
    WiFiAccessPoint two = liveAP("c2", "Two", -50);
    two.band = WiFiBand::twoPointFour;
    scannerWith({liveAP("c5", "Five", -75), six, two});
    const auto model = makeModel();
    // Starts from a band other than All, so that the fall back to All caused by the set can be
    // seen.
    model->setSelectedBandFilter(WiFiBand::twoPointFour);
    Counter band(*model, &OrvanescopeViewModel::selectedBandFilterChanged);
    Counter bandSet(*model, &OrvanescopeViewModel::selectedBandSetChanged);
    Counter filtered(*model, &OrvanescopeViewModel::filteredAccessPointsChanged);

    // The set replaces the single band, which falls back to All.
    model->setSelectedBandSet(std::set{WiFiBand::five, WiFiBand::six});
    EXPECT_EQ(model->selectedBandFilter(), WiFiBand::all);
    EXPECT_EQ(bssids(model->filteredAccessPoints()), (std::vector<std::string>{"c5", "c6"}));
    EXPECT_EQ(bandSet.count, 1);
    // Setting the set also changes the single band, yet the filtered list is announced once and
    // not once for each of the two.
    EXPECT_EQ(filtered.count, 1);
    model->setSelectedBandSet(std::set{WiFiBand::five, WiFiBand::six});
    // Still one of each: an equal set sends no signal.
    EXPECT_EQ(bandSet.count + filtered.count, 2);

    // Works on top of the band set. "c5" at -75 lies below -67 and drops out, "c6" at -60 stays,
    // and "c2" is still kept out by its band.
    model->setMinimumSignalFilter(-67);
    EXPECT_EQ(bssids(model->filteredAccessPoints()), (std::vector<std::string>{"c6"}));
    model->setMinimumSignalFilter(-67);
    EXPECT_EQ(filtered.count, 2);

    model->persistPreferences();
    // Saving writes the single band, which the set has reset to All. The next launch therefore
    // starts without the set.
    EXPECT_EQ(store->text(keys::band), "All");
    // Writing the band filter ends the set, even with the value it already holds.
    model->setSelectedBandFilter(WiFiBand::all);
    // The minimum signal stays in force when the set ends: "c2" at -50 comes back, while "c5" at
    // -75 is still left out.
    EXPECT_FALSE(model->selectedBandSet());
    EXPECT_EQ(bandSet.count, 2);
    EXPECT_EQ(filtered.count, 3);
    EXPECT_EQ(bssids(model->filteredAccessPoints()), (std::vector<std::string>{"c6", "c2"}));
    // nullopt lifts the minimum, and with no band chosen all three records pass again.
    model->setMinimumSignalFilter(std::nullopt);
    EXPECT_EQ(model->filteredAccessPoints().size(), 3u);
}

TEST_F(ViewModelTest, DerivedValuesFollowTheirInputs) {
    scannerWith({liveAP("a1", "Home", -70), liveAP("a2", "Home", -50), liveAP("b1", "Lab", -60)});
    const auto model = makeModel();
    ASSERT_EQ(model->groupedNetworks().size(), 2u);
    EXPECT_EQ(model->groupedNetworks()[0].groupKey, "Home");
    EXPECT_EQ(model->sidebarNetworkNamesWithCounts().front(), (NamedCount{"Home", 2}));
    // The three records share channel 36, so there is one entry with a count of 3.
    EXPECT_EQ(model->sidebarChannelsWithCounts(), (std::vector<ChannelCount>{{36, 3}}));

    Counter groups(*model, &OrvanescopeViewModel::groupedNetworksChanged);
    Counter selected(*model, &OrvanescopeViewModel::selectedAccessPointChanged);
    // The search ignores case: "lab" finds the network named "Lab".
    model->setSearchText("lab");
    EXPECT_EQ(groups.count, 1);
    ASSERT_EQ(model->filteredAccessPoints().size(), 1u);
    EXPECT_EQ(model->groupedNetworks().size(), 1u);
    // The counts and the selection read the unfiltered list.
    EXPECT_EQ(model->sidebarNetworkNamesWithCounts().size(), 2u);
    // The selected record does not have to pass the search. "a1" stays selected although the
    // filtered list holds only "b1", and no selection signal is sent.
    EXPECT_EQ(model->selectedAccessPoint()->bssid, "a1");
    EXPECT_EQ(selected.count, 0);

    // A collapsed group comes back collapsed once the filter lets it through.
    model->toggleGroupExpansion("Home");
    // Collapsing a group counts as a change of the groups even while the filter hides that group.
    EXPECT_EQ(groups.count, 2);
    model->setSearchText("");
    EXPECT_FALSE(model->groupedNetworks()[0].isExpanded);
    model->toggleGroupExpansion("Home");
    EXPECT_TRUE(model->groupedNetworks()[0].isExpanded);

    // The selection and its findings follow selectedAPId; an unknown id falls back.
    Counter issues(*model, &OrvanescopeViewModel::assessmentIssuesChanged);
    model->setSelectedAPId("b1");
    EXPECT_EQ(issues.count, 1);
    EXPECT_EQ(model->selectedAccessPoint()->bssid, "b1");
    // Index 2 is "b1". Its findings are worked out against the whole published list and not
    // against the filtered one.
    EXPECT_EQ(model->assessmentIssues(), assessAccessPoint(scanner->accessPoints()[2], scanner->accessPoints()));
    model->setSelectedAPId("gone");
    EXPECT_EQ(model->selectedAccessPoint()->bssid, "a1");
    // The unknown id is kept as it was assigned; it is the lookup of the record that falls back to
    // "a1". The two can therefore name different access points.
    EXPECT_EQ(model->selectedAPId(), "gone");
}

TEST_F(ViewModelTest, ScannerPublishesReachTheDerivedValuesOnlyInLiveMode) {
    scannerWith({liveAP("aa", "Lab", -70)});
    const auto model = makeModel();
    ASSERT_EQ(model->filteredAccessPoints().size(), 1u);
    Counter current(*model, &OrvanescopeViewModel::currentAccessPointsChanged);
    Counter telemetry(*model, &OrvanescopeViewModel::currentTelemetryChanged);

    scanner->performScan();  // the in-memory interface sees no networks
    // The result of a scan arrives through the event loop, so the count has to be awaited before
    // the signals are checked.
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner->scanCount() == 1; }));
    EXPECT_EQ(current.count, 1);
    EXPECT_EQ(telemetry.count, 1);
    EXPECT_EQ(model->filteredAccessPoints().size(), scanner->accessPoints().size());

    model->setDemoMode(true);
    // Switching to demo mode changes the current list too; clearing the count leaves the scan
    // below as the one possible source of a signal.
    current.count = 0;
    scanner->performScan();
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner->scanCount() == 2; }));
    // The scan did finish, as the count of 2 shows, but its list is not the current one in demo
    // mode, so views are not told of a change.
    EXPECT_EQ(current.count, 0);
}

TEST_F(ViewModelTest, GroupRowSelectsTheGroupThenItsStrongestMember) {
    scannerWith({liveAP("a1", "Home", -70), liveAP("a2", "Home", -50), liveAP("b1", "Lab", -40)});
    const auto model = makeModel();
    // Selects "Lab" first, so that choosing the group "Home" changes both ids and both signals are
    // sent.
    model->selectAccessPoint(scanner->accessPoints()[2]);
    // Each entry is made inside the slot and reads the value at that moment, so the list records
    // the order of the writes as well as their results.
    std::vector<std::string> writes;
    QObject::connect(model.get(), &OrvanescopeViewModel::selectedGroupIdChanged, model.get(),
                     [&] { writes.push_back("group " + model->selectedGroupId().value_or("none")); });
    QObject::connect(model.get(), &OrvanescopeViewModel::selectedAPIdChanged, model.get(),
                     [&] { writes.push_back("ap " + model->selectedAPId().value_or("none")); });
    // Held by value, so the group passed to selectGroup is not an entry of the list the model may
    // rebuild meanwhile. Here "Lab" with -40 stands ahead of "Home", whose best is -50, so "Home"
    // is at index 1.
    const NetworkGroup home = model->groupedNetworks().at(1);
    ASSERT_EQ(home.groupKey, "Home");
    model->selectGroup(home);
    // The group id is written first and the access point second, each once. "a2" is taken because
    // -50 is stronger than -70.
    EXPECT_EQ(writes, (std::vector<std::string>{"group Home", "ap a2"}));
    EXPECT_EQ(model->selectedAPId(), "a2");
}

TEST_F(ViewModelTest, EnvironmentSnapshotOfTheLiveState) {
    scannerWith({liveAP("a1", "Home", -70, true), liveAP("b1", "Lab", -60), liveAP("b2", "Lab", -80)});
    const auto model = makeModel();
    scanner->updateAnnotation("b2", "by the door");
    model->setSearchText("lab");
    model->setSelectedAPId("a1");  // selected but filtered out: its findings still count

    // Reading the clock before and after brackets the snapshot's time without relying on an exact
    // value.
    const TimePoint before = Clock::now();
    const WiFiEnvironmentSnapshot snapshot = model->createEnvironmentSnapshot();
    EXPECT_LE(before, snapshot.timestamp);
    EXPECT_LE(snapshot.timestamp, Clock::now());
    EXPECT_EQ(snapshot.interfaceName, scanner->telemetry().interfaceName);
    EXPECT_EQ(snapshot.scanCycles, 0);
    // The snapshot lists what passes the search, "b1" and "b2", and leaves out the selected "a1".
    ASSERT_EQ(snapshot.accessPoints.size(), 2u);
    EXPECT_EQ(snapshot.accessPoints[0].bssid, "b1");
    EXPECT_EQ(snapshot.accessPoints[1].notes, "by the door");
    std::vector<std::string> titles, expectedTitles;
    for (const auto& issue : snapshot.issues) titles.push_back(issue.title);
    for (const auto& issue : model->assessmentIssues()) expectedTitles.push_back(issue.title);
    // Without this check, two empty lists would compare as equal and the next line would prove
    // nothing.
    EXPECT_FALSE(titles.empty());
    EXPECT_EQ(titles, expectedTitles);

    scanner->performScan();
    ASSERT_TRUE(testing::processEventsUntil([&] { return scanner->scanCount() == 1; }));
    EXPECT_EQ(model->createEnvironmentSnapshot().scanCycles, 1);
    // The earlier snapshot is a copy: the scan emptied the live list, not it.
    EXPECT_EQ(snapshot.accessPoints.size(), 2u);
}

TEST_F(ViewModelTest, EnvironmentSnapshotInDemoModeTakesTheDemoLink) {
    const auto model = makeModel({"orvanescope", "--demo"});
    const WiFiEnvironmentSnapshot snapshot = model->createEnvironmentSnapshot();
    // The expected values come from the demo link and not from the scanner, whose telemetry
    // describes the live interface.
    const HardwareTelemetry& link = model->demoTelemetry();
    EXPECT_EQ(snapshot.interfaceName, link.interfaceName);
    EXPECT_EQ(snapshot.associatedBSSID, link.associatedBSSID);
    // Stops the test unless the demo link names a channel, because the next line is meant to
    // compare a real one.
    ASSERT_GE(link.channel, 1);
    EXPECT_EQ(snapshot.currentChannel, link.channel);
    EXPECT_EQ(snapshot.currentTxRate, link.txRate);
    EXPECT_EQ(snapshot.accessPoints.size(), model->filteredAccessPoints().size());
    EXPECT_EQ(snapshot.issues.size(), model->assessmentIssues().size());
}

// The demo environment's findings at one fixed moment (signals swing with time).
TEST_F(ViewModelTest, DemoEnvironmentFindings) {
    // The titles are compared in order, so moving a rule fails the test as surely as changing one.
    // In this table "Optimal Radio Configuration" stands alone wherever it appears. The figures in
    // the titles show where the rules divide: 13 and 14 dB are called critically low, 18 to 23 dB
    // marginal.
    const std::map<std::string, std::vector<std::string>> expected{
        {"00:11:32:4A:8C:10", {"Optimal Radio Configuration"}},
        {"00:11:32:4A:8C:24", {"Optimal Radio Configuration"}},
        {"00:11:32:4A:8C:11", {"Legacy 802.11b Rates Enabled", "High Client Density (14 stations)"}},
        {"18:E8:29:7A:B4:02", {"Optimal Radio Configuration"}},
        {"2C:30:33:DE:F0:77", {"Optimal Radio Configuration"}},
        {"18:E8:29:44:55:66", {"Optimal Radio Configuration"}},
        {"00:18:0A:99:88:77", {"WPA2/WPA3 Transition Mode", "Legacy 802.11b Rates Enabled"}},
        {"18:E8:29:C0:FF:EE", {"DFS Radar Channel (Ch 100)"}},
        {"3C:28:6D:44:33:22", {"Marginal SNR Headroom (22 dB)", "DFS Radar Channel (Ch 52)"}},
        {"00:0B:86:11:22:33",
         {"Marginal SNR Headroom (23 dB)", "Unsecured Network (Open)", "Legacy 802.11b Rates Enabled",
          "High Channel Utilization (58%)", "High Client Density (19 stations)"}},
        {"2C:30:33:77:88:99",
         {"40 MHz Channel Width on 2.4 GHz", "Marginal SNR Headroom (18 dB)", "Legacy 802.11b Rates Enabled"}},
        {"00:18:0A:55:66:01",
         {"Non-Standard 2.4 GHz Channel (Ch 3)", "Critically Low SNR (14 dB)", "Weak Signal (-81 dBm)",
          "Legacy Security (WPA (PSK))", "Legacy 802.11b Rates Enabled"}},
        {"AC:39:3D:11:22:33", {"Critically Low SNR (13 dB)", "Weak Signal (-79 dBm)"}},
        {"00:18:0A:33:44:55", {"Optimal Radio Configuration"}},
    };
    const auto model = makeModel({"orvanescope", "--demo"});
    // Replaces the list made at launch with the one for this moment. Without it the dB and dBm
    // figures in the expected titles would depend on when the test runs.
    model->refreshDemoData(TimePoint(std::chrono::seconds(1'800'000'000)));
    // The loop walks this reference while it changes the selection, so selecting must not rebuild
    // the demo list, or the loop would go on over freed records.
    const auto& list = model->demoAccessPoints();
    // Equal sizes, together with the lookup of every id below, also catch an expected access point
    // that has gone from the demo list.
    ASSERT_EQ(list.size(), expected.size());
    for (const auto& ap : list) {
        // Each access point selected in turn: the model's findings are the rules' over the demo list.
        model->setSelectedAPId(ap.bssid);
        std::vector<std::string> titles;
        for (const auto& issue : model->assessmentIssues()) titles.push_back(issue.title);
        // Has to stop the test here, because at() in the next line throws for an id that is not in
        // the table.
        ASSERT_TRUE(expected.contains(ap.bssid)) << ap.bssid;
        EXPECT_EQ(titles, expected.at(ap.bssid)) << ap.bssid;
    }
}

}  // namespace
}  // namespace orvanescope
