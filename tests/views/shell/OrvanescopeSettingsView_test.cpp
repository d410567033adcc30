/*
 * Checks which state the settings form reads and writes in three situations: with a model passed
 * in, with the shared model, and with no model at all. Models write to the store they were built
 * with, while the form has its own preference store, so each test can tell which route a change
 * took. The fixture also counts the demo mode notifications posted to the process-wide center.
 * Controls are looked up by object name and operated as a user would, and building a model makes
 * it the shared one, so the order of construction matters.
 */
#include "views/shell/OrvanescopeSettingsView.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

#include "app/OrvanescopeViewModel.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "views/shell/ShellFixture.hpp"

namespace orvanescope {
namespace {

namespace keys = preference_keys;

class SettingsTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The observer captures this fixture, and the default center outlives it. TearDown
        // therefore has to remove the token, or a later post would call into a destroyed object.
        toggleToken = NotificationCenter::defaultCenter().addObserver(
            std::string(NotificationName::orvanescopeToggleDemoMode), [this](const Notification&) { ++toggles; });
    }
    void TearDown() override { NotificationCenter::defaultCenter().removeObserver(toggleToken); }

    // Each model gets its own store but uses the fixture's scanner and location. The caller owns
    // the model, and destroying it is how a test ends its time as the shared one.
    std::unique_ptr<OrvanescopeViewModel> makeModel(std::shared_ptr<PreferenceStore> store) {
        return std::make_unique<OrvanescopeViewModel>(scanner, location, std::move(store),
                                                      std::vector<std::string>{"orvanescope"});
    }

    // findChild matches the object name and gives null when nothing matches. Callers use the
    // result directly, so renaming a control in the form means changing the names here.
    static QCheckBox* toggle(OrvanescopeSettingsView& form, const char* name) {
        return form.findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    static QComboBox* picker(OrvanescopeSettingsView& form, const char* name) {
        return form.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    // A user's choice of the picker item titled `title`.
    static void choose(QComboBox* box, const char* title) {
        const int index = box->findText(QString::fromUtf8(title));
        ASSERT_GE(index, 0) << title;
        box->setCurrentIndex(index);
        // Qt emits activated only for a user's interaction, not for setCurrentIndex, so it is
        // emitted by hand. The index is set first, so a handler that reads the combo box sees the
        // new choice.
        emit box->activated(index);
    }

    int toggles = 0;
    NotificationCenter::Token toggleToken;
};

TEST_F(SettingsTest, WithAModelSeedsFromItAndActsOnIt) {
    auto store = std::make_shared<InMemoryPreferenceStore>();
    auto vm = makeModel(store);
    // These values differ from what the form shows without a model (all bands, grouped by name,
    // coloring on), so the checks below prove that the form was seeded from this model.
    vm->setSelectedBandFilter(WiFiBand::six);
    vm->setOrganizationMode(NetworkOrganizationMode::flat);
    vm->setColoringRulesActive(false);
    auto other = makeModel(std::make_shared<InMemoryPreferenceStore>());  // shared now, and left alone

    OrvanescopeSettingsView form(vm.get(), nullptr, preferences.get());
    // isVisible() is false for a child of a hidden window, so the form has to be shown before the
    // capsule check can mean anything.
    form.show();
    EXPECT_EQ(form.target(), vm.get());
    EXPECT_EQ(picker(form, "bandPicker")->currentText(), QStringLiteral("6 GHz (Wi-Fi 6E/7)"));
    EXPECT_EQ(picker(form, "organizationPicker")->currentText(), QStringLiteral("Flat List (BSSID)"));
    EXPECT_FALSE(toggle(form, "coloringToggle")->isChecked());
    EXPECT_FALSE(toggle(form, "demoModeToggle")->isChecked());

    choose(picker(form, "bandPicker"), "5 GHz");
    EXPECT_EQ(vm->selectedBandFilter(), WiFiBand::five);
    EXPECT_EQ(store->text(keys::band), "5 GHz");
    choose(picker(form, "organizationPicker"), "Grouped by Hardware Vendor");
    EXPECT_EQ(vm->organizationMode(), NetworkOrganizationMode::byVendor);
    // The picker's title and the stored text differ: "Grouped by Hardware Vendor" is saved as
    // "Organize Networks By Vendor".
    EXPECT_EQ(store->text(keys::orgMode), "Organize Networks By Vendor");
    toggle(form, "coloringToggle")->click();
    EXPECT_TRUE(vm->isColoringRulesActive());

    // The hide-badges toggle waits for demo mode; the capsule shows with it.
    QCheckBox* hide = toggle(form, "hideBadgesToggle");
    auto* capsule = form.findChild<QLabel*>(QStringLiteral("demoActiveCapsule"));
    EXPECT_FALSE(hide->isEnabled());
    EXPECT_FALSE(capsule->isVisible());
    toggle(form, "demoModeToggle")->click();
    EXPECT_TRUE(vm->isDemoMode());
    EXPECT_TRUE(hide->isEnabled());
    EXPECT_TRUE(capsule->isVisible());
    hide->click();
    EXPECT_TRUE(vm->hideDemoBadges());
    EXPECT_EQ(store->boolean(keys::hideDemoBadges), true);
    // With a model present, demo mode is switched on the model directly and no notification is
    // posted.
    EXPECT_EQ(toggles, 0);

    // The other window's model and the form's own store saw nothing.
    EXPECT_EQ(other->selectedBandFilter(), WiFiBand::all);
    EXPECT_FALSE(other->isDemoMode());
    EXPECT_FALSE(preferences->contains(keys::demoMode));

    // A change made elsewhere does not reach the form's controls.
    vm->setSelectedBandFilter(WiFiBand::twoPointFour);
    // The controls are seeded at construction and do not follow the model: it now holds 2.4 GHz
    // while the form keeps the 5 GHz chosen above.
    EXPECT_EQ(form.defaultBand(), WiFiBand::five);
}

TEST_F(SettingsTest, WithTheSharedModelUntilItDies) {
    auto store = std::make_shared<InMemoryPreferenceStore>();
    auto vm = makeModel(store);
    vm->setOrganizationMode(NetworkOrganizationMode::byVendor);
    OrvanescopeSettingsView form(nullptr, nullptr, preferences.get());
    // No model was passed in, so the form falls back to the shared one, which is the model just
    // built.
    EXPECT_EQ(form.target(), vm.get());
    EXPECT_EQ(form.organizationMode(), NetworkOrganizationMode::byVendor);
    choose(picker(form, "bandPicker"), "2.4 GHz");
    EXPECT_EQ(vm->selectedBandFilter(), WiFiBand::twoPointFour);

    vm.reset();
    // The form looks up its target afresh and does not keep the shared model alive, so the target
    // is null once that model is destroyed.
    EXPECT_EQ(form.target(), nullptr);
    choose(picker(form, "organizationPicker"), "Flat List (BSSID)");
    toggle(form, "coloringToggle")->click();
    EXPECT_FALSE(preferences->contains(keys::orgMode));
    EXPECT_FALSE(preferences->contains(keys::coloringRules));
    // Without a target the demo flag goes to the form's own store and one notification is posted,
    // while the organization and coloring changes above were not stored.
    toggle(form, "demoModeToggle")->click();
    EXPECT_EQ(preferences->boolean(keys::demoMode), true);
    EXPECT_EQ(toggles, 1);

    // A model built later is shared now, and the form's next change reaches it.
    auto later = makeModel(std::make_shared<InMemoryPreferenceStore>());
    EXPECT_EQ(form.target(), later.get());
    choose(picker(form, "bandPicker"), "6 GHz (Wi-Fi 6E/7)");
    EXPECT_EQ(later->selectedBandFilter(), WiFiBand::six);
}

TEST_F(SettingsTest, WithoutAnyModelOnlyTheDemoFlagsAreWritten) {
    // Requires that no model from an earlier test is still alive, since the form would pick it up
    // as its target.
    ASSERT_EQ(OrvanescopeViewModel::shared(), nullptr);
    preferences->setBoolean(keys::hideDemoBadges, true);
    OrvanescopeSettingsView form(nullptr, nullptr, preferences.get());
    form.show();
    EXPECT_EQ(form.target(), nullptr);
    EXPECT_FALSE(toggle(form, "demoModeToggle")->isChecked());
    // The stored flag is shown even though the toggle is disabled while demo mode is off.
    EXPECT_TRUE(toggle(form, "hideBadgesToggle")->isChecked());
    EXPECT_FALSE(toggle(form, "hideBadgesToggle")->isEnabled());
    EXPECT_EQ(picker(form, "organizationPicker")->currentText(), QStringLiteral("Grouped by Network Name (SSID)"));
    EXPECT_EQ(picker(form, "bandPicker")->currentText(), QStringLiteral("All Bands"));
    EXPECT_TRUE(toggle(form, "coloringToggle")->isChecked());
    EXPECT_EQ(toggles, 0);  // showing the form changes nothing

    choose(picker(form, "organizationPicker"), "Flat List (BSSID)");
    choose(picker(form, "bandPicker"), "5 GHz");
    toggle(form, "coloringToggle")->click();
    for (const std::string_view key : {keys::band, keys::security, keys::orgMode, keys::detailMode,
                                       keys::sidebarVisible, keys::inspectorVisible, keys::coloringRules}) {
        EXPECT_FALSE(preferences->contains(key)) << key;
    }

    // Demo mode has to be switched on first, because click() does nothing on a disabled button and
    // the hide-badges toggle would stay checked.
    toggle(form, "demoModeToggle")->click();
    EXPECT_EQ(preferences->boolean(keys::demoMode), true);
    EXPECT_EQ(toggles, 1);
    toggle(form, "hideBadgesToggle")->click();
    EXPECT_EQ(preferences->boolean(keys::hideDemoBadges), false);
    // Still 1: changing the badge flag writes the preference but posts no demo mode notification.
    EXPECT_EQ(toggles, 1);
}

TEST_F(SettingsTest, ReturnActivatesDone) {
    OrvanescopeSettingsView form(nullptr, nullptr, preferences.get());
    EXPECT_EQ(form.size(), QSize(500, 440));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Settings"));
    // open() shows the dialog and returns at once, whereas exec() would block the test. The dialog
    // must be visible, because QDialog answers Return by clicking its visible default button.
    form.open();
    int accepted = 0;
    QObject::connect(&form, &QDialog::accepted, [&accepted] { ++accepted; });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &press);
    EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace orvanescope
