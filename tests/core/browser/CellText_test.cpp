/*
 * Checks that control characters and the Unicode line and paragraph separators turn into spaces,
 * one for each character and not for each byte. So CR LF gives two spaces, while the three-byte
 * U+2028 gives one. Other text, markup included, passes unchanged.
 */
#include "core/browser/CellText.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(CellTextTest, OneLineTextBlanksControlCharacters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Home", "Home"},
        {"a\nb", "a b"},
        {"a\r\nb", "a  b"},
        {"\ttab", " tab"},
        {std::string("nul\0x", 5), "nul x"},
        {"del\x7F", "del "},
        {"c1\xC2\x85next", "c1 next"},        // U+0085 next line
        {"ls\xE2\x80\xA8ps\xE2\x80\xA9", "ls ps "},
        {"caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x93\xB6", "caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x93\xB6"},  // kept
        {"\xC2", "\xC2"},                       // a cut sequence stays for the view to replace
        {"<b>bold</b>", "<b>bold</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(oneLineText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace orvanescope
