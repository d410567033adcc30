/*
 * Turns the link's telemetry and a few on/off states into the texts, symbols and colours of the
 * toolbar. The functions keep no state and do not call each other, so a caller can ask for each
 * part separately and must check showsGenerationChip() itself before using the chip's text.
 */
#include "core/browser/ToolbarModel.hpp"

#include "core/base/NumberText.hpp"
#include "core/browser/CellText.hpp"

namespace orvanescope {

std::string linkText(const HardwareTelemetry& telemetry) {
    // Both names come from outside; the pill is one line.
    return "Interface: " + oneLineText(telemetry.interfaceName) + "  |  " +
           oneLineText(telemetry.associatedSSID.value_or("Not Associated"));
}

std::vector<std::string> telemetryBadgeTexts(const HardwareTelemetry& telemetry) {
    std::vector<std::string> badges;
    // Band and width describe the channel, so without a channel number all three badges are left
    // out together.
    if (telemetry.channel >= 1) {
        badges.push_back("Ch " + formatInt(telemetry.channel));
        badges.emplace_back(rawValue(telemetry.band));
        badges.emplace_back(rawValue(telemetry.width));
    }
    if (telemetry.mcsIndex >= 1) badges.push_back("MCS " + formatInt(telemetry.mcsIndex));
    if (telemetry.spatialStreams >= 2) badges.push_back("NSS " + formatInt(telemetry.spatialStreams));
    if (telemetry.txRate > 0) badges.push_back(formatFixed(telemetry.txRate, 0) + " Mbps");
    return badges;
}

std::optional<std::string> generationChipText(WiFiGeneration standard) {
    if (standard == WiFiGeneration::unknown) return std::nullopt;
    // Cutting at the first blank would leave "Wi-Fi" for every generation;
    // the name up to its parenthesis tells them apart.
    const std::string_view name = displayName(standard);
    return std::string(name.substr(0, name.find(" (")));
}

bool showsGenerationChip(const HardwareTelemetry& telemetry) {
    // An empty name counts as unknown, just like a missing one.
    const auto known = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    return known(telemetry.associatedSSID) || known(telemetry.associatedBSSID);
}

// The button shows what a click will do, while scanStatePill() shows the present state. During a
// scan the button is therefore a red pause symbol beside a green "Scanning" pill.
ToolbarButtonLook playPauseButton(bool isScanning) {
    if (isScanning) return {{"pause.fill", 13, {NamedColor::red}}, "Pause Scanning"};
    return {{"play.fill", 13, {NamedColor::green}}, "Start Scanning"};
}

ScanStatePill scanStatePill(bool isScanning) {
    return isScanning ? ScanStatePill{{NamedColor::green}, "Scanning"} : ScanStatePill{{NamedColor::orange}, "Paused"};
}

Tint coloringRulesColor(bool isActive) { return {isActive ? NamedColor::yellow : NamedColor::secondary}; }
Tint inspectorToggleColor(bool isVisible) { return {isVisible ? NamedColor::blue : NamedColor::primary}; }

}  // namespace orvanescope
