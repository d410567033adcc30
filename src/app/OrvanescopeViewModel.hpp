#pragma once
// The observable state of one main window: filters, selection, layout and mode
// flags, the switch between the live scan and the demo environment, and the
// lists and findings derived from them.
//
// Observation: every stored value has a change signal. Assigning a value equal
// to the current one notifies nobody; the demo list and the demo telemetry
// notify on every assignment, and an in-place change (a toggle, a collapsed
// group, a note on a demo access point) always notifies. Each derived value
// has a signal too, emitted whenever one of its inputs changed, so a view can
// redraw on exactly what it shows. Derived lists are computed on the first read
// after a change and kept until the next one; a returned reference stays valid
// until the model next changes (do not hold it across a write to the model).
//
// Everything here runs on the main thread.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/NotificationCenter.hpp"
#include "core/base/Time.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/state/Preferences.hpp"
#include "core/state/SidebarCounts.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/HardwareTelemetry.hpp"
#include "core/wifi/LiveScanStatus.hpp"
#include "core/wifi/NetworkGroup.hpp"
#include "core/wifi/RadioEnums.hpp"
#include "core/wifi/ViewModes.hpp"

class QTimer;

namespace orvanescope {

class LocationPermissionService;
class WiFiScannerService;

class OrvanescopeViewModel final : public QObject {
    Q_OBJECT

    Q_PROPERTY(std::optional<std::string> selectedAPId READ selectedAPId WRITE setSelectedAPId NOTIFY selectedAPIdChanged)
    Q_PROPERTY(std::optional<std::string> selectedGroupId READ selectedGroupId WRITE setSelectedGroupId NOTIFY selectedGroupIdChanged)
    Q_PROPERTY(orvanescope::WiFiBand selectedBandFilter READ selectedBandFilter WRITE setSelectedBandFilter NOTIFY selectedBandFilterChanged)
    Q_PROPERTY(std::string selectedSecurityFilter READ selectedSecurityFilter WRITE setSelectedSecurityFilter NOTIFY selectedSecurityFilterChanged)
    Q_PROPERTY(std::string searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(std::optional<std::string> selectedSidebarNetworkName READ selectedSidebarNetworkName WRITE setSelectedSidebarNetworkName NOTIFY selectedSidebarNetworkNameChanged)
    Q_PROPERTY(std::optional<std::string> selectedSidebarMode READ selectedSidebarMode WRITE setSelectedSidebarMode NOTIFY selectedSidebarModeChanged)
    Q_PROPERTY(std::optional<int> selectedSidebarChannel READ selectedSidebarChannel WRITE setSelectedSidebarChannel NOTIFY selectedSidebarChannelChanged)
    Q_PROPERTY(std::string columnPreset READ columnPreset WRITE setColumnPreset NOTIFY columnPresetChanged)
    Q_PROPERTY(orvanescope::NetworkOrganizationMode organizationMode READ organizationMode WRITE setOrganizationMode NOTIFY organizationModeChanged)
    Q_PROPERTY(orvanescope::BottomDetailViewMode bottomDetailMode READ bottomDetailMode WRITE setBottomDetailMode NOTIFY bottomDetailModeChanged)
    Q_PROPERTY(orvanescope::InspectorTab inspectorTab READ inspectorTab WRITE setInspectorTab NOTIFY inspectorTabChanged)
    Q_PROPERTY(bool isInspectorVisible READ isInspectorVisible WRITE setInspectorVisible NOTIFY isInspectorVisibleChanged)
    Q_PROPERTY(bool isSidebarVisible READ isSidebarVisible WRITE setSidebarVisible NOTIFY isSidebarVisibleChanged)
    Q_PROPERTY(bool isColoringRulesActive READ isColoringRulesActive WRITE setColoringRulesActive NOTIFY isColoringRulesActiveChanged)
    Q_PROPERTY(std::set<std::string> collapsedGroupIds READ collapsedGroupIds NOTIFY collapsedGroupIdsChanged)
    Q_PROPERTY(bool isDemoMode READ isDemoMode WRITE setDemoMode NOTIFY isDemoModeChanged)
    Q_PROPERTY(bool hideDemoBadges READ hideDemoBadges WRITE setHideDemoBadges NOTIFY hideDemoBadgesChanged)
    Q_PROPERTY(std::vector<orvanescope::WiFiAccessPoint> demoAccessPoints READ demoAccessPoints NOTIFY demoAccessPointsChanged)
    Q_PROPERTY(orvanescope::HardwareTelemetry demoTelemetry READ demoTelemetry NOTIFY demoTelemetryChanged)

    Q_PROPERTY(std::vector<orvanescope::WiFiAccessPoint> currentAccessPoints READ currentAccessPoints NOTIFY currentAccessPointsChanged)
    Q_PROPERTY(orvanescope::HardwareTelemetry currentTelemetry READ currentTelemetry NOTIFY currentTelemetryChanged)
    Q_PROPERTY(std::vector<orvanescope::WiFiAccessPoint> filteredAccessPoints READ filteredAccessPoints NOTIFY filteredAccessPointsChanged)
    Q_PROPERTY(std::vector<orvanescope::NetworkGroup> groupedNetworks READ groupedNetworks NOTIFY groupedNetworksChanged)
    Q_PROPERTY(std::optional<orvanescope::WiFiAccessPoint> selectedAccessPoint READ selectedAccessPoint NOTIFY selectedAccessPointChanged)
    Q_PROPERTY(std::vector<orvanescope::AssessmentIssue> assessmentIssues READ assessmentIssues NOTIFY assessmentIssuesChanged)
    Q_PROPERTY(std::vector<orvanescope::NamedCount> sidebarNetworkNamesWithCounts READ sidebarNetworkNamesWithCounts NOTIFY sidebarNetworkNamesWithCountsChanged)
    Q_PROPERTY(std::vector<orvanescope::NamedCount> sidebarModesWithCounts READ sidebarModesWithCounts NOTIFY sidebarModesWithCountsChanged)
    Q_PROPERTY(std::vector<orvanescope::ChannelCount> sidebarChannelsWithCounts READ sidebarChannelsWithCounts NOTIFY sidebarChannelsWithCountsChanged)

public:
    using NamedCount = orvanescope::NamedCount;
    using ChannelCount = orvanescope::ChannelCount;

    static constexpr std::string_view demoModeKey = preference_keys::demoMode;
    static constexpr std::string_view hideDemoBadgesKey = preference_keys::hideDemoBadges;
    static constexpr int demoRefreshIntervalMs = 2500;

    // Builds the model in this order: start values (the two demo flags read
    // raw from `preferences`), registration as shared(), the stored
    // preferences, the launch arguments ("--screenshot", else "--demo", whole
    // elements of `arguments`), the demo switch, the default selection, and
    // the six command observers on NotificationCenter::defaultCenter().
    // `scanner` and `location` must outlive the model.
    OrvanescopeViewModel(WiFiScannerService& scanner, LocationPermissionService& location,
                         std::shared_ptr<PreferenceStore> preferences, std::vector<std::string> arguments,
                         QObject* parent = nullptr);
    // What a window builds: the user's settings (userPreferenceStore(),
    // SettingsPreferenceStore.hpp) and the
    // process's arguments.
    OrvanescopeViewModel(WiFiScannerService& scanner, LocationPermissionService& location,
                         QObject* parent = nullptr);
    // Stops the demo timer and removes the command observers.
    ~OrvanescopeViewModel() override;

    // The most recently built model while it lives; null before and after.
    static OrvanescopeViewModel* shared();

    WiFiScannerService& scanner() const { return scanner_; }
    LocationPermissionService& location() const { return location_; }
    PreferenceStore& preferences() const { return *preferences_; }

    // Stored state.
    const std::optional<std::string>& selectedAPId() const { return selectedAPId_; }
    void setSelectedAPId(std::optional<std::string> bssid);
    const std::optional<std::string>& selectedGroupId() const { return selectedGroupId_; }
    void setSelectedGroupId(std::optional<std::string> key);
    WiFiBand selectedBandFilter() const { return selectedBandFilter_; }
    // Also ends a band set, even when `band` is the value already stored.
    void setSelectedBandFilter(WiFiBand band);
    // Several bands shown at once (the sidebar's "5 GHz & 6 GHz Only"). While
    // present it stands in for the band filter, which is set to "All" so that a
    // saved band never reads as a single-band choice. Never saved; any write of
    // the band filter ends it.
    const std::optional<std::set<WiFiBand>>& selectedBandSet() const { return selectedBandSet_; }
    void setSelectedBandSet(std::optional<std::set<WiFiBand>> bands);
    // The weakest signal shown, in dBm (the sidebar's "Strong Signals"); never saved.
    std::optional<int> minimumSignalFilter() const { return minimumSignalFilter_; }
    void setMinimumSignalFilter(std::optional<int> dBm);
    // Only "Open" and "Secure" filter; any other text lets everything through.
    const std::string& selectedSecurityFilter() const { return selectedSecurityFilter_; }
    void setSelectedSecurityFilter(std::string filter);
    const std::string& searchText() const { return searchText_; }
    void setSearchText(std::string text);
    const std::optional<std::string>& selectedSidebarNetworkName() const { return selectedSidebarNetworkName_; }
    void setSelectedSidebarNetworkName(std::optional<std::string> name);
    const std::optional<std::string>& selectedSidebarMode() const { return selectedSidebarMode_; }
    void setSelectedSidebarMode(std::optional<std::string> mode);
    std::optional<int> selectedSidebarChannel() const { return selectedSidebarChannel_; }
    void setSelectedSidebarChannel(std::optional<int> channel);
    const std::string& columnPreset() const { return columnPreset_; }
    void setColumnPreset(std::string preset);
    NetworkOrganizationMode organizationMode() const { return organizationMode_; }
    void setOrganizationMode(NetworkOrganizationMode mode);
    BottomDetailViewMode bottomDetailMode() const { return bottomDetailMode_; }
    void setBottomDetailMode(BottomDetailViewMode mode);
    InspectorTab inspectorTab() const { return inspectorTab_; }
    void setInspectorTab(InspectorTab tab);
    bool isInspectorVisible() const { return isInspectorVisible_; }
    void setInspectorVisible(bool visible);
    bool isSidebarVisible() const { return isSidebarVisible_; }
    void setSidebarVisible(bool visible);
    bool isColoringRulesActive() const { return isColoringRulesActive_; }
    void setColoringRulesActive(bool active);
    // Group keys of collapsed groups; changed only by toggleGroupExpansion().
    const std::set<std::string>& collapsedGroupIds() const { return collapsedGroupIds_; }

    // Live or demo data. A change of the demo flag saves it, starts or stops
    // the demo data and selects the default access point of the new source.
    bool isDemoMode() const { return isDemoMode_; }
    void setDemoMode(bool on);
    void toggleDemoMode();
    // Saved on every assignment; notifies only on a change.
    bool hideDemoBadges() const { return hideDemoBadges_; }
    void setHideDemoBadges(bool hide);
    // The demo environment of the last refresh; empty while demo mode is off.
    const std::vector<WiFiAccessPoint>& demoAccessPoints() const { return demoAccessPoints_; }
    const HardwareTelemetry& demoTelemetry() const { return demoTelemetry_; }
    // Whether the demo refresh timer runs (exactly while demo mode is on).
    bool isDemoTimerRunning() const;

    // Stops any demo timer; in demo mode regenerates the demo data now and
    // starts a new 2.5 s refresh timer, otherwise empties the demo list.
    void updateDemoState();
    // Regenerates the demo list for `now`, keeping the notes by BSSID.
    void refreshDemoData(TimePoint now);

    // The demo list while demo mode is on, else the scanner's list.
    const std::vector<WiFiAccessPoint>& currentAccessPoints() const;
    const HardwareTelemetry& currentTelemetry() const;
    // What the latest pass could do (always active in demo mode); changes with currentTelemetry
    // (reported by currentTelemetryChanged).
    LiveScanStatus currentLiveScanStatus() const;
    // The system's error number with a scanFailed status, else 0.
    int currentLiveScanError() const;

    // A note goes to the demo list in demo mode, else to the scanner's record.
    void updateAnnotation(const std::string& bssid, const std::string& annotation);

    // Selecting writes selectedAPId (the BSSID) first, then selectedGroupId
    // (the display name).
    void selectAccessPoint(const WiFiAccessPoint& accessPoint);
    // A group row: selectedGroupId = the key, then its strongest member is
    // selected (the group's first member).
    void selectGroup(const NetworkGroup& group);

    // Derived values. While no filter holds an access point back, the filtered
    // list is the current list itself; the groups' members are the filtered
    // list's records, not copies of them.
    const std::vector<WiFiAccessPoint>& filteredAccessPoints() const;
    const std::vector<NetworkGroup>& groupedNetworks() const;
    // The access point named by selectedAPId in the unfiltered list, else the
    // default access point; the ids are never rewritten by this fallback.
    std::optional<WiFiAccessPoint> selectedAccessPoint() const;
    // The RF findings of selectedAccessPoint(); empty without one.
    const std::vector<AssessmentIssue>& assessmentIssues() const;
    const std::vector<NamedCount>& sidebarNetworkNamesWithCounts() const;
    const std::vector<NamedCount>& sidebarModesWithCounts() const;
    const std::vector<ChannelCount>& sidebarChannelsWithCounts() const;

    void toggleGroupExpansion(const std::string& groupKey);

    // The environment of this moment, frozen: the link telemetry, the scan
    // count, the access points that pass the filters (table order) and the
    // findings of the selected access point. Later changes leave it alone.
    WiFiEnvironmentSnapshot createEnvironmentSnapshot() const;

    // Writes the seven "orvanescope.pref." keys, changed or not.
    void persistPreferences();

signals:
    void selectedAPIdChanged();
    void selectedGroupIdChanged();
    void selectedBandFilterChanged();
    void selectedBandSetChanged();
    void minimumSignalFilterChanged();
    void selectedSecurityFilterChanged();
    void searchTextChanged();
    void selectedSidebarNetworkNameChanged();
    void selectedSidebarModeChanged();
    void selectedSidebarChannelChanged();
    void columnPresetChanged();
    void organizationModeChanged();
    void bottomDetailModeChanged();
    void inspectorTabChanged();
    void isInspectorVisibleChanged();
    void isSidebarVisibleChanged();
    void isColoringRulesActiveChanged();
    void collapsedGroupIdsChanged();
    void isDemoModeChanged();
    void hideDemoBadgesChanged();
    void demoAccessPointsChanged();
    void demoTelemetryChanged();

    void currentAccessPointsChanged();
    void currentTelemetryChanged();
    void filteredAccessPointsChanged();
    void groupedNetworksChanged();
    void selectedAccessPointChanged();
    void assessmentIssuesChanged();
    void sidebarNetworkNamesWithCountsChanged();
    void sidebarModesWithCountsChanged();
    void sidebarChannelsWithCountsChanged();

private:
    struct DerivedCache;

    void restorePreferences();
    void applyLaunchArguments(const std::vector<std::string>& arguments);
    void selectDefaultAccessPoint();
    void registerCommandObservers();
    void demoModeDidChange();
    void setDemoAccessPoints(std::vector<WiFiAccessPoint> accessPoints);
    void setDemoTelemetry(HardwareTelemetry telemetry);

    // Derived values whose inputs changed.
    void dropCurrentAccessPointCaches();
    void currentAccessPointsDidChange();
    void currentTelemetryDidChange();
    void filterDidChange();
    void selectionDidChange();
    void groupsDidChange();

    WiFiScannerService& scanner_;
    LocationPermissionService& location_;
    std::shared_ptr<PreferenceStore> preferences_;

    std::optional<std::string> selectedAPId_;
    std::optional<std::string> selectedGroupId_;
    WiFiBand selectedBandFilter_ = WiFiBand::all;
    std::optional<std::set<WiFiBand>> selectedBandSet_;
    std::optional<int> minimumSignalFilter_;
    std::string selectedSecurityFilter_ = "All";
    std::string searchText_;
    std::optional<std::string> selectedSidebarNetworkName_;
    std::optional<std::string> selectedSidebarMode_;
    std::optional<int> selectedSidebarChannel_;
    std::string columnPreset_ = "Default";
    NetworkOrganizationMode organizationMode_ = NetworkOrganizationMode::byName;
    BottomDetailViewMode bottomDetailMode_ = BottomDetailViewMode::spectrum245;
    InspectorTab inspectorTab_ = InspectorTab::summary;
    bool isInspectorVisible_ = true;
    bool isSidebarVisible_ = true;
    bool isColoringRulesActive_ = true;
    std::set<std::string> collapsedGroupIds_;
    std::vector<NotificationCenter::Token> observerTokens_;
    bool isDemoMode_ = false;
    bool hideDemoBadges_ = false;
    std::vector<WiFiAccessPoint> demoAccessPoints_;
    HardwareTelemetry demoTelemetry_;
    QTimer* demoTimer_ = nullptr;  // a child of the model; present exactly in demo mode

    std::unique_ptr<DerivedCache> cache_;
};

}  // namespace orvanescope
