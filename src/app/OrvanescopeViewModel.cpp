/*
 * Holds the state behind the views: filters, selection, layout choices and the switch between live
 * scanner data and generated demo data. Setters compare, store and emit, then pass a change on to
 * one of the "DidChange" methods, which drop the derived values that depend on it and announce
 * them. Those values are computed again on their next read. The getters for the current data pick
 * the demo or the scanner source by the demo flag, so the code that derives from them need not
 * know which one is active. Commands arrive through NotificationCenter and end in the same setters
 * or fields.
 */
#include "app/OrvanescopeViewModel.hpp"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <any>
#include <map>
#include <utility>

#include "app/SettingsPreferenceStore.hpp"
#include "app/WiFiScannerService.hpp"
#include "core/base/NotificationNames.hpp"
#include "core/state/AccessPointFilter.hpp"
#include "core/state/NetworkGrouping.hpp"
#include "core/state/RFAssessment.hpp"
#include "core/state/Selection.hpp"
#include "core/wifi/DemoData.hpp"

namespace orvanescope {
namespace {

// The QPointer turns null when the model it refers to is destroyed. It does not fall back to an
// older model that is still alive.
QPointer<OrvanescopeViewModel>& sharedModel() {
    static QPointer<OrvanescopeViewModel> model;
    return model;
}

// Stores `value` and says whether that was a change.
template <typename T>
bool assignIfChanged(T& field, T value) {
    // An equal value ends here without a signal, so a view that writes back the value it was just
    // told of starts no loop of updates.
    if (field == value) return false;
    field = std::move(value);
    return true;
}

// Without a QCoreApplication, Qt returns an empty list, and no launch option applies.
std::vector<std::string> processArguments() {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdString());
    return arguments;
}

}  // namespace

// Derived values, each computed on its first read after a change of its inputs. The derived lists share
// the current list's records: the groups refer to the filtered list's records, and the filtered list is
// the current list itself while every access point passes the filters, so a scan copies no record for
// them. Only a filter that holds some back makes a list of its own.
struct OrvanescopeViewModel::DerivedCache {
    // Means something only while `filtered` holds a value. When true, `filtered` is an empty
    // placeholder that marks the result as computed, and readers get the source list instead.
    bool filteredIsCurrent = false;
    std::optional<std::vector<WiFiAccessPoint>> filtered;
    // Refers to records of the filtered list, so it must be dropped whenever that list is dropped
    // or its source is replaced or edited.
    std::optional<std::vector<NetworkGroup>> groups;
    std::optional<std::vector<AssessmentIssue>> assessments;
    std::optional<std::vector<NamedCount>> names;
    std::optional<std::vector<NamedCount>> modes;
    std::optional<std::vector<ChannelCount>> channels;
    // Kept across changes: most names and modes of one scan are those of the scan before.
    SortKeyCache nameKeys;
    SortKeyCache modeKeys;
};

// The numbered steps depend on their order: stored preferences come before launch arguments so
// that the arguments win, and the demo state is settled before a default access point is picked
// from the current list. A null `preferences` is replaced by a store in memory, so later code uses
// the pointer without a check.
OrvanescopeViewModel::OrvanescopeViewModel(WiFiScannerService& scanner, LocationPermissionService& location,
                                           std::shared_ptr<PreferenceStore> preferences,
                                           std::vector<std::string> arguments, QObject* parent)
    : QObject(parent),
      scanner_(scanner),
      location_(location),
      preferences_(preferences ? std::move(preferences) : std::make_shared<InMemoryPreferenceStore>()),
      cache_(std::make_unique<DerivedCache>()) {
    // 1. Start values; the demo flags come raw from the store, without their change handling.
    isDemoMode_ = readFlag(*preferences_, demoModeKey);
    hideDemoBadges_ = readFlag(*preferences_, hideDemoBadgesKey);

    // Scanner changes are ignored while demo data is shown. Nothing is lost by this, because
    // demoModeDidChange announces the access points and the telemetry anew when the source
    // switches back.
    connect(&scanner_, &WiFiScannerService::accessPointsChanged, this, [this] {
        if (!isDemoMode_) currentAccessPointsDidChange();
    });
    connect(&scanner_, &WiFiScannerService::telemetryChanged, this, [this] {
        if (!isDemoMode_) currentTelemetryDidChange();
    });

    // 2. The newest model is the shared one; off the main thread only that assignment moves there.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        sharedModel() = this;
    } else {
        // Captures a QPointer and not `this`, so a model destroyed before the queued call runs
        // leaves a null pointer and not a dangling one.
        QMetaObject::invokeMethod(app, [model = QPointer<OrvanescopeViewModel>(this)] { sharedModel() = model; },
                                  Qt::QueuedConnection);
    }

    restorePreferences();        // 3.
    applyLaunchArguments(arguments);  // 4.
    // Needed even after step 4: when the stored flag was already true, setDemoMode(true) returns
    // early and has started no timer. If step 4 did switch the mode on, this call replaces the
    // timer it made.
    updateDemoState();           // 5. whatever the mode
    selectDefaultAccessPoint();  // 6.
    registerCommandObservers();  // 7.
}

OrvanescopeViewModel::OrvanescopeViewModel(WiFiScannerService& scanner, LocationPermissionService& location,
                                           QObject* parent)
    : OrvanescopeViewModel(scanner, location, userPreferenceStore(), processArguments(), parent) {}

OrvanescopeViewModel::~OrvanescopeViewModel() {
    // Deleting a child removes it from its parent's list, so QObject's destructor does not delete
    // it a second time. Deleting null is harmless.
    delete demoTimer_;
    demoTimer_ = nullptr;
    for (const NotificationCenter::Token& token : observerTokens_) {
        NotificationCenter::defaultCenter().removeObserver(token);
    }
}

OrvanescopeViewModel* OrvanescopeViewModel::shared() { return sharedModel().data(); }

// Construction steps

void OrvanescopeViewModel::restorePreferences() {
    // Goes through the setters, so a restored value is compared and announced like any other. An
    // absent value leaves the default in place.
    const RestoredPreferences stored = readPreferences(*preferences_);
    if (stored.band) setSelectedBandFilter(*stored.band);
    if (stored.security) setSelectedSecurityFilter(*stored.security);
    if (stored.organizationMode) setOrganizationMode(*stored.organizationMode);
    if (stored.detailMode) setBottomDetailMode(*stored.detailMode);
    if (stored.sidebarVisible) setSidebarVisible(*stored.sidebarVisible);
    if (stored.inspectorVisible) setInspectorVisible(*stored.inspectorVisible);
    if (stored.coloringRules) setColoringRulesActive(*stored.coloringRules);
}

void OrvanescopeViewModel::applyLaunchArguments(const std::vector<std::string>& arguments) {
    const LaunchOptions options = launchOptions(arguments);
    // Arguments can switch these flags on but not off. A change made here is also written to the
    // preference store by the setters.
    if (options.demoMode) setDemoMode(true);
    if (options.hideDemoBadges) setHideDemoBadges(true);
}

void OrvanescopeViewModel::selectDefaultAccessPoint() {
    // With no access point to choose, the present selection stays as it is.
    if (const WiFiAccessPoint* ap = defaultAccessPoint(currentAccessPoints())) selectAccessPoint(*ap);
}

void OrvanescopeViewModel::registerCommandObservers() {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const QPointer<OrvanescopeViewModel> weak(this);
    // Each observer does nothing once its model is gone.
    const auto observe = [&](std::string_view name, auto handler) {
        // The tokens are kept so that the destructor can unregister the observers. The handler is
        // stored by value because it runs long after this method has returned.
        observerTokens_.push_back(center.addObserver(std::string(name), [weak, handler](const Notification& n) {
            if (OrvanescopeViewModel* model = weak.data()) handler(*model, n);
        }));
    };
    // The layout setters do not save, so each of these handlers calls persistPreferences itself
    // once the new value is in place.
    observe(NotificationName::orvanescopeOrganizeByName, [](OrvanescopeViewModel& m, const Notification&) {
        m.setOrganizationMode(NetworkOrganizationMode::byName);
        m.persistPreferences();
    });
    observe(NotificationName::orvanescopeOrganizeFlat, [](OrvanescopeViewModel& m, const Notification&) {
        m.setOrganizationMode(NetworkOrganizationMode::flat);
        m.persistPreferences();
    });
    observe(NotificationName::orvanescopeOrganizeByVendor, [](OrvanescopeViewModel& m, const Notification&) {
        m.setOrganizationMode(NetworkOrganizationMode::byVendor);
        m.persistPreferences();
    });
    observe(NotificationName::orvanescopeSelectView, [](OrvanescopeViewModel& m, const Notification& n) {
        // Any other object, or none, is ignored without a save.
        if (const auto* mode = std::any_cast<BottomDetailViewMode>(&n.object)) {
            m.setBottomDetailMode(*mode);
            m.persistPreferences();
        }
    });
    observe(NotificationName::orvanescopeToggleColoringRules, [](OrvanescopeViewModel& m, const Notification&) {
        m.isColoringRulesActive_ = !m.isColoringRulesActive_;
        emit m.isColoringRulesActiveChanged();
        m.persistPreferences();
    });
    observe(NotificationName::orvanescopeToggleDemoMode, [](OrvanescopeViewModel& m, const Notification&) {
        m.toggleDemoMode();  // the demo flag saves itself
    });
}

// Stored state

void OrvanescopeViewModel::setSelectedAPId(std::optional<std::string> bssid) {
    if (!assignIfChanged(selectedAPId_, std::move(bssid))) return;
    emit selectedAPIdChanged();
    // The selected record and its assessment depend on this id, while the filtered list and the
    // groups do not, so those stay cached.
    selectionDidChange();
}

void OrvanescopeViewModel::setSelectedGroupId(std::optional<std::string> key) {
    if (assignIfChanged(selectedGroupId_, std::move(key))) emit selectedGroupIdChanged();
}

void OrvanescopeViewModel::setSelectedBandFilter(WiFiBand band) {
    // Picking a single band ends a band set. While a set is active the single filter is `all`, so
    // choosing `all` then changes no band and yet must filter again: `changed` is false and
    // `endsBandSet` is true.
    const bool endsBandSet = selectedBandSet_.has_value();
    selectedBandSet_.reset();
    const bool changed = assignIfChanged(selectedBandFilter_, band);
    // Both fields are written before the first signal, so a slot does not see the new band beside
    // the old set.
    if (endsBandSet) emit selectedBandSetChanged();
    if (changed) emit selectedBandFilterChanged();
    if (changed || endsBandSet) filterDidChange();
}

void OrvanescopeViewModel::setSelectedBandSet(std::optional<std::set<WiFiBand>> bands) {
    // Clearing the set leaves the single filter at `all`. An empty set is not a clear: it holds a
    // value and is stored like any other set.
    if (!bands) {
        if (!selectedBandSet_) return;
        selectedBandSet_.reset();
        emit selectedBandSetChanged();
        filterDidChange();
        return;
    }
    // Keeps the rule that a band set and a specific single band are not active together. As a
    // result, persistPreferences saves `all` while a set is in use.
    const bool bandChanged = assignIfChanged(selectedBandFilter_, WiFiBand::all);
    const bool setChanged = assignIfChanged(selectedBandSet_, std::move(bands));
    if (setChanged) emit selectedBandSetChanged();
    if (bandChanged) emit selectedBandFilterChanged();
    if (setChanged || bandChanged) filterDidChange();
}

void OrvanescopeViewModel::setMinimumSignalFilter(std::optional<int> dBm) {
    if (!assignIfChanged(minimumSignalFilter_, dBm)) return;
    emit minimumSignalFilterChanged();
    filterDidChange();
}

void OrvanescopeViewModel::setSelectedSecurityFilter(std::string filter) {
    if (!assignIfChanged(selectedSecurityFilter_, std::move(filter))) return;
    emit selectedSecurityFilterChanged();
    filterDidChange();
}

void OrvanescopeViewModel::setSearchText(std::string text) {
    if (!assignIfChanged(searchText_, std::move(text))) return;
    emit searchTextChanged();
    filterDidChange();
}

void OrvanescopeViewModel::setSelectedSidebarNetworkName(std::optional<std::string> name) {
    if (!assignIfChanged(selectedSidebarNetworkName_, std::move(name))) return;
    emit selectedSidebarNetworkNameChanged();
    filterDidChange();
}

void OrvanescopeViewModel::setSelectedSidebarMode(std::optional<std::string> mode) {
    if (!assignIfChanged(selectedSidebarMode_, std::move(mode))) return;
    emit selectedSidebarModeChanged();
    filterDidChange();
}

void OrvanescopeViewModel::setSelectedSidebarChannel(std::optional<int> channel) {
    if (!assignIfChanged(selectedSidebarChannel_, channel)) return;
    emit selectedSidebarChannelChanged();
    filterDidChange();
}

void OrvanescopeViewModel::setColumnPreset(std::string preset) {
    if (assignIfChanged(columnPreset_, std::move(preset))) emit columnPresetChanged();
}

void OrvanescopeViewModel::setOrganizationMode(NetworkOrganizationMode mode) {
    if (assignIfChanged(organizationMode_, mode)) emit organizationModeChanged();
}

void OrvanescopeViewModel::setBottomDetailMode(BottomDetailViewMode mode) {
    if (assignIfChanged(bottomDetailMode_, mode)) emit bottomDetailModeChanged();
}

void OrvanescopeViewModel::setInspectorTab(InspectorTab tab) {
    if (assignIfChanged(inspectorTab_, tab)) emit inspectorTabChanged();
}

void OrvanescopeViewModel::setInspectorVisible(bool visible) {
    if (assignIfChanged(isInspectorVisible_, visible)) emit isInspectorVisibleChanged();
}

void OrvanescopeViewModel::setSidebarVisible(bool visible) {
    if (assignIfChanged(isSidebarVisible_, visible)) emit isSidebarVisibleChanged();
}

void OrvanescopeViewModel::setColoringRulesActive(bool active) {
    if (assignIfChanged(isColoringRulesActive_, active)) emit isColoringRulesActiveChanged();
}

void OrvanescopeViewModel::toggleGroupExpansion(const std::string& groupKey) {
    // The set holds the collapsed groups, so a key that is missing means expanded. A call flips
    // membership and thus changes the set each time, which is why the signals need no comparison.
    if (const auto it = collapsedGroupIds_.find(groupKey); it != collapsedGroupIds_.end()) {
        collapsedGroupIds_.erase(it);
    } else {
        collapsedGroupIds_.insert(groupKey);
    }
    emit collapsedGroupIdsChanged();
    // The collapsed keys are an input of groupNetworks, so the cached groups are out of date; the
    // filtered list is not.
    groupsDidChange();
}

void OrvanescopeViewModel::persistPreferences() {
    // The band set, minimum signal, search text, sidebar filters, column preset and inspector tab
    // are not saved. The demo flags have their own keys and are written by their setters.
    PreferenceValues values;
    values.band = selectedBandFilter_;
    values.security = selectedSecurityFilter_;
    values.organizationMode = organizationMode_;
    values.detailMode = bottomDetailMode_;
    values.sidebarVisible = isSidebarVisible_;
    values.inspectorVisible = isInspectorVisible_;
    values.coloringRules = isColoringRulesActive_;
    writePreferences(*preferences_, values);
}

// Live and demo data

void OrvanescopeViewModel::setDemoMode(bool on) {
    // The guard also avoids restarting the timer and regenerating the demo list when the mode
    // stays the same.
    if (on == isDemoMode_) return;
    isDemoMode_ = on;
    demoModeDidChange();
}

void OrvanescopeViewModel::toggleDemoMode() { setDemoMode(!isDemoMode_); }

void OrvanescopeViewModel::demoModeDidChange() {
    // The source changed with the flag: a slot on any signal below reads the new one.
    dropCurrentAccessPointCaches();
    preferences_->setBoolean(demoModeKey, isDemoMode_);
    // Fills or empties the demo data before isDemoModeChanged, so a slot on that signal finds the
    // list that belongs to the new mode.
    updateDemoState();
    emit isDemoModeChanged();
    // The source itself changed, whatever the demo list did.
    currentAccessPointsDidChange();
    currentTelemetryDidChange();
    // An empty new source keeps the old ids.
    selectDefaultAccessPoint();
}

void OrvanescopeViewModel::setHideDemoBadges(bool hide) {
    const bool changed = hide != hideDemoBadges_;
    hideDemoBadges_ = hide;
    preferences_->setBoolean(hideDemoBadgesKey, hide);  // on every assignment
    if (changed) emit hideDemoBadgesChanged();
}

bool OrvanescopeViewModel::isDemoTimerRunning() const { return demoTimer_ != nullptr && demoTimer_->isActive(); }

void OrvanescopeViewModel::updateDemoState() {
    if (demoTimer_ != nullptr) {
        // This may run inside the timer's own timeout (a view reacting to a refresh), so the
        // timer is stopped and cut off now and deleted by the event loop.
        demoTimer_->stop();
        demoTimer_->disconnect(this);
        demoTimer_->deleteLater();
        demoTimer_ = nullptr;
    }
    if (isDemoMode_) {
        // The first refresh happens at once; otherwise the list would stay empty until the first
        // timeout.
        refreshDemoData(Clock::now());
        // A child of the model, so it never outlives it; Qt timers keep firing in nested event loops.
        demoTimer_ = new QTimer(this);
        demoTimer_->setInterval(demoRefreshIntervalMs);
        connect(demoTimer_, &QTimer::timeout, this, [this] { refreshDemoData(Clock::now()); });
        demoTimer_->start();
    } else {
        // The flag is already false here, so this announces just the demo list and leaves the
        // caches of the live list alone. Notes made on demo access points go with the list.
        setDemoAccessPoints({});
    }
}

void OrvanescopeViewModel::refreshDemoData(TimePoint now) {
    std::map<std::string, std::string, std::less<>> notes;
    // Notes live in the records themselves, so they are collected by BSSID before the list is
    // replaced and copied into the fresh records with the same BSSID. If a BSSID occurs twice,
    // try_emplace keeps the first note.
    for (const WiFiAccessPoint& ap : demoAccessPoints_) notes.try_emplace(ap.bssid, ap.annotations);
    std::vector<WiFiAccessPoint> fresh = OrvanescopeDemoData::accessPoints(now);
    if (!notes.empty()) {
        for (WiFiAccessPoint& ap : fresh) {
            if (const auto it = notes.find(ap.bssid); it != notes.end()) ap.annotations = it->second;
        }
    }
    // Must come before the list is moved away on the next line, since the telemetry is derived
    // from it.
    HardwareTelemetry telemetry = OrvanescopeDemoData::telemetry(fresh);
    setDemoAccessPoints(std::move(fresh));
    setDemoTelemetry(std::move(telemetry));
}

void OrvanescopeViewModel::setDemoAccessPoints(std::vector<WiFiAccessPoint> accessPoints) {
    demoAccessPoints_ = std::move(accessPoints);
    // The assignment above has freed the old records, which cached groups may still point to. In
    // live mode the caches refer to the scanner's records and remain valid.
    if (isDemoMode_) dropCurrentAccessPointCaches();
    emit demoAccessPointsChanged();
    if (isDemoMode_) currentAccessPointsDidChange();
}

void OrvanescopeViewModel::setDemoTelemetry(HardwareTelemetry telemetry) {
    demoTelemetry_ = std::move(telemetry);
    emit demoTelemetryChanged();
    if (isDemoMode_) currentTelemetryDidChange();
}

// Returns a reference into the active source. It must not be held across a mode switch, a refresh
// or a scan, each of which can replace the list behind it.
const std::vector<WiFiAccessPoint>& OrvanescopeViewModel::currentAccessPoints() const {
    return isDemoMode_ ? demoAccessPoints_ : scanner_.accessPoints();
}

LiveScanStatus OrvanescopeViewModel::currentLiveScanStatus() const {
    // Demo mode reports an active scan, and below an error of 0, so a live scan failure does not
    // show while demo data is displayed.
    return isDemoMode_ ? LiveScanStatus::active : scanner_.liveStatus();
}

int OrvanescopeViewModel::currentLiveScanError() const { return isDemoMode_ ? 0 : scanner_.liveScanError(); }

const HardwareTelemetry& OrvanescopeViewModel::currentTelemetry() const {
    return isDemoMode_ ? demoTelemetry_ : scanner_.telemetry();
}

void OrvanescopeViewModel::updateAnnotation(const std::string& bssid, const std::string& annotation) {
    if (!isDemoMode_) {
        scanner_.updateAnnotation(bssid, annotation);
        return;
    }
    const auto it = std::find_if(demoAccessPoints_.begin(), demoAccessPoints_.end(),
                                 [&](const WiFiAccessPoint& ap) { return ap.bssid == bssid; });
    if (it == demoAccessPoints_.end()) return;
    it->annotations = annotation;
    // A filtered list may hold copies of the records, and those still carry the old note.
    dropCurrentAccessPointCaches();
    emit demoAccessPointsChanged();
    currentAccessPointsDidChange();
}

void OrvanescopeViewModel::selectAccessPoint(const WiFiAccessPoint& accessPoint) {
    // Copied first: the record may live in a list that the writes below replace.
    std::string bssid = accessPoint.bssid;
    std::string group = accessPoint.displaySSID();
    setSelectedAPId(std::move(bssid));
    setSelectedGroupId(std::move(group));
}

void OrvanescopeViewModel::selectGroup(const NetworkGroup& group) {
    std::string key = group.groupKey;
    std::optional<WiFiAccessPoint> strongest;
    // Takes the first record as the strongest and copies it, since `group` may belong to the
    // cached groups that a slot on the signal below can cause to be dropped. An empty group
    // changes just the group id and leaves the selected access point alone.
    if (!group.accessPoints.empty()) strongest = group.accessPoints.front();
    setSelectedGroupId(std::move(key));
    if (strongest) selectAccessPoint(*strongest);
}

// Derived values

const std::vector<WiFiAccessPoint>& OrvanescopeViewModel::filteredAccessPoints() const {
    if (!cache_->filtered) {
        AccessPointFilter filter;
        filter.band = selectedBandFilter_;
        filter.bands = selectedBandSet_;
        filter.minimumSignal = minimumSignalFilter_;
        filter.security = selectedSecurityFilter_;
        filter.searchText = searchText_;
        filter.sidebarNetworkName = selectedSidebarNetworkName_;
        filter.sidebarMode = selectedSidebarMode_;
        filter.sidebarChannel = selectedSidebarChannel_;
        const std::vector<WiFiAccessPoint>& current = currentAccessPoints();
        const std::vector<std::size_t> passing = filterIndices(current, filter);
        // With 12 records and 12 passing, nothing is copied and the source itself is returned;
        // with 5 of 12 passing, those 5 are copied. An empty source counts as all passing, since 0
        // equals 0.
        cache_->filteredIsCurrent = passing.size() == current.size();
        std::vector<WiFiAccessPoint> filtered;
        if (!cache_->filteredIsCurrent) {
            filtered.reserve(passing.size());
            for (std::size_t i : passing) filtered.push_back(current[i]);
        }
        cache_->filtered = std::move(filtered);
    }
    return cache_->filteredIsCurrent ? currentAccessPoints() : *cache_->filtered;
}

const std::vector<NetworkGroup>& OrvanescopeViewModel::groupedNetworks() const {
    // Reads the filtered list through its getter, which fills that cache first, so the groups
    // refer to storage that outlives this call.
    if (!cache_->groups) cache_->groups = groupNetworks(filteredAccessPoints(), collapsedGroupIds_);
    return *cache_->groups;
}

std::optional<WiFiAccessPoint> OrvanescopeViewModel::selectedAccessPoint() const {
    // The qualified name reaches the free function, which the member of the same name would
    // otherwise hide. The result is returned as a copy, so it stays valid when the list changes.
    const WiFiAccessPoint* ap = orvanescope::selectedAccessPoint(currentAccessPoints(), selectedAPId_);
    if (ap == nullptr) return std::nullopt;
    return *ap;
}

const std::vector<AssessmentIssue>& OrvanescopeViewModel::assessmentIssues() const {
    if (!cache_->assessments) {
        const std::vector<WiFiAccessPoint>& current = currentAccessPoints();
        const WiFiAccessPoint* ap = orvanescope::selectedAccessPoint(current, selectedAPId_);
        // Weighs the selected access point against the whole current list and not the filtered
        // one, so a filter change need not drop this cache. Without a selected record, an empty
        // list is cached.
        cache_->assessments = ap ? assessAccessPoint(*ap, current) : std::vector<AssessmentIssue>{};
    }
    return *cache_->assessments;
}

WiFiEnvironmentSnapshot OrvanescopeViewModel::createEnvironmentSnapshot() const {
    const HardwareTelemetry& telemetry = currentTelemetry();
    // The snapshot takes the access points that pass the filters, while its issues still come from
    // the unfiltered surroundings of the selected one.
    return WiFiEnvironmentSnapshot::make(Clock::now(), telemetry.interfaceName, scanner_.scanCount(), telemetry,
                                         filteredAccessPoints(), assessmentIssues());
}

const std::vector<NamedCount>& OrvanescopeViewModel::sidebarNetworkNamesWithCounts() const {
    // Counts cover the whole current list, so choosing a sidebar entry does not alter the counts
    // of the others.
    if (!cache_->names) cache_->names = orvanescope::sidebarNetworkNamesWithCounts(currentAccessPoints(), cache_->nameKeys);
    return *cache_->names;
}

const std::vector<NamedCount>& OrvanescopeViewModel::sidebarModesWithCounts() const {
    if (!cache_->modes) cache_->modes = orvanescope::sidebarModesWithCounts(currentAccessPoints(), cache_->modeKeys);
    return *cache_->modes;
}

const std::vector<ChannelCount>& OrvanescopeViewModel::sidebarChannelsWithCounts() const {
    if (!cache_->channels) cache_->channels = orvanescope::sidebarChannelsWithCounts(currentAccessPoints());
    return *cache_->channels;
}

// Each cache is dropped before its signal, so a slot reads the new value. A
// change of the source drops them before anything at all is emitted: the groups
// point into the source's records, which the change may have freed.

void OrvanescopeViewModel::dropCurrentAccessPointCaches() {
    // Leaves out the two sort key caches, which are meant to survive a new list.
    cache_->filtered.reset();
    cache_->groups.reset();
    cache_->assessments.reset();
    cache_->names.reset();
    cache_->modes.reset();
    cache_->channels.reset();
}

void OrvanescopeViewModel::currentAccessPointsDidChange() {
    // Scanner updates arrive here without an earlier drop; the demo paths have already made one
    // before their own first signal.
    dropCurrentAccessPointCaches();
    emit currentAccessPointsChanged();
    emit filteredAccessPointsChanged();
    emit groupedNetworksChanged();
    emit selectedAccessPointChanged();
    emit assessmentIssuesChanged();
    emit sidebarNetworkNamesWithCountsChanged();
    emit sidebarModesWithCountsChanged();
    emit sidebarChannelsWithCountsChanged();
}

void OrvanescopeViewModel::currentTelemetryDidChange() { emit currentTelemetryChanged(); }

void OrvanescopeViewModel::filterDidChange() {
    // Both go together, because groups can point into the filtered copies released here.
    cache_->filtered.reset();
    cache_->groups.reset();
    emit filteredAccessPointsChanged();
    emit groupedNetworksChanged();
}

void OrvanescopeViewModel::groupsDidChange() {
    cache_->groups.reset();
    emit groupedNetworksChanged();
}

void OrvanescopeViewModel::selectionDidChange() {
    // Must precede the signals, or a slot would read the issues of the previously selected access
    // point.
    cache_->assessments.reset();
    emit selectedAccessPointChanged();
    emit assessmentIssuesChanged();
}

}  // namespace orvanescope
