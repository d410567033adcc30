/*
 * Chooses the words and colours of the status bar from plain values, without storing anything.
 * statusRightState decides which of three things the right side holds, and liveIndicator supplies
 * the dot, text and tooltip of the live one from the latest scan status. Interface names pass
 * through oneLineText first, so a line break in one cannot split the line.
 */
#include "core/browser/StatusBarModel.hpp"

#include <system_error>

#include "core/base/NumberText.hpp"
#include "core/browser/CellText.hpp"

namespace orvanescope {

std::string countsLineText(std::size_t found, std::size_t displayed, bool hasSelection) {
    return "Networks Found: " + formatInt(static_cast<long long>(found)) +
           ", Displayed: " + formatInt(static_cast<long long>(displayed)) + ", Selected: " + (hasSelection ? "1" : "0");
}

StatusRightState statusRightState(bool isDemoMode, bool hideDemoBadges, LocationAuthorizationStatus authorization) {
    if (showsDemoBadge(isDemoMode, hideDemoBadges)) return StatusRightState::demoNote;
    // Demo mode gets this far only with its badges hidden, and then the authorization no longer
    // matters. Testing the badge first is what keeps the demo note ahead of the live indicator.
    if (isDemoMode || authorization == LocationAuthorizationStatus::authorizedAlways) return StatusRightState::liveIndicator;
    return StatusRightState::locationPrompt;
}

std::string liveIndicatorText(std::string_view interfaceName) {
    return std::string(kWiFiFrameworkName) + " Active (" + oneLineText(interfaceName) + ")";
}

LiveIndicator liveIndicator(std::string_view interfaceName, LiveScanStatus status, int scanError) {
    const std::string name = oneLineText(interfaceName);
    switch (status) {
    // Passes the raw name, because liveIndicatorText cleans it itself; the other cases use the
    // cleaned `name`.
    case LiveScanStatus::active: return {{NamedColor::green}, liveIndicatorText(interfaceName), {}};
    case LiveScanStatus::scansNotPermitted:
        return {{NamedColor::yellow},
                "Scans not permitted (" + name + ")",
                "Orvanescope may not start a scan itself, and NetworkManager did not accept its request for "
                "one, so the list shows only what other programs' scans leave in the kernel's cache. To allow "
                "scans, run Orvanescope with the CAP_NET_ADMIN capability (sudo setcap cap_net_admin+ep on its "
                "program file), or through NetworkManager: let it manage this interface and grant its Wi-Fi "
                "scan permission to your session."};
    case LiveScanStatus::interfaceDown:
        return {{NamedColor::gray}, "Interface down (" + name + ")",
                "The kernel cannot scan on " + name + " while the interface is down, so the list shows only "
                "what is left in its cache. Bring the interface up (ip link set " + name + " up, or through "
                "NetworkManager) to scan again."};
    // `scanError` is read in this case alone and is taken as an errno value. On Linux, 16 (EBUSY)
    // gives "Scan failed: Device or resource busy (wlan0)", with the number repeated in the
    // tooltip.
    case LiveScanStatus::scanFailed: {
        const std::string reason = std::generic_category().message(scanError);
        return {{NamedColor::yellow}, "Scan failed: " + reason + " (" + name + ")",
                "The kernel refused to scan on " + name + ": " + reason + " (error " + formatInt(scanError) +
                    "). The list shows only what is left in its cache; each pass tries again."};
    }
    case LiveScanStatus::radioOff:
        return {{NamedColor::gray}, std::string(kRadioOffText),
                "Every Wi-Fi radio is switched off (rfkill). Switch Wi-Fi on to scan again."};
    // Leaves the switch for the final return, which also catches a value outside the enumeration.
    case LiveScanStatus::noInterface: break;
    }
    return {{NamedColor::gray}, std::string(kNoInterfaceText), {}};
}

}  // namespace orvanescope
