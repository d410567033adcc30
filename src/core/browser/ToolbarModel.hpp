#pragma once
// What the toolbar strip shows: the scan controls and state, the link text,
// the telemetry badges and the generation chip of the computer's own link.

#include <optional>
#include <string>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "core/wifi/HardwareTelemetry.hpp"

namespace orvanescope {

// "Interface: wlan0  |  Home", or "... |  Not Associated" without an SSID.
std::string linkText(const HardwareTelemetry& telemetry);

// Channel, band and width (with a channel), "MCS n" (from 1), "NSS n" (from 2)
// and the transmit rate (above 0), in that order.
std::vector<std::string> telemetryBadgeTexts(const HardwareTelemetry& telemetry);

// The generation's display name up to " (": "Wi-Fi 6E", "Wi-Fi 7"; none for unknown.
std::optional<std::string> generationChipText(WiFiGeneration standard);
// The chip names the link's generation, so it shows only while the link is
// associated (an SSID or BSSID is known): the default telemetry's standard
// stands for no link.
bool showsGenerationChip(const HardwareTelemetry& telemetry);

struct ToolbarButtonLook {
    Symbol symbol;
    std::string tooltip;
};
// Pause (red) while scanning, play (green) while paused.
ToolbarButtonLook playPauseButton(bool isScanning);

struct ScanStatePill {
    Tint dot;
    std::string text;
};
ScanStatePill scanStatePill(bool isScanning);

// Yellow while the coloring rules are on, secondary otherwise.
Tint coloringRulesColor(bool isActive);
// Blue while the inspector is shown, primary otherwise.
Tint inspectorToggleColor(bool isVisible);

}  // namespace orvanescope
