#include "core/browser/StatusBarModel.hpp"

#include "core/base/NumberText.hpp"
#include "core/browser/CellText.hpp"

namespace orvanescope {

std::string countsLineText(std::size_t found, std::size_t displayed, bool hasSelection) {
    return "Networks Found: " + formatInt(static_cast<long long>(found)) +
           ", Displayed: " + formatInt(static_cast<long long>(displayed)) + ", Selected: " + (hasSelection ? "1" : "0");
}

StatusRightState statusRightState(bool isDemoMode, bool hideDemoBadges, LocationAuthorizationStatus authorization) {
    if (showsDemoBadge(isDemoMode, hideDemoBadges)) return StatusRightState::demoNote;
    if (isDemoMode || authorization == LocationAuthorizationStatus::authorizedAlways) return StatusRightState::liveIndicator;
    return StatusRightState::locationPrompt;
}

std::string liveIndicatorText(std::string_view interfaceName) {
    return std::string(kWiFiFrameworkName) + " Active (" + oneLineText(interfaceName) + ")";
}

LiveIndicator liveIndicator(std::string_view interfaceName, bool hasInterface) {
    if (!hasInterface) return {{NamedColor::gray}, std::string(kNoInterfaceText)};
    return {{NamedColor::green}, liveIndicatorText(interfaceName)};
}

}  // namespace orvanescope
