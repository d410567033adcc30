/*
 * Pins the text of each menu command name and its position in commandNames. The table pairs each
 * constant with its text written out, and one loop checks the constant and the list entry at the
 * same index, so a rename or a reordering shows up here.
 */
#include "core/base/NotificationNames.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvanescope {
namespace {

TEST(CommandNamesTest, TheTenCommandsAndTheirTexts) {
    const std::vector<std::pair<std::string_view, std::string_view>> names{
        {NotificationName::orvanescopeOrganizeByName, "OrvanescopeOrganizeByName"},
        {NotificationName::orvanescopeOrganizeFlat, "OrvanescopeOrganizeFlat"},
        {NotificationName::orvanescopeOrganizeByVendor, "OrvanescopeOrganizeByVendor"},
        {NotificationName::orvanescopeSelectView, "OrvanescopeSelectView"},
        {NotificationName::orvanescopeToggleColoringRules, "OrvanescopeToggleColoringRules"},
        {NotificationName::orvanescopeToggleDemoMode, "OrvanescopeToggleDemoMode"},
        {NotificationName::orvanescopeShowAbout, "OrvanescopeShowAbout"},
        {NotificationName::orvanescopeShowSettings, "OrvanescopeShowSettings"},
        {NotificationName::orvanescopeExportSnapshot, "OrvanescopeExportSnapshot"},
        {NotificationName::orvanescopeCompareSnapshots, "OrvanescopeCompareSnapshots"},
    };
    // Stops the test on a different length, because the loop indexes commandNames by positions of
    // the table.
    ASSERT_EQ(NotificationName::commandNames.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].first, names[i].second);
        EXPECT_EQ(NotificationName::commandNames[i], names[i].second);
    }
    // The location notification is not a command, and no command may carry the text
    // "OrvanescopeSetDemoMode"; neither may appear in the list.
    const auto& all = NotificationName::commandNames;
    EXPECT_EQ(std::count(all.begin(), all.end(), NotificationName::orvanescopeLocationDidChange), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string_view("OrvanescopeSetDemoMode")), 0);
}

}  // namespace
}  // namespace orvanescope
