/*
 * Checks the counted rows for network names, modes and channels. Access points are built from
 * plain texts, counted, and compared as whole lists, so both the counts and the row order are
 * asserted. Names and modes go by count first and by a LocalizedStandardOrder within equal counts,
 * while channels go by number alone. The same counting functions also accept a SortKeyCache in
 * place of the order, and the last test holds the two forms to equal results.
 */
#include "core/state/SidebarCounts.hpp"

#include <gtest/gtest.h>

#include "core/state/AccessPointBuilder.hpp"

namespace orvanescope {
namespace {

using testing::APBuilder;

// Gives each entry its own BSSID from its index ("b0", "b1"), so equal names are still separate
// access points and must add up in the count.
std::vector<WiFiAccessPoint> named(const std::vector<std::string>& names) {
    std::vector<WiFiAccessPoint> list;
    for (std::size_t i = 0; i < names.size(); ++i) list.push_back(APBuilder("b" + std::to_string(i)).ssid(names[i]));
    return list;
}

std::vector<std::string> namesOf(const std::vector<NamedCount>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
}

// Office leads with three. The other rows have one each, so the order decides: case is ignored and
// digit runs compare as numbers, which puts "Cafe 9" before "cafe 10". The empty SSID is counted
// under "Hidden Network" and sorted by that text.
TEST(SidebarCountsTest, NamesMostFirstThenLocalizedStandardOrder) {
    const LocalizedStandardOrder order("en_US");
    const auto rows = sidebarNetworkNamesWithCounts(
        named({"cafe 10", "Office", "Cafe 9", "Office", "", "Office"}), order);
    EXPECT_EQ(rows, (std::vector<NamedCount>{{"Office", 3}, {"Cafe 9", 1}, {"cafe 10", 1}, {"Hidden Network", 1}}));
}

// No name occurs twice within a case, so each count is 1 and the collation alone decides the
// order. Names that differ only in case, such as "Alpha" and "alpha", stay separate rows.
TEST(SidebarCountsTest, LocalizedOrderCases) {
    struct Case {
        const char* label;
        const char* locale;
        std::vector<std::string> names;  // one access point each
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"case ignored", "en_US", {"beta", "Alpha", "alpha2"}, {"Alpha", "alpha2", "beta"}},
        {"digit runs by value", "en_US", {"AP 100", "AP 20", "AP 3"}, {"AP 3", "AP 20", "AP 100"}},
        {"accents after the plain letter", "en_US", {"éclair", "eclairs", "eclair"}, {"eclair", "éclair", "eclairs"}},
        // Swedish sorts "ö" after "z"; English sorts it with "o".
        {"locale rules: sv", "sv_SE", {"öl", "zebra"}, {"zebra", "öl"}},
        {"locale rules: en", "en_US", {"öl", "zebra"}, {"öl", "zebra"}},
        // The POSIX tailoring orders by character code; the root rules apply instead.
        {"POSIX locale", "en_US_POSIX", {"beta", "Alpha", "alpha"}, {"Alpha", "alpha", "beta"}},
    };
    for (const auto& c : cases) {
        const LocalizedStandardOrder order(c.locale);
        EXPECT_EQ(namesOf(sidebarNetworkNamesWithCounts(named(c.names), order)), c.expected) << c.label;
    }
}

// Unlike an empty network name, an empty mode keeps its empty text as the row name, and sorts
// ahead of "802.11ax" at the same count.
TEST(SidebarCountsTest, ModesIncludeTheEmptyText) {
    std::vector<WiFiAccessPoint> list{APBuilder("a").mode("802.11n"), APBuilder("b").mode(""),
                                      APBuilder("c").mode("802.11ax"), APBuilder("d").mode("802.11n")};
    const auto rows = sidebarModesWithCounts(list, LocalizedStandardOrder("en_US"));
    EXPECT_EQ(rows, (std::vector<NamedCount>{{"802.11n", 2}, {"", 1}, {"802.11ax", 1}}));
}

// The band is not part of the key: channel 1 on 2.4 GHz and channel 1 on 6 GHz share one row with
// count 2.
TEST(SidebarCountsTest, ChannelsAscendingAcrossBands) {
    const std::vector<WiFiAccessPoint> list{
        APBuilder("a").channel(149, WiFiBand::five), APBuilder("b").channel(1, WiFiBand::twoPointFour),
        APBuilder("c").channel(1, WiFiBand::six), APBuilder("d").channel(36, WiFiBand::five)};
    EXPECT_EQ(sidebarChannelsWithCounts(list), (std::vector<ChannelCount>{{1, 2}, {36, 1}, {149, 1}}));
    EXPECT_TRUE(sidebarChannelsWithCounts(std::vector<WiFiAccessPoint>{}).empty());
}

// The window keeps the collation keys from one count to the next: whatever comes and goes between two
// counts, each list is the one a fresh count gives.
TEST(SidebarCountsTest, KeptKeysGiveTheListsOfAFreshCount) {
    const LocalizedStandardOrder order("en_US");
    // Both caches must live outside the loop, because the test is about keys that survive from one
    // pass to the next.
    SortKeyCache names(order);
    SortKeyCache modes(order);
    const std::vector<std::vector<std::string>> passes{
        {"Office", "cafe 10", "Cafe 9", "Office", ""},
        {"Office", "cafe 10", "Cafe 9", "Office", ""},         // unchanged
        {"Cafe 9", "Zebra", "Office", "éclair", "Cafe 9"},    // names come and go, counts move
        {},                                                   // nothing in range
        {"Alpha", "alpha", "Office", "Office", "Office"},
    };
    for (std::size_t p = 0; p < passes.size(); ++p) {
        std::vector<WiFiAccessPoint> list = named(passes[p]);
        // Even positions reuse the network name as the mode, so the set of modes changes between
        // passes too, and odd positions share "802.11ax" to give counts above one.
        for (std::size_t i = 0; i < list.size(); ++i) list[i].mode = i % 2 ? "802.11ax" : passes[p][i];
        EXPECT_EQ(sidebarNetworkNamesWithCounts(list, names), sidebarNetworkNamesWithCounts(list, order)) << p;
        EXPECT_EQ(sidebarModesWithCounts(list, modes), sidebarModesWithCounts(list, order)) << p;
    }
}

}  // namespace
}  // namespace orvanescope
