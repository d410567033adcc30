/*
 * Runs filterAccessPoints over one fixed list and compares the BSSIDs that remain, in list order,
 * with the expected ones. Each table row starts from a default filter, which lets all five records
 * through, and with() sets the criteria under test. Expected lists are picked by index from the
 * BSSIDs of environment(), so the order of the records there and of the names in the table must
 * stay in step. Two further tests cover Unicode lower-casing and bytes that are not valid UTF-8.
 */
#include "core/state/AccessPointFilter.hpp"

#include <gtest/gtest.h>

#include "core/state/AccessPointBuilder.hpp"

namespace orvanescope {
namespace {

using testing::APBuilder;
using testing::bssids;
using Ids = std::vector<std::string>;

// One list that every filter case runs over.
std::vector<WiFiAccessPoint> environment() {
    // The values sit on the edges the table probes: signals of -67 and -68 on both sides of the
    // minimum, channels 36 and 136 sharing digits, and one BSSID in capitals so that a lower-case
    // query has something to fold. Changing a value here can change the result of several rows.
    return {
        APBuilder("aa:00:00:00:00:01").ssid("CoffeeBar").vendor("Cisco Systems").channel(1, WiFiBand::twoPointFour)
            .security(WiFiSecurity::open).mode("802.11b/g/n").signal(-67),
        APBuilder("AA:00:00:00:00:02").ssid("Office 5G").vendor("Ubiquiti Inc").channel(36, WiFiBand::five)
            .security(WiFiSecurity::wpa2Personal).signal(-68),
        APBuilder("aa:00:00:00:00:03").ssid("").vendor("Aruba Networks").channel(136, WiFiBand::five)
            .security(WiFiSecurity::unknown).signal(-40),
        APBuilder("aa:00:00:00:00:04").ssid("ÇAFÉ").vendor("Netgear").channel(5, WiFiBand::six)
            .security(WiFiSecurity::wep).mode("").signal(-90),
        APBuilder("aa:00:00:00:00:05").ssid("<Hidden Network>").vendor("Unknown").channel(11, WiFiBand::twoPointFour)
            .security(WiFiSecurity::owe).hidden().signal(-67),
    };
}

struct FilterCase {
    const char* label;
    AccessPointFilter filter;
    Ids expected;
};

// Applies the edit to a fresh filter and returns it by value, so no setting leaks from one row to
// the next.
AccessPointFilter with(auto edit) {
    AccessPointFilter f;
    edit(f);
    return f;
}

TEST(AccessPointFilterTest, Table) {
    // Same order as the records of environment(); all[n] below is the BSSID of record n.
    const Ids all{"aa:00:00:00:00:01", "AA:00:00:00:00:02", "aa:00:00:00:00:03", "aa:00:00:00:00:04",
                  "aa:00:00:00:00:05"};
    // An unset band set lets all bands through, while one that is set but empty lets none through.
    // The query of a single blank finds a record through its vendor or its SSID: "Cisco Systems",
    // "Office 5G", "Aruba Networks" and "<Hidden Network>" contain one, "ÇAFÉ" and "Netgear" do
    // not. The sidebar name, unlike the search text, is compared with the display name, so it also
    // finds record 2.
    const std::vector<FilterCase> cases{
        {"nothing set", {}, all},
        {"band 2.4", with([](auto& f) { f.band = WiFiBand::twoPointFour; }), {all[0], all[4]}},
        {"band 6", with([](auto& f) { f.band = WiFiBand::six; }), {all[3]}},
        {"bands 5 and 6", with([](auto& f) { f.bands = std::set{WiFiBand::five, WiFiBand::six}; }),
         {all[1], all[2], all[3]}},
        // The band set stands in for the single band, whatever that holds.
        {"bands over band", with([](auto& f) {
             f.band = WiFiBand::twoPointFour;
             f.bands = std::set{WiFiBand::six};
         }),
         {all[3]}},
        {"empty band set", with([](auto& f) { f.bands = std::set<WiFiBand>{}; }), {}},
        // -67 itself passes, -68 does not.
        {"minimum signal", with([](auto& f) { f.minimumSignal = -67; }), {all[0], all[2], all[4]}},
        {"minimum signal with bands",
         with([](auto& f) {
             // Both criteria must hold: of the three records on 5 and 6 GHz, -68 and -90 fall
             // short and -40 stays.
             f.minimumSignal = -67;
             f.bands = std::set{WiFiBand::five, WiFiBand::six};
         }),
         {all[2]}},
        {"Open", with([](auto& f) { f.security = "Open"; }), {all[0]}},
        // Not reported is neither open nor secure; WEP and OWE count as secure.
        {"Secure", with([](auto& f) { f.security = "Secure"; }), {all[1], all[3], all[4]}},
        {"security other text", with([](auto& f) { f.security = "open"; }), all},
        {"security stored oddity", with([](auto& f) { f.security = "WPA3"; }), all},
        // Channel 36 and 136 contain "36"; nothing else has those digits.
        {"channel digits", with([](auto& f) { f.searchText = "36"; }), {all[1], all[2]}},
        {"capitals find lower case", with([](auto& f) { f.searchText = "COFFEE"; }), {all[0]}},
        {"BSSID case-insensitive", with([](auto& f) { f.searchText = "aa:00:00:00:00:02"; }), {all[1]}},
        {"vendor", with([](auto& f) { f.searchText = "aruba"; }), {all[2]}},
        {"blank matches blanks", with([](auto& f) { f.searchText = " "; }), {all[0], all[1], all[2], all[4]}},
        // The display name is not searched; the placeholder SSID is a plain SSID.
        {"display name not searched", with([](auto& f) { f.searchText = "hidden network"; }), {all[4]}},
        {"no match", with([](auto& f) { f.searchText = "zzz"; }), {}},
        {"Unicode case", with([](auto& f) { f.searchText = "çafé"; }), {all[3]}},
        {"Unicode query in capitals", with([](auto& f) { f.searchText = "ÇAF"; }), {all[3]}},
        {"not trimmed", with([](auto& f) { f.searchText = "office "; }), {all[1]}},
        {"sidebar name", with([](auto& f) { f.sidebarNetworkName = "Hidden Network"; }), {all[2], all[4]}},
        {"sidebar name empty", with([](auto& f) { f.sidebarNetworkName = ""; }), all},
        {"sidebar name exact", with([](auto& f) { f.sidebarNetworkName = "coffeebar"; }), {}},
        {"sidebar mode", with([](auto& f) { f.sidebarMode = "802.11b/g/n"; }), {all[0]}},
        {"sidebar mode empty", with([](auto& f) { f.sidebarMode = ""; }), all},
        {"sidebar channel", with([](auto& f) { f.sidebarChannel = 5; }), {all[3]}},
        {"combined",
         with([](auto& f) {
             // The band leaves records 1 and 2. Both have a 3 in their channel, 36 and 136, so it
             // is the security criterion that drops record 2, whose security is not reported.
             f.band = WiFiBand::five;
             f.security = "Secure";
             f.searchText = "3";
         }),
         {all[1]}},
    };
    const auto list = environment();
    for (const auto& c : cases) {
        EXPECT_EQ(bssids(filterAccessPoints(list, c.filter)), c.expected) << c.label;
    }
}

TEST(AccessPointFilterTest, FullUnicodeLowerCase) {
    // "İ" lower-cases to "i" + combining dot, not to a plain "i".
    const std::vector<WiFiAccessPoint> list{APBuilder("x").ssid("İSTANBUL")};
    AccessPointFilter f;
    // The query is written as a plain "i" followed by the combining dot, the form that the SSID
    // takes once lower-cased.
    f.searchText = "i̇stanbul";
    EXPECT_EQ(filterAccessPoints(list, f).size(), 1u);
    // Capital sigma and alpha become "σα", which is found at the start of "σας"; the final sigma
    // after it plays no part.
    f.searchText = "ΣΑ";
    EXPECT_TRUE(filterAccessPoints(std::vector<WiFiAccessPoint>{APBuilder("y").ssid("σας")}, f).size() == 1u);
}

TEST(AccessPointFilterTest, IllFormedTextNeverFails) {
    // The literal is split because a hex escape takes in all hex digits that follow, so "\xFEabc"
    // would be read as one escape. The length 5 counts the two bad bytes and the three letters.
    const std::vector<WiFiAccessPoint> list{APBuilder("x").ssid(std::string("\xFF\xFE" "abc", 5))};
    AccessPointFilter f;
    // The bad bytes must not keep the readable rest from being found, in either case.
    f.searchText = "ABC";
    EXPECT_EQ(filterAccessPoints(list, f).size(), 1u);
    f.searchText = std::string("\xC3", 1);  // a cut-off sequence as the query
    EXPECT_NO_THROW(filterAccessPoints(list, f));
}

}  // namespace
}  // namespace orvanescope
