/*
 * Checks the texts, the filter and the row striping of the information element list, and the
 * sentence shown when there are no elements. The filter cases run against one shared table,
 * kElements, and compare ids in list order, so a new entry there can change the expected ids of
 * several queries.
 */
#include "core/inspect/InformationElementList.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orvanescope {
namespace {

const std::vector<InformationElement> kElements = {
    {0, 8, "SSID", "Lab Network"},
    {1, 8, "Supported Rates", "6, 9, 12, 18 Mbps"},
    {3, 1, "DS Parameter Set", "Channel 6"},
    {48, 20, "RSN Information", "WPA2; PMF: Capable"},
    {2, 0, "Element", "none"},
    {9, 1, "Blankless", "x"},
    {20, 3, "Operating", "x"},
    {221, 7, "Vendor Specific", "Microsoft WPS"},
    {221, 0, "Vendor Specific", "Wi-Fi Alliance"},
    {45, 26, "HT Capabilities", "rsn-like text: rsN"},
    {7, 6, "Country", "Café"},
};

// Keeps order and duplicates, so a comparison also proves that filtering neither sorts nor merges
// the two elements with id 221.
std::vector<int> idsOf(const std::vector<InformationElement>& elements) {
    std::vector<int> ids;
    for (const auto& element : elements) ids.push_back(element.id);
    return ids;
}

TEST(InformationElementListTest, FilterByTitleDetailsAndDecimalID) {
    // Query "2" finds 1 through "12", 48 through "WPA2", and 2, 20 and 221 through their ids.
    // Element 45 is left out although its length is 26, so lengths are not searched. The blank
    // query skips element 2, whose title and details hold no blank themselves, so the two texts
    // must not be matched as one string joined by a blank.
    const struct {
        const char* query;
        std::vector<int> ids;
    } cases[] = {
        {"", {0, 1, 3, 48, 2, 9, 20, 221, 221, 45, 7}},
        {"RSN", {48, 45}},
        {"rsn", {48, 45}},
        {"48", {48}},
        {"2", {1, 48, 2, 20, 221, 221}},
        {"221", {221, 221}},
        {" ", {0, 1, 3, 48, 221, 221, 45}},  // not trimmed: only texts with a blank
        {"wi-fi", {221}},
        {"CAFÉ", {7}},
        {"cafe\u0301", {7}},  // decomposed query, precomposed text
        {"nothing like it", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(idsOf(filteredElements(kElements, c.query)), c.ids) << c.query;
}

TEST(InformationElementListTest, RowTexts) {
    EXPECT_EQ(elementLengthText(0), "0 bytes");
    EXPECT_EQ(elementLengthText(255), "255 bytes");
    EXPECT_EQ(elementCountText(0), "Information Elements: 0");
    EXPECT_EQ(elementCountText(12), "Information Elements: 12");
}

TEST(InformationElementListTest, StripeFollowsTheIDsParity) {
    const struct {
        int id;
        bool striped;
    } cases[] = {{0, true}, {1, false}, {3, false}, {48, true}, {221, false}, {255, false}};
    for (const auto& c : cases) {
        const auto background = elementRowBackground(c.id);
        EXPECT_EQ(background.has_value(), c.striped) << c.id;
        // EXPECT_EQ lets the test go on after a mismatch, so this check keeps an empty optional
        // from being dereferenced.
        if (background) {
            EXPECT_EQ(*background, (Tint{NamedColor::white, 0.02}));
        }
    }
}

TEST(InformationElementListTest, OnlyAuthorizedAlwaysBlamesTheDriver) {
    using S = LocationAuthorizationStatus;
    // Shared by four of the five statuses, including authorizedWhenInUse, which does not count as
    // authorized here.
    const std::string_view permission =
        "The system requires Location Permission to read 802.11 beacon payload elements and SSIDs.";
    const struct {
        S status;
        bool authorized;
    } cases[] = {{S::notDetermined, false},
                 {S::restricted, false},
                 {S::denied, false},
                 {S::authorizedAlways, true},
                 {S::authorizedWhenInUse, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isElementAccessAuthorized(c.status), c.authorized) << static_cast<int>(c.status);
        EXPECT_EQ(noElementsSentence(c.status),
                  c.authorized ? "Raw 802.11 beacon payload was not provided by the nl80211 driver for this "
                                 "network frame."
                               : permission);
    }
}

}  // namespace
}  // namespace orvanescope
