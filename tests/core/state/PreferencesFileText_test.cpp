#include "core/state/PreferencesFileText.hpp"

#include <gtest/gtest.h>

namespace orvanescope {
namespace {

TEST(PreferencesFileText, FindsWhatTheIniReaderWouldSilentlyMisread) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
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
    };
    for (const Case& c : cases) EXPECT_EQ(preferencesFileTextProblem(c.text), c.problem) << c.text;
}

}  // namespace
}  // namespace orvanescope
