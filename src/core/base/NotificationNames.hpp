#pragma once
// Every notification name of the application, posted on NotificationCenter::defaultCenter().

#include <array>
#include <string_view>

namespace orvanescope {

struct NotificationName {
    // Menu commands handled by every window's view model.
    static constexpr std::string_view orvanescopeOrganizeByName = "OrvanescopeOrganizeByName";
    static constexpr std::string_view orvanescopeOrganizeFlat = "OrvanescopeOrganizeFlat";
    static constexpr std::string_view orvanescopeOrganizeByVendor = "OrvanescopeOrganizeByVendor";
    static constexpr std::string_view orvanescopeSelectView = "OrvanescopeSelectView";  // object: BottomDetailViewMode
    static constexpr std::string_view orvanescopeToggleColoringRules = "OrvanescopeToggleColoringRules";
    static constexpr std::string_view orvanescopeToggleDemoMode = "OrvanescopeToggleDemoMode";

    // Menu commands handled by every main window.
    static constexpr std::string_view orvanescopeShowAbout = "OrvanescopeShowAbout";
    static constexpr std::string_view orvanescopeShowSettings = "OrvanescopeShowSettings";
    static constexpr std::string_view orvanescopeExportSnapshot = "OrvanescopeExportSnapshot";
    static constexpr std::string_view orvanescopeCompareSnapshots = "OrvanescopeCompareSnapshots";

    // Posted by the location service after every authorization callback; the scanner scans again.
    static constexpr std::string_view orvanescopeLocationDidChange = "OrvanescopeLocationDidChange";

    static constexpr std::array<std::string_view, 10> commandNames{
        orvanescopeOrganizeByName,  orvanescopeOrganizeFlat,        orvanescopeOrganizeByVendor,
        orvanescopeSelectView,      orvanescopeToggleColoringRules, orvanescopeToggleDemoMode,
        orvanescopeShowAbout,       orvanescopeShowSettings,        orvanescopeExportSnapshot,
        orvanescopeCompareSnapshots};
};

}  // namespace orvanescope
