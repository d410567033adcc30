/*
 * Checks how preferences travel between typed values and a key-value store, and how launch
 * arguments are read. readPreferences leaves a field unset when its key is missing or its text is
 * not recognised, so a caller can tell "not stored" from a stored false. writePreferences stores
 * the values in the forms that reading expects, and one test writes and reads back to prove it.
 * InMemoryPreferenceStore stands in for the real store, with a new one for each case.
 */
#include "core/state/Preferences.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

namespace keys = preference_keys;

TEST(PreferencesTest, EmptyStoreRestoresNothing) {
    const InMemoryPreferenceStore store;
    const RestoredPreferences r = readPreferences(store);
    // For the three visibility and colouring fields this asks whether a value is present, not
    // whether it is true.
    EXPECT_FALSE(r.band || r.security || r.organizationMode || r.detailMode || r.sidebarVisible ||
                 r.inspectorVisible || r.coloringRules);
    // readFlag, in contrast, has no unset state: a missing key reads as false.
    EXPECT_FALSE(readFlag(store, keys::demoMode));
    EXPECT_FALSE(readFlag(store, keys::hideDemoBadges));
}

TEST(PreferencesTest, RestoreTable) {
    struct Case {
        std::string_view key;
        std::string stored;
        std::function<bool(const RestoredPreferences&)> check;
    };
    // Band and mode texts must match a stored name exactly, so "2.4 ghz" and "flat" restore
    // nothing. Security is free text and comes back as stored, whatever it says. Booleans are put
    // in as text here, which makes the reader interpret "0" and "false" itself.
    const std::vector<Case> cases{
        {keys::band, "5 GHz", [](auto& r) { return r.band == WiFiBand::five; }},
        {keys::band, "All", [](auto& r) { return r.band == WiFiBand::all; }},
        {keys::band, "2.4 ghz", [](auto& r) { return !r.band; }},
        {keys::band, "", [](auto& r) { return !r.band; }},
        {keys::security, "Open", [](auto& r) { return r.security == "Open"; }},
        {keys::security, "anything at all", [](auto& r) { return r.security == "anything at all"; }},
        {keys::security, "", [](auto& r) { return r.security == ""; }},
        {keys::orgMode, "Flat List (BSSID)", [](auto& r) { return r.organizationMode == NetworkOrganizationMode::flat; }},
        {keys::orgMode, "Organize Networks By Access Point",
         [](auto& r) { return r.organizationMode == NetworkOrganizationMode::byAccessPoint; }},
        {keys::orgMode, "flat", [](auto& r) { return !r.organizationMode; }},
        {keys::detailMode, "Advanced Details",
         [](auto& r) { return r.detailMode == BottomDetailViewMode::advancedDetails; }},
        {keys::detailMode, "Spectrum 2.4/5 GHz", [](auto& r) { return !r.detailMode; }},
        {keys::sidebarVisible, "false", [](auto& r) { return r.sidebarVisible == false; }},
        {keys::inspectorVisible, "0", [](auto& r) { return r.inspectorVisible == false; }},
        {keys::coloringRules, "true", [](auto& r) { return r.coloringRules == true; }},
    };
    for (const auto& c : cases) {
        // A fresh store keeps an earlier row's key from satisfying a later check.
        InMemoryPreferenceStore store;
        store.setText(c.key, c.stored);
        EXPECT_TRUE(c.check(readPreferences(store))) << c.key << " = \"" << c.stored << "\"";
    }
}

TEST(PreferencesTest, BooleansOnlyWhenTheKeyExists) {
    InMemoryPreferenceStore store;
    store.setBoolean(keys::sidebarVisible, false);
    // Compares the contained value: the field is set and holds false. After the removal below, it
    // is the field itself that must be unset.
    EXPECT_EQ(readPreferences(store).sidebarVisible, false);
    store.remove(keys::sidebarVisible);
    EXPECT_FALSE(readPreferences(store).sidebarVisible);
}

TEST(PreferencesTest, WritesAllSevenInStoredForms) {
    InMemoryPreferenceStore store;
    // inspectorVisible and coloringRules are left at their defaults, which the checks below expect
    // to be written as true.
    PreferenceValues v;
    v.band = WiFiBand::twoPointFour;
    v.security = "Secure";
    v.organizationMode = NetworkOrganizationMode::byVendor;
    v.detailMode = BottomDetailViewMode::spectrum6;
    v.sidebarVisible = false;
    writePreferences(store, v);
    EXPECT_EQ(store.text(keys::band), "2.4 GHz");
    EXPECT_EQ(store.text(keys::security), "Secure");
    EXPECT_EQ(store.text(keys::orgMode), "Organize Networks By Vendor");
    EXPECT_EQ(store.text(keys::detailMode), "Spectrum 6 GHz");
    EXPECT_EQ(store.boolean(keys::sidebarVisible), false);
    EXPECT_EQ(store.boolean(keys::inspectorVisible), true);
    EXPECT_EQ(store.boolean(keys::coloringRules), true);
    // The demo flag is not among the seven preferences, so writing them must not create its key.
    EXPECT_FALSE(store.contains(keys::demoMode));

    // Reading back shows that the written texts are ones the reader recognises; a spelling changed
    // on one side alone would leave a field unset.
    const RestoredPreferences r = readPreferences(store);
    EXPECT_EQ(r.band, v.band);
    EXPECT_EQ(r.organizationMode, v.organizationMode);
    EXPECT_EQ(r.detailMode, v.detailMode);
    EXPECT_EQ(r.sidebarVisible, false);
}

TEST(PreferencesTest, BooleanFromText) {
    for (const char* t : {"", "0", "false", "FALSE", "False"}) EXPECT_FALSE(booleanFromText(t)) << t;
    // Whatever is not on the list of false texts counts as true, "2" included.
    for (const char* t : {"1", "true", "yes", "2"}) EXPECT_TRUE(booleanFromText(t)) << t;
}

TEST(PreferencesTest, LaunchArguments) {
    struct Case {
        std::vector<std::string> arguments;
        LaunchOptions expected;
    };
    // Arguments must match as a whole and in lower case, so "--demo=1", "-demo" and "--Demo" have
    // no effect. "--screenshot" sets both options, "--demo" just the first, and giving both equals
    // "--screenshot" alone. A list without even a program name must work as well.
    const std::vector<Case> cases{
        {{"orvanescope"}, {}},
        {{"orvanescope", "--screenshot"}, {true, true}},
        {{"orvanescope", "--demo"}, {true, false}},
        {{"orvanescope", "--demo", "--screenshot"}, {true, true}},
        {{"orvanescope", "--Demo"}, {}},
        {{"orvanescope", "--demo=1"}, {}},
        {{"orvanescope", "--screenshots"}, {}},
        {{"orvanescope", "-demo"}, {}},
        {{"orvanescope", "x--demo"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(launchOptions(c.arguments), c.expected) << ::testing::PrintToString(c.arguments);
    }
}

}  // namespace
}  // namespace orvanescope
