/*
 * Turns view-mode enumerators into fixed English labels and icon names through switches that have
 * no default label, so a compiler can warn when a new enumerator is left out. Every function
 * returns a view of a string literal, which stays valid for the whole run, so no caller has to own
 * or free the text.
 */
#include "core/wifi/ViewModes.hpp"

namespace orvanescope {

std::string_view rawValue(NetworkOrganizationMode mode) {
    switch (mode) {
        case NetworkOrganizationMode::byName: return "Organize Networks By Name";
        case NetworkOrganizationMode::flat: return "Flat List (BSSID)";
        case NetworkOrganizationMode::byVendor: return "Organize Networks By Vendor";
        case NetworkOrganizationMode::byAccessPoint: return "Organize Networks By Access Point";
    }
    // Reached only by a value outside the enumerators, such as 9 cast to the enum, which the
    // language allows; running off the end without a return would be undefined behaviour.
    return "Organize Networks By Name";
}

std::string_view rawValue(BottomDetailViewMode mode) {
    switch (mode) {
        case BottomDetailViewMode::networkDetails: return "Network Details";
        case BottomDetailViewMode::signalStrength: return "Signal Strength";
        case BottomDetailViewMode::spectrum245: return "Spectrum 2.4 / 5 GHz";
        case BottomDetailViewMode::spectrum6: return "Spectrum 6 GHz";
        case BottomDetailViewMode::advancedDetails: return "Advanced Details";
    }
    return "Network Details";
}

std::string_view rawValue(InspectorTab tab) {
    switch (tab) {
        case InspectorTab::summary: return "Summary";
        case InspectorTab::telemetry: return "Telemetry";
        case InspectorTab::notes: return "Notes";
    }
    return "Summary";
}

std::string_view icon(InspectorTab tab) {
    switch (tab) {
        case InspectorTab::summary: return "list.bullet.rectangle";
        case InspectorTab::telemetry: return "waveform.path.ecg";
        case InspectorTab::notes: return "note.text";
    }
    // Falls back to the summary icon, as rawValue and title do with their texts, so an unknown tab
    // still gets a matching set.
    return "list.bullet.rectangle";
}

std::string_view title(InspectorTab tab) {
    switch (tab) {
        case InspectorTab::summary: return "Access Point Summary";
        case InspectorTab::telemetry: return "Observations & Telemetry";
        case InspectorTab::notes: return "Notes & Annotations";
    }
    return "Access Point Summary";
}

}  // namespace orvanescope
