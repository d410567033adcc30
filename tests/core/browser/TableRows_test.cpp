/*
 * Checks how tableRows flattens network groups into table rows. In the by-name mode a group row
 * comes first, followed by its child rows if it is expanded and has more than one member; the
 * other modes tested give one standalone row per access point. groupOf fills groups with
 * default-constructed members, so the member count and the expanded flag are what shape the
 * result.
 */
#include "core/browser/TableRows.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

NetworkGroup groupOf(std::string name, std::size_t members, bool expanded) {
    NetworkGroup group{name, name, std::vector<WiFiAccessPoint>(members), expanded};
    return group;
}

TEST(TableRowsTest, GroupedRows) {
    using K = TableRowKind;
    // The 8 passed below is the sum of the member counts, 3+1+2+2+0. An empty group such as E
    // still keeps its group row.
    const std::vector<NetworkGroup> groups{groupOf("A", 3, true), groupOf("B", 1, true), groupOf("C", 2, false),
                                           groupOf("D", 2, true), groupOf("E", 0, true)};
    EXPECT_EQ(tableRows(NetworkOrganizationMode::byName, groups, 8),
              (std::vector<TableRow>{{K::group, 0, 0}, {K::child, 0, 0}, {K::child, 0, 1}, {K::child, 0, 2},
                                     {K::group, 1, 0},  // one member: never a child row
                                     {K::group, 2, 0},  // collapsed
                                     {K::group, 3, 0}, {K::child, 3, 0}, {K::child, 3, 1},
                                     {K::group, 4, 0}}));
}

TEST(TableRowsTest, EveryOtherOrganisationIsTheFlatList) {
    const std::vector<NetworkGroup> groups{groupOf("A", 3, true)};
    for (auto mode : {NetworkOrganizationMode::flat, NetworkOrganizationMode::byVendor,
                      NetworkOrganizationMode::byAccessPoint}) {
        EXPECT_EQ(tableRows(mode, groups, 3),
                  (std::vector<TableRow>{{TableRowKind::standalone, 0, 0},
                                         {TableRowKind::standalone, 0, 1},
                                         {TableRowKind::standalone, 0, 2}}));
        EXPECT_FALSE(isGrouped(mode));
    }
    // The group still has three members here, so the empty result shows that the count argument
    // sets the number of flat rows.
    EXPECT_TRUE(tableRows(NetworkOrganizationMode::flat, groups, 0).empty());
    EXPECT_TRUE(tableRows(NetworkOrganizationMode::byName, {}, 0).empty());
}

}  // namespace
}  // namespace orvanescope
