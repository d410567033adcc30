/*
 * Covers the text helpers at byte level: ASCII case and trimming, strict UTF-8 checking, counting
 * and repair, and the text form of UUIDs. The UTF-8 tests tie the functions together: a count
 * exists exactly when the text is valid, and repaired text must pass the validator.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/base/Ascii.hpp"
#include "core/base/Utf8.hpp"
#include "core/base/Uuid.hpp"

namespace orvanescope {
namespace {

TEST(AsciiTest, CaseAndTrimTouchOnlyAscii) {
    EXPECT_EQ(asciiLowercased("AA:BB:Cc-\xC3\x89"), "aa:bb:cc-\xC3\x89");
    EXPECT_EQ(asciiUppercased("aa:bb:\xC3\xA9"), "AA:BB:\xC3\xA9");
    EXPECT_TRUE(asciiEqualsIgnoringCase("Ab:CD", "aB:cd"));
    EXPECT_FALSE(asciiEqualsIgnoringCase("ab", "abc"));
    EXPECT_EQ(trimBlanks(" \t x y \t"), "x y");
    // Blanks are spaces and tabs only, so line breaks at the ends stay; trimWhitespace takes those
    // off as well.
    EXPECT_EQ(trimBlanks("\r\nx\r\n"), "\r\nx\r\n");
    EXPECT_EQ(trimWhitespace("\r\n x \r\n"), "x");
    EXPECT_EQ(trimBlanks("   "), "");
}

TEST(Utf8Test, StrictValidationAndCounting) {
    struct Case {
        std::string text;
        std::optional<std::size_t> count;
    };
    // No count means ill-formed, which differs from the count 0 of an empty text. The text with a
    // NUL passes its length, since a plain literal would end at the NUL.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"Caf\xC3\xA9", 4},
        {"\xF0\x9F\x93\xB6", 1},                  // U+1F4F6
        {std::string("a\0b", 3), 3},              // NUL is a code point
        {"\xC0\xAF", std::nullopt},               // overlong
        {"\xE0\x80\xAF", std::nullopt},           // overlong
        {"\xED\xA0\x80", std::nullopt},           // surrogate
        {"\xF4\x90\x80\x80", std::nullopt},       // above U+10FFFF
        {"\xC3", std::nullopt},                   // cut short
        {"\x80", std::nullopt},                   // stray continuation
        {"\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8CodePointCount(c.text), c.count) << c.text;
        EXPECT_EQ(isValidUtf8(c.text), c.count.has_value()) << c.text;
    }
}

TEST(Utf8Test, IllFormedSequencesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    // Each longest beginning of a possible sequence becomes one U+FFFD. F0 9F 93 could still have
    // been completed, so it gives one; A0 can't follow ED, so ED A0 80 gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"M\xFCller Caf\xE9", "M" + fffd + "ller Caf" + fffd},  // Latin-1
        {"\xC0\xAF", fffd + fffd},                             // overlong: no valid beginning
        {"\xED\xA0\x80", fffd + fffd + fffd},                 // surrogate
        {"\xF0\x9F\x93", fffd},                               // a cut-off sequence is one
        {"\xF0\x9F\x93x\xC3", fffd + "x" + fffd},
        {"\xE2\x82\xAC\x80\xFF", "\xE2\x82\xAC" + fffd + fffd},
    };
    for (const auto& [text, expected] : cases) {
        const std::string repaired = toValidUtf8(text);
        EXPECT_EQ(repaired, expected) << text;
        EXPECT_TRUE(isValidUtf8(repaired)) << text;
    }
}

TEST(UuidTest, RandomIdentifiersAreVersion4AndRoundTrip) {
    std::set<Uuid> seen;
    for (int i = 0; i < 100; ++i) {
        const Uuid uuid = Uuid::random();
        // The high half of byte 6 holds the version and the top two bits of byte 8 the variant,
        // binary 10. In the text, that version digit stands at index 14, after 8 digits, a hyphen,
        // 4 digits and another hyphen.
        EXPECT_EQ(uuid.bytes[6] >> 4, 4);
        EXPECT_EQ(uuid.bytes[8] & 0xC0, 0x80);
        const std::string text = uuid.text();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[8], '-');
        EXPECT_EQ(text[14], '4');
        EXPECT_EQ(Uuid::fromText(text), uuid);
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(Uuid::fromText("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")->text(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // This text also has 36 characters, so a length check alone would accept it: the hyphen due at
    // index 8 is missing.
    EXPECT_FALSE(Uuid::fromText("e621e1f8c36c-495a-93fc-0c247a3e6e5f0"));
    EXPECT_FALSE(Uuid::fromText("g621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
}

}  // namespace
}  // namespace orvanescope
