/*
 * Checks which access point counts as selected: an id that equals a BSSID wins, otherwise the
 * first current network, otherwise the first entry, and an empty list gives null.
 */
#include "core/state/Selection.hpp"

#include <gtest/gtest.h>

#include "core/state/AccessPointBuilder.hpp"

namespace orvanescope {
namespace {

using testing::APBuilder;

// Turns a null result into "none" so that the empty list fits the same text comparison. The
// returned pointer lasts only as long as the access point it came from.
const char* bssidOf(const WiFiAccessPoint* ap) { return ap ? ap->bssid.c_str() : "none"; }

TEST(SelectionTest, DefaultAndSelectedAccessPoint) {
    const std::vector<WiFiAccessPoint> plain{APBuilder("a"), APBuilder("b")};
    const std::vector<WiFiAccessPoint> withCurrent{APBuilder("a"), APBuilder("b").current(), APBuilder("c").current()};
    const std::vector<WiFiAccessPoint> empty;
    struct Case {
        const char* label;
        const std::vector<WiFiAccessPoint>* list;
        std::optional<std::string> id;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"no id: first", &plain, std::nullopt, "a"},
        {"no id: first current network", &withCurrent, std::nullopt, "b"},
        {"id found", &withCurrent, "c", "c"},
        {"id exact text only", &plain, "B", "a"},
        {"id gone: default", &withCurrent, "zz", "b"},
        {"empty list", &empty, "a", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bssidOf(selectedAccessPoint(*c.list, c.id)), c.expected) << c.label;
    }
    EXPECT_EQ(defaultAccessPoint(empty), nullptr);
    // Compares addresses, not values: the result must point into the caller's own list, at the
    // first of its two current entries.
    EXPECT_EQ(defaultAccessPoint(withCurrent), &withCurrent[1]);
}

}  // namespace
}  // namespace orvanescope
