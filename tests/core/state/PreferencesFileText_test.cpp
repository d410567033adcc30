/*
 * Checks three functions that deal with the preferences file as text. preferencesFileTextProblem
 * reports damage that would make the INI reader misread the file, preferencesFileTextWith puts new
 * values into existing text while leaving other lines alone, and preferencesFileValueText writes a
 * single value in the file's notation. The expected texts are exact, down to line breaks and
 * blanks.
 */
#include "core/state/PreferencesFileText.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(PreferencesFileText, FindsWhatTheIniReaderWouldSilentlyMisread) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        // Empty when the text can be read as meant.
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        // As the settings writer leaves them: quoted values, escaped quotes, escaped line breaks, comments.
        {"[General]\norvanescope.pref.band=5 GHz\norvanescope.pref.security=\"WPA2, WPA3\"\n", std::nullopt},
        {"a=\"say \\\"hi\\\"\"\r\nb=2\r\n", std::nullopt},
        {"a=first\\\nsecond\nb=\"x\"\n", std::nullopt},
        {"; a \"quoted remark\nb=1 ; and \" here\n", std::nullopt},
        {"a=\"semi;colon\"\n", std::nullopt},
        {"", std::nullopt},
        // A quote left open swallows the lines after it.
        {"a=1\nb=\"6 GHz\nc=3\n", "line 2: a quoted value does not end on its line"},
        {"# a \"remark\na=1\n", "line 1: a quoted value does not end on its line"},
        {"a=1\\\n\nb=\"x\\\"\n", "line 3: a quoted value does not end on its line"},
        {"a=\"open at the end", "line 1: a quoted value does not end on its line"},
        {"a=1\nb=\xFF\xFE\n", "not UTF-8 text"},
        {"a=1\n\0b=2\n"s, "holds a NUL byte"},
        // A header left open hides every key after it.
        {"[General]\na=1\n  [Extra\nb=2\n", "line 3: a section name does not end"},
        {"[Extra] ; remark\nb=2\n", std::nullopt},
        {"[Extra ; remark]\nb=2\n", "line 1: a section name does not end"},
        // The reader takes a backslash's CR LF (or LF CR) into the line; the line count goes on.
        {"a=1\\\r\n b=\"2\\\r\n\"\r\nc=\"3\r\n", "line 4: a quoted value does not end on its line"},
        {"\xEF\xBB\xBF[General]\na=1\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(preferencesFileTextProblem(c.text), c.problem) << c.text;
}

TEST(PreferencesFileText, SetsTheProgramsKeysAndKeepsEveryOtherLineAsItStands) {
    // Keys missing from the text are added in this order.
    const PreferenceFileValues values = {
        {"orvanescope.pref.band", std::string("5 GHz")},
        {"orvanescope.pref.sidebarVisible", false},
    };
    struct Case {
        const char* label;
        std::string text;
        std::string expected;
    };
    // A replaced value keeps what stands before it, up to the equals sign, and a remark after it.
    // A missing key goes to the end of the General section, ahead of the blank line before the
    // next header, and uses the file's own kind of line break. Section names match in either case,
    // and a key that occurs twice is set in both places so that the old value cannot win. After a
    // trailing backslash a second break is needed, because the first becomes part of the value.
    const Case cases[] = {
        {"no file yet", "", "[General]\norvanescope.pref.band=5 GHz\norvanescope.pref.sidebarVisible=false\n"},
        {"as the settings writer leaves it, without a final line break",
         "[General]\nother=\"kept; as is\"\norvanescope.pref.band=2.4 GHz\n\n[Window]\ngeometry=@ByteArray(\\x1)",
         "[General]\nother=\"kept; as is\"\norvanescope.pref.band=5 GHz\norvanescope.pref.sidebarVisible=false\n\n"
         "[Window]\ngeometry=@ByteArray(\\x1)"},
        {"keys before any header, a remark, CR LF, a remark after a value",
         "; mine\r\n orvanescope.pref.band = 6 GHz ; was 2.4\r\nx=1",
         "; mine\r\n orvanescope.pref.band =5 GHz; was 2.4\r\nx=1\r\norvanescope.pref.sidebarVisible=false\r\n"},
        {"a value over two lines is left as written, the new one after it",
         "orvanescope.pref.band=6 \\\r\nGHz\r\nx=1\r\n",
         "orvanescope.pref.band=6 \\\r\nGHz\r\norvanescope.pref.band=5 GHz\r\nx=1\r\n"
         "orvanescope.pref.sidebarVisible=false\r\n"},
        {"a last line ending in a backslash: the first break added goes into it",
         "x=a\\", "x=a\\\n\norvanescope.pref.band=5 GHz\norvanescope.pref.sidebarVisible=false\n"},
        {"a byte-order mark before the header of another section",
         "\xEF\xBB\xBF[Window]\nx=1\n",
         "\xEF\xBB\xBF[General]\norvanescope.pref.band=5 GHz\norvanescope.pref.sidebarVisible=false\n\n"
         "[Window]\nx=1\n"},
        {"only other sections: the same key there is another key",
         "[Window]\norvanescope.pref.band=kept\n",
         "[General]\norvanescope.pref.band=5 GHz\norvanescope.pref.sidebarVisible=false\n\n"
         "[Window]\norvanescope.pref.band=kept\n"},
        {"a header in other case, a key twice",
         "[general]\norvanescope.pref.sidebarVisible=true\norvanescope.pref.sidebarVisible=1\n[B]\n",
         "[general]\norvanescope.pref.sidebarVisible=false\norvanescope.pref.sidebarVisible=false\n"
         "orvanescope.pref.band=5 GHz\n[B]\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(preferencesFileTextWith(c.text, values), c.expected) << c.label;
}

TEST(PreferencesFileText, WritesValuesInTheReadersNotation) {
    using namespace std::string_literals;
    // Commas, semicolons, equals signs and a leading blank call for quotes; inner quotes and
    // backslashes are escaped without them. A leading "@" is doubled, since it marks typed values
    // such as @String(...). After a hex or NUL escape, a following character that is itself a hex
    // digit is escaped too: "7" becomes \x37, or the reader would take it into the escape before
    // it.
    const std::pair<PreferenceFileValue, std::string> cases[] = {
        {true, "true"},
        {"WPA2, WPA3"s, "\"WPA2, WPA3\""},
        {"a;b"s, "\"a;b\""},
        {"k=v"s, "\"k=v\""},
        {" lead"s, "\" lead\""},
        {"say \"hi\" \\ bye"s, "say \\\"hi\\\" \\\\ bye"},
        {"@home"s, "@@home"},
        {"line\nnext\ttab"s, "line\\nnext\\ttab"},
        {"\x01" "7"s, "\\x1\\x37"},
        {"a\0b"s, "@String(a\\0\\x62)"},
        {"Caf\u00E9 \u2615"s, "Caf\u00E9 \u2615"},
        {""s, ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(preferencesFileValueText(value), text) << text;
}

}  // namespace
}  // namespace orvanescope
