/*
 * Checks how groupNetworks turns a flat list of access points into groups by display name. Members
 * are ordered by signal, groups by their best member and then by name. The second argument is the
 * set of collapsed group keys, which affects isExpanded and not which groups exist. Results are
 * compared through keys() and bssids(), which keep the order.
 */
#include "core/state/NetworkGrouping.hpp"

#include <gtest/gtest.h>

#include "core/state/AccessPointBuilder.hpp"

namespace orvanescope {
namespace {

using testing::APBuilder;
using testing::bssids;

std::vector<std::string> keys(const std::vector<NetworkGroup>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(g.groupKey);
    return out;
}

TEST(NetworkGroupingTest, MembersByDisplayNameStrongestFirstStable) {
    // h2 has the SSID "x" but is flagged hidden, so it joins h1 under "Hidden Network". a1 and a3
    // share a signal of -70 to show that ties keep list order.
    const std::vector<WiFiAccessPoint> list{
        APBuilder("a1").ssid("Home").signal(-70), APBuilder("h1").ssid("").signal(-80),
        APBuilder("a2").ssid("Home").signal(-50), APBuilder("h2").ssid("x").hidden().signal(-75),
        APBuilder("a3").ssid("Home").signal(-70),
    };
    const auto groups = groupNetworks(list, {});
    // "Home" comes first because its best signal is -50, against -75 for the hidden group. The
    // assertion also guards the indexing below.
    ASSERT_EQ(keys(groups), (std::vector<std::string>{"Home", "Hidden Network"}));
    EXPECT_EQ(groups[0].name, "Home");
    EXPECT_EQ(bssids(groups[0].accessPoints), (std::vector<std::string>{"a2", "a1", "a3"}));
    EXPECT_EQ(bssids(groups[1].accessPoints), (std::vector<std::string>{"h2", "h1"}));
    EXPECT_TRUE(groups[0].isExpanded);
}

TEST(NetworkGroupingTest, GroupOrder) {
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, int>> networks;  // name, signal
        std::vector<std::string> expected;
    };
    // Names decide only between equal best signals, and they compare as text: "10" precedes "9"
    // because "1" precedes "9". In the last row a plain byte comparison would put the decomposed
    // name first, since "e" is below 0xC3; once normalised, both begin alike and "a" precedes "z".
    const std::vector<Case> cases{
        {"best signal first", {{"weak", -80}, {"strong", -40}, {"mid", -60}}, {"strong", "mid", "weak"}},
        {"ties: upper case before lower", {{"beta", -60}, {"Alpha", -60}}, {"Alpha", "beta"}},
        {"ties: plain code points, no locale", {{"alpha", -60}, {"Zeta", -60}}, {"Zeta", "alpha"}},
        {"ties: digits before letters", {{"a", -60}, {"9", -60}, {"10", -60}}, {"10", "9", "a"}},
        {"best member decides", {{"A", -70}, {"B", -90}, {"B", -50}}, {"B", "A"}},
        // Composed and decomposed "é" compare as the same text; the next letter decides.
        {"canonical normalisation", {{"e\xCC\x81z", -60}, {"\xC3\xA9" "a", -60}}, {"\xC3\xA9" "a", "e\xCC\x81z"}},
    };
    for (const auto& c : cases) {
        std::vector<WiFiAccessPoint> list;
        // The counter gives each record its own BSSID, also where two share a name.
        int n = 0;
        for (const auto& [name, signal] : c.networks) {
            list.push_back(APBuilder("b" + std::to_string(n++)).ssid(name).signal(signal));
        }
        EXPECT_EQ(keys(groupNetworks(list, {})), c.expected) << c.label;
    }
}

TEST(NetworkGroupingTest, CollapsedKeysSurviveTheGroupsAbsence) {
    const std::vector<WiFiAccessPoint> list{APBuilder("a").ssid("Home"), APBuilder("b").ssid("Lab")};
    // "Gone" matches no record: it must neither create a group nor disturb the others.
    const std::set<std::string> collapsed{"Lab", "Gone"};
    const auto groups = groupNetworks(list, collapsed);
    ASSERT_EQ(groups.size(), 2u);
    for (const auto& g : groups) EXPECT_EQ(g.isExpanded, g.groupKey != "Lab") << g.groupKey;
    EXPECT_TRUE(groupNetworks(std::vector<WiFiAccessPoint>{}, collapsed).empty());
}

}  // namespace
}  // namespace orvanescope
