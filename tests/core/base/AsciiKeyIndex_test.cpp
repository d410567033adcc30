/*
 * Checks an index that finds a key's position in a caller's list, ignoring ASCII letter case. It
 * is built with a fixed capacity and a function that yields the key at a position. Insert is given
 * only a position, so the key must already be in the list, and the list must outlive the index.
 */
#include "core/base/AsciiKeyIndex.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanescope {
namespace {

// Points at the vector rather than its elements, so the vector may grow and reallocate after the
// index is built.
struct KeysOf {
    const std::vector<std::string>* keys;
    std::string_view operator()(std::size_t at) const { return (*keys)[at]; }
};

TEST(AsciiKeyIndexTest, FindsPositionsWhateverTheLetterCase) {
    const std::vector<std::string> keys{"aa:bb:cc:00:00:01", "AA:BB:CC:00:00:02", "", "UNKNOWN-06-02"};
    AsciiKeyIndex index(keys.size(), KeysOf{&keys});
    for (std::size_t i = 0; i < keys.size(); ++i) index.insert(i);

    // The empty string is an ordinary key. The misses differ from a stored key by one digit, a
    // missing last character or a trailing space.
    const struct {
        std::string_view key;
        std::size_t position;
    } cases[] = {
        {"aa:bb:cc:00:00:01", 0}, {"AA:BB:CC:00:00:01", 0}, {"aa:bb:cc:00:00:02", 1},
        {"", 2},                  {"unknown-06-02", 3},     {"aa:bb:cc:00:00:03", index.none},
        {"aa:bb:cc:00:00:0", index.none},                   {"UNKNOWN-06-02 ", index.none},
    };
    for (const auto& c : cases) EXPECT_EQ(index.find(c.key), c.position) << c.key;
}

TEST(AsciiKeyIndexTest, ALaterPositionWithTheSameKeyTakesTheSlotOver) {
    const std::vector<std::string> keys{"aa:bb:cc:dd:ee:ff", "x", "AA:BB:CC:DD:EE:FF"};
    // Room for two keys is enough for three inserts, because the third repeats the first in
    // another case.
    AsciiKeyIndex index(2, KeysOf{&keys});
    const std::size_t first = index.insert(0);
    index.insert(1);
    EXPECT_EQ(index.insert(2), first);  // no new key, so no room used
    EXPECT_EQ(index.slotOf("Aa:bB:cc:dd:ee:ff"), first);
    EXPECT_EQ(index.position(first), 2u);
    EXPECT_EQ(index.slotOf("y"), index.none);
    EXPECT_LT(first, index.slotCount());
}

TEST(AsciiKeyIndexTest, ThousandsOfBSSIDsStayApartAndOneKeyTooManyThrows) {
    std::vector<std::string> keys;
    for (int i = 0; i < 5000; ++i) {
        char text[18];
        // The last two bytes spell out i, so no two keys are equal: 4660 is 0x1234 and gives
        // 05:06:00:00:12:34. Those 17 characters and the terminator fill the buffer.
        std::snprintf(text, sizeof text, "%02x:%02x:00:00:%02x:%02x", i % 7, i % 13, (i >> 8) & 0xFF, i & 0xFF);
        keys.emplace_back(text);
    }
    AsciiKeyIndex index(keys.size(), KeysOf{&keys});
    for (std::size_t i = 0; i < keys.size(); ++i) index.insert(i);
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(index.find(asciiUppercased(keys[i])), i);

    keys.emplace_back("ff:ff:ff:ff:ff:ff");
    EXPECT_THROW(index.insert(keys.size() - 1), std::length_error);
    // The refused insert leaves nothing behind to be found.
    EXPECT_EQ(index.find("ff:ff:ff:ff:ff:ff"), index.none);

    // With no capacity a lookup still works and finds nothing, while the first insert throws.
    AsciiKeyIndex empty(0, KeysOf{&keys});
    EXPECT_EQ(empty.find(""), empty.none);
    EXPECT_THROW(empty.insert(0), std::length_error);
}

}  // namespace
}  // namespace orvanescope
