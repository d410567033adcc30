/*
 * Supplies the fixed and formatted labels of the sidebar.
 */
#include "core/browser/SidebarModel.hpp"

#include "core/base/NumberText.hpp"

namespace orvanescope {

std::string channelRowTitle(int channel) { return "Channel " + formatInt(channel); }

std::string_view title(AutomaticFilter filter) {
    switch (filter) {
        case AutomaticFilter::allVisibleNetworks: return "All Visible Networks";
        // The -67 is typed into the label and does not follow kStrongSignalMinimum, so change both
        // together.
        case AutomaticFilter::strongSignals: return "Strong Signals (\xE2\x89\xA5 -67 dBm)";
        case AutomaticFilter::fiveAndSixGHzOnly: return "5 GHz & 6 GHz Only";
        case AutomaticFilter::clearAllFilters: return "Clear All Filters";
    }
    return "";
}

}  // namespace orvanescope
