/*
 * Builds the settings form and passes each change on at once; there is no apply or cancel step.
 * The constructor loads the form's fields from a model or, without one, from the preferences, and
 * build then creates the controls from those fields and connects them last. A control's signal
 * leads to its setter, which updates the field and then asks target() for the model to change. The
 * fields are the form's own copy and are not refreshed when the model changes elsewhere.
 */
#include "views/shell/OrvanescopeSettingsView.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

#include "app/OrvanescopeViewModel.hpp"
#include "app/SettingsPreferenceStore.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/state/Preferences.hpp"
#include "views/common/FocusRing.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PlainLabel.hpp"
#include "views/common/PlatformTexts.hpp"
#include "views/common/QtText.hpp"

namespace orvanescope {

namespace {
// A row's position is also its index in the picker, so the handlers in build can turn an index
// back into a mode. NetworkOrganizationMode::byAccessPoint has no row here and gets special
// treatment there.
const std::array<std::pair<const char*, NetworkOrganizationMode>, 3> kOrganizationItems{{
    {"Grouped by Network Name (SSID)", NetworkOrganizationMode::byName},
    {"Flat List (BSSID)", NetworkOrganizationMode::flat},
    {"Grouped by Hardware Vendor", NetworkOrganizationMode::byVendor},
}};
// Order matters here as well: the picker's index is used directly to find the band.
const std::array<std::pair<const char*, WiFiBand>, 4> kBandItems{{
    {"All Bands", WiFiBand::all},
    {"2.4 GHz", WiFiBand::twoPointFour},
    {"5 GHz", WiFiBand::five},
    {"6 GHz (Wi-Fi 6E/7)", WiFiBand::six},
}};

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(10));
    setTextTint(label, {NamedColor::secondary});
    return label;
}
}  // namespace

OrvanescopeSettingsView::OrvanescopeSettingsView(OrvanescopeViewModel* vm, QWidget* parent,
                                                 PreferenceStore* preferences)
    : QDialog(parent), vm_(vm ? vm : OrvanescopeViewModel::shared()), preferences_(preferences) {
    ensureFocusRing();
    // Without a model the organisation, band and colouring fields keep their defaults from the
    // class: by name, all bands, active.
    if (vm_) {
        isDemoMode_ = vm_->isDemoMode();
        hideDemoBadges_ = vm_->hideDemoBadges();
        organizationMode_ = vm_->organizationMode();
        defaultBand_ = vm_->selectedBandFilter();
        isColoringRulesActive_ = vm_->isColoringRulesActive();
    } else {
        // The parameter named preferences hides the method of that name, hence the explicit this.
        // A flag that was never stored counts as off.
        isDemoMode_ = this->preferences().boolean(preference_keys::demoMode).value_or(false);
        hideDemoBadges_ = this->preferences().boolean(preference_keys::hideDemoBadges).value_or(false);
    }
    build();
}

PreferenceStore& OrvanescopeSettingsView::preferences() const {
    // The store handed in is not owned and must outlive the form.
    if (preferences_ != nullptr) return *preferences_;
    // Created on the first call that needs it and then kept by the static pointer, so the returned
    // reference stays valid after the call.
    static const std::shared_ptr<PreferenceStore> user = userPreferenceStore();
    return *user;
}

OrvanescopeViewModel* OrvanescopeSettingsView::target() const {
    if (vm_) return vm_.data();
    // A model found here receives just the value being changed; the form's other fields are
    // neither sent to it nor reloaded from it.
    return OrvanescopeViewModel::shared();
}

void OrvanescopeSettingsView::setDemoModeFromControl(bool on) {
    isDemoMode_ = on;
    if (auto* model = target()) {
        model->setDemoMode(on);
    } else {
        // Stored before the notification goes out, so the new value has already been handed to the
        // preferences when receivers run.
        preferences().setBoolean(preference_keys::demoMode, on);
        NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeToggleDemoMode));
    }
    // The badge option and the capsule depend on the flag, whichever branch was taken.
    refreshDemoControls();
}

void OrvanescopeSettingsView::setHideDemoBadgesFromControl(bool hide) {
    hideDemoBadges_ = hide;
    if (auto* model = target()) {
        model->setHideDemoBadges(hide);
    } else {
        preferences().setBoolean(preference_keys::hideDemoBadges, hide);
    }
}

void OrvanescopeSettingsView::setOrganizationModeFromControl(NetworkOrganizationMode mode) {
    organizationMode_ = mode;
    // With no model the choice stays in the form's field and is lost when the form is deleted; the
    // band and colouring setters work the same way.
    if (auto* model = target()) {
        model->setOrganizationMode(mode);
        // Comes after the setter, so that the model already has the new mode when it is told to
        // persist.
        model->persistPreferences();
    }
}

void OrvanescopeSettingsView::setDefaultBandFromControl(WiFiBand band) {
    defaultBand_ = band;
    if (auto* model = target()) {
        model->setSelectedBandFilter(band);
        model->persistPreferences();
    }
}

void OrvanescopeSettingsView::setColoringRulesFromControl(bool active) {
    isColoringRulesActive_ = active;
    if (auto* model = target()) {
        model->setColoringRulesActive(active);
        model->persistPreferences();
    }
}

// Runs once, from the constructor, after the fields are loaded, because the controls take their
// first state from them. The widgets belong to the dialog through their parents, so the raw member
// pointers hold for its lifetime.
void OrvanescopeSettingsView::build() {
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(500, 440);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);

    // Demo Mode & Screenshots
    auto* demoSection = new QGroupBox(literalText("Demo Mode & Screenshots"), this);
    auto* demoLayout = new QVBoxLayout(demoSection);
    demoToggle_ = new QCheckBox(literalText("Demo Mode"), demoSection);
    demoToggle_->setObjectName(QStringLiteral("demoModeToggle"));
    demoToggle_->setChecked(isDemoMode_);
    demoLayout->addWidget(demoToggle_);
    auto* explanation = captionLabel(
        QStringLiteral("Shows a fictitious multi-band environment (2.4, 5 and 6 GHz, Wi-Fi 4 to 7) instead of the "
                       "live scan, so screenshots never include real nearby networks. Each sample network is a real "
                       "802.11 beacon decoded by the same parser as a live scan."),
        demoSection);
    explanation->setWordWrap(true);
    demoLayout->addWidget(explanation);
    hideBadgesToggle_ = new QCheckBox(literalText("Hide demo badges in screenshots"), demoSection);
    hideBadgesToggle_->setObjectName(QStringLiteral("hideBadgesToggle"));
    hideBadgesToggle_->setChecked(hideDemoBadges_);
    demoLayout->addWidget(hideBadgesToggle_);

    auto* shortcutRow = new QHBoxLayout;
    shortcutRow->addWidget(captionLabel(QStringLiteral("Keyboard shortcut:"), demoSection));
    auto* keycap = new QLabel(shortcutText("Ctrl+D"), demoSection);
    keycap->setTextFormat(Qt::PlainText);
    keycap->setFont(systemFont(10, FontWeight::bold, true));
    QColor keycapBackground = palette().color(QPalette::WindowText);
    // A faint tint of the text colour, which suits light and dark palettes alike: alpha 0.08 is 20
    // of 255, so black text gives #14000000. The alpha comes first in HexArgb, as style sheets
    // expect. The colour is read once, when the form is built.
    keycapBackground.setAlphaF(0.08f);
    keycap->setStyleSheet(QStringLiteral("QLabel { padding: 2px 6px; border-radius: 4px; background: %1; }")
                              .arg(keycapBackground.name(QColor::HexArgb)));
    shortcutRow->addWidget(keycap);
    shortcutRow->addStretch(1);
    demoActiveCapsule_ = new QLabel(QStringLiteral("DEMO ACTIVE"), demoSection);
    demoActiveCapsule_->setObjectName(QStringLiteral("demoActiveCapsule"));
    demoActiveCapsule_->setTextFormat(Qt::PlainText);
    demoActiveCapsule_->setFont(systemFont(10, FontWeight::bold));
    {
        const QColor orange = qColor(NamedColor::orange);
        // A separate colour for the background, so the text keeps the opaque orange; 0.15 gives an
        // alpha of 38, or 26 in hex.
        QColor fill = orange;
        fill.setAlphaF(0.15f);
        demoActiveCapsule_->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: %2; padding: 2px 6px; border-radius: 7px; }")
                .arg(orange.name(), fill.name(QColor::HexArgb)));
    }
    shortcutRow->addWidget(demoActiveCapsule_);
    demoLayout->addLayout(shortcutRow);
    layout->addWidget(demoSection);

    // Display & Grouping Defaults
    auto* displaySection = new QGroupBox(literalText("Display & Grouping Defaults"), this);
    auto* form = new QFormLayout(displaySection);
    organizationPicker_ = new QComboBox(displaySection);
    organizationPicker_->setObjectName(QStringLiteral("organizationPicker"));
    for (const auto& [title, mode] : kOrganizationItems) {
        organizationPicker_->addItem(QString::fromUtf8(title));
        // The row just added has index count() - 1: for byVendor, the third row, that is 2.
        if (mode == organizationMode_) organizationPicker_->setCurrentIndex(organizationPicker_->count() - 1);
    }
    // A combo box selects its first row by itself when that row is added. Clearing the selection
    // keeps the form from showing "Grouped by Network Name (SSID)" for a mode that has no row.
    if (organizationMode_ == NetworkOrganizationMode::byAccessPoint) organizationPicker_->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Default Organization"), organizationPicker_);
    bandPicker_ = new QComboBox(displaySection);
    bandPicker_->setObjectName(QStringLiteral("bandPicker"));
    for (const auto& [title, band] : kBandItems) {
        bandPicker_->addItem(QString::fromUtf8(title));
        if (band == defaultBand_) bandPicker_->setCurrentIndex(bandPicker_->count() - 1);
    }
    form->addRow(QStringLiteral("Default Frequency Band"), bandPicker_);
    coloringToggle_ = new QCheckBox(literalText("Apply Channel Coloring Rules"), displaySection);
    coloringToggle_->setObjectName(QStringLiteral("coloringToggle"));
    coloringToggle_->setChecked(isColoringRulesActive_);
    form->addRow(coloringToggle_);
    layout->addWidget(displaySection);

    layout->addStretch(1);
    auto* doneRow = new QHBoxLayout;
    doneRow->addStretch(1);
    auto* done = new QPushButton(literalText("Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    // accept() closes the dialog without saving anything, as each change has already been passed
    // on. It also deletes the dialog if WA_DeleteOnClose is set.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    doneRow->addWidget(done);
    layout->addLayout(doneRow);

    // Handlers run on user changes only: the values above were set before connecting.
    connect(demoToggle_, &QCheckBox::toggled, this, &OrvanescopeSettingsView::setDemoModeFromControl);
    connect(hideBadgesToggle_, &QCheckBox::toggled, this, &OrvanescopeSettingsView::setHideDemoBadgesFromControl);
    // activated is sent for a user's choice and not for setCurrentIndex, unlike the check boxes'
    // toggled, which a later setChecked would send too. Picking the current row again also runs
    // the setter.
    connect(organizationPicker_, &QComboBox::activated, this, [this](int index) {
        // The index is checked before the cast, since -1 would become a huge unsigned number.
        if (index >= 0 && static_cast<std::size_t>(index) < kOrganizationItems.size()) {
            setOrganizationModeFromControl(kOrganizationItems[static_cast<std::size_t>(index)].second);
        }
    });
    connect(bandPicker_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < kBandItems.size()) {
            setDefaultBandFromControl(kBandItems[static_cast<std::size_t>(index)].second);
        }
    });
    connect(coloringToggle_, &QCheckBox::toggled, this, &OrvanescopeSettingsView::setColoringRulesFromControl);

    // No signal has fired yet, so the dependent controls get their first state here.
    refreshDemoControls();
}

void OrvanescopeSettingsView::refreshDemoControls() {
    // Disabling leaves the check mark and hideDemoBadges_ as they are, so the choice is back when
    // demo mode is turned on again.
    hideBadgesToggle_->setEnabled(isDemoMode_);
    demoActiveCapsule_->setVisible(isDemoMode_);
}

}  // namespace orvanescope
