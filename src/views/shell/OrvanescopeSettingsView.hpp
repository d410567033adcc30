#pragma once

#include <QDialog>
#include <QPointer>

#include "core/wifi/RadioEnums.hpp"
#include "core/wifi/ViewModes.hpp"

class QCheckBox;
class QComboBox;
class QLabel;

namespace orvanescope {

class OrvanescopeViewModel;
class PreferenceStore;

// The settings form: demo mode, demo badges, organisation, band and colouring rules.
// It edits the model it was given, else the shared model it found when it was
// built; when that one is gone, whichever model is shared at the moment of a
// change; with none, only the two demo flags are written to the preferences.
class OrvanescopeSettingsView : public QDialog {
    Q_OBJECT
public:
    // `preferences` is where the demo flags go without a model; null means the user's settings.
    explicit OrvanescopeSettingsView(OrvanescopeViewModel* vm, QWidget* parent = nullptr,
                                     PreferenceStore* preferences = nullptr);

    // The model a change acts on now, or null.
    OrvanescopeViewModel* target() const;

    // The form's own values.
    bool isDemoMode() const { return isDemoMode_; }
    bool hideDemoBadges() const { return hideDemoBadges_; }
    NetworkOrganizationMode organizationMode() const { return organizationMode_; }
    WiFiBand defaultBand() const { return defaultBand_; }
    bool isColoringRulesActive() const { return isColoringRulesActive_; }

    // The controls, as a user changes them.
    void setDemoModeFromControl(bool on);
    void setHideDemoBadgesFromControl(bool hide);
    void setOrganizationModeFromControl(NetworkOrganizationMode mode);
    void setDefaultBandFromControl(WiFiBand band);
    void setColoringRulesFromControl(bool active);

private:
    void build();
    void refreshDemoControls();
    PreferenceStore& preferences() const;

    QPointer<OrvanescopeViewModel> vm_;
    PreferenceStore* preferences_ = nullptr;

    bool isDemoMode_ = false;
    bool hideDemoBadges_ = false;
    NetworkOrganizationMode organizationMode_ = NetworkOrganizationMode::byName;
    WiFiBand defaultBand_ = WiFiBand::all;
    bool isColoringRulesActive_ = true;

    QCheckBox* demoToggle_ = nullptr;
    QCheckBox* hideBadgesToggle_ = nullptr;
    QLabel* demoActiveCapsule_ = nullptr;
    QComboBox* organizationPicker_ = nullptr;
    QComboBox* bandPicker_ = nullptr;
    QCheckBox* coloringToggle_ = nullptr;
};

}  // namespace orvanescope
