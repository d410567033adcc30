#include <gtest/gtest.h>

#include <string>

#include "core/base/BidiText.hpp"

namespace orvanescope {
namespace {

// Writes the four marks as letters so that the cases read: < LRI, > RLI, ^ FSI, $ PDI.
std::string marked(std::string_view letters) {
    std::string out;
    for (char c : letters) {
        switch (c) {
            case '<': out += kLeftToRightIsolate; break;
            case '>': out += kRightToLeftIsolate; break;
            case '^': out += kFirstStrongIsolate; break;
            case '$': out += kPopDirectionalIsolate; break;
            default: out.push_back(c);
        }
    }
    return out;
}

std::string withoutMarks(std::string text) {
    for (std::string_view mark :
         {kLeftToRightIsolate, kRightToLeftIsolate, kFirstStrongIsolate, kPopDirectionalIsolate}) {
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
    }
    return text;
}

TEST(BidiTextTest, AnIsolateHoldsItsTextAndNothingInsideItEndsItEarlyOrLeaksPastIt) {
    struct Case {
        const char* text;
        const char* isolated;
    };
    const Case cases[] = {
        {"", "^$"},
        {"Cafe", "^Cafe$"},
        {"\xD9\x85\xD9\x82\xD9\x87\xD9\x89", "^\xD9\x85\xD9\x82\xD9\x87\xD9\x89$"},  // Arabic, whole
        {"a<b$c", "^a<b$c$"},         // a balanced isolate inside stays as it is
        {"a$b", "^a^$b$"},            // a stray PDI gets an opener of its own
        {"$$", "^^$^$$"},
        {"a>b^c", "^a>b^c$$$"},       // isolates left open are closed first
        {"$a<", "^^$a<$$"},
        {"\xE2\x81", "^\xE2\x81$"},   // a cut mark is only bytes
        {"\xE2\x80\xAE" "abc", "^\xE2\x80\xAE" "abc$"},  // an override ends with the isolate
    };
    for (const Case& c : cases) {
        const std::string isolated = directionalIsolate(marked(c.text));
        EXPECT_EQ(isolated, marked(c.isolated)) << c.text;
        // Only marks are added.
        EXPECT_EQ(withoutMarks(isolated), withoutMarks(marked(c.text))) << c.text;
    }
}

}  // namespace
}  // namespace orvanescope
