#pragma once
// What the status bar along the bottom of the window shows.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/wifi/Color.hpp"
#include "core/wifi/LiveScanStatus.hpp"
#include "core/wifi/LocationAuthority.hpp"

namespace orvanescope {

// The Linux interface that supplies the scans, named where the status bar and
// the toolbar speak of the live scan.
inline constexpr std::string_view kWiFiFrameworkName = "nl80211";

// "Networks Found: N, Displayed: D, Selected: S", S being 1 while a BSSID is selected.
std::string countsLineText(std::size_t found, std::size_t displayed, bool hasSelection);

// The status bar's and the toolbar's demo badges (the sidebar's ignores the hiding flag).
constexpr bool showsDemoBadge(bool isDemoMode, bool hideDemoBadges) { return isDemoMode && !hideDemoBadges; }

enum class StatusRightState { demoNote, liveIndicator, locationPrompt };
// Demo with badges: the note; demo without badges or authorized always: the
// live indicator; otherwise (when in use included) the location prompt.
StatusRightState statusRightState(bool isDemoMode, bool hideDemoBadges, LocationAuthorizationStatus authorization);

inline constexpr std::string_view kDemoNoteText = "Demo Mode: sample environment, not a live scan";
inline constexpr std::string_view kLocationPromptText = "Location Access required for SSID names";
inline constexpr std::string_view kGrantAccessTitle = "Grant Access";

// "nl80211 Active (wlan0)".
std::string liveIndicatorText(std::string_view interfaceName);

inline constexpr std::string_view kNoInterfaceText = "No Wi-Fi interface";
inline constexpr std::string_view kRadioOffText = "Wi-Fi is off";
struct LiveIndicator {
    Tint dot;
    std::string text;
    std::string toolTip;  // empty: none
};
// Green and active while the latest pass scanned or had a scan accepted;
// amber "Scans not permitted (wlan0)" while the system refused it the
// permission, with a tooltip on how to allow scans; grey "Interface down
// (wlan0)" while the interface is down; amber "Scan failed: <the system's
// words for `scanError`> (wlan0)" for any other refusal; grey "Wi-Fi is off"
// while every radio is switched off, and grey "No Wi-Fi interface" without
// one.
LiveIndicator liveIndicator(std::string_view interfaceName, LiveScanStatus status, int scanError = 0);

}  // namespace orvanescope
