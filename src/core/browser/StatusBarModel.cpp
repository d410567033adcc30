#include "core/browser/StatusBarModel.hpp"

#include "core/base/NumberText.hpp"

namespace orvanescope {

std::string countsLineText(std::size_t found, std::size_t displayed, bool hasSelection) {
    return "Networks Found: " + formatInt(static_cast<long long>(found)) +
           ", Displayed: " + formatInt(static_cast<long long>(displayed)) + ", Selected: " + (hasSelection ? "1" : "0");
}

StatusRightState statusRightState(bool isDemoMode, bool hideDemoBadges, int authorizationStatus) {
    if (showsDemoBadge(isDemoMode, hideDemoBadges)) return StatusRightState::demoNote;
    if (isDemoMode || authorizationStatus == kLocationAuthorizedAlways) return StatusRightState::liveIndicator;
    return StatusRightState::locationPrompt;
}

std::string liveIndicatorText(std::string_view interfaceName) {
    return std::string(kWiFiFrameworkName) + " Active (" + std::string(interfaceName) + ")";
}

}  // namespace orvanescope
