/*
 * Checks the conversion between time points and internet date-time text in both directions, then
 * the locale-aware formatter for people. The internet form is written in UTC with whole seconds,
 * but is read with fractions and offsets too. Expected values are built from UTC calendar fields,
 * so the machine's own time zone does not affect them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/DateFormatter.hpp"
#include "core/base/Dates.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono;

// sys_days counts days in UTC. Nothing here checks the fields, so callers must pass a real date.
TimePoint at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return TimePoint{sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s}};
}

TEST(InternetDateTimeTest, WritesUtcWholeSeconds) {
    EXPECT_EQ(formatInternetDateTime(at(2026, 3, 1, 14, 5, 9)), "2026-03-01T14:05:09Z");
    // The fraction is cut off, not rounded: 9.999 seconds is written as 09.
    EXPECT_EQ(formatInternetDateTime(at(2026, 3, 1, 14, 5, 9) + milliseconds{999}), "2026-03-01T14:05:09Z");
    // Before 1970 the fraction still goes towards the past.
    EXPECT_EQ(formatInternetDateTime(TimePoint{} - milliseconds{1}), "1969-12-31T23:59:59Z");
    EXPECT_EQ(formatInternetDateTime(at(1999, 12, 31, 23, 59, 59)), "1999-12-31T23:59:59Z");
}

TEST(InternetDateTimeTest, ReadsFractionsAndOffsets) {
    const TimePoint base = at(2026, 3, 1, 14, 5, 9);
    struct Case {
        const char* text;
        TimePoint expected;
    };
    // The offset is taken away to reach UTC: 16:05:09+02:00 and 08:35:09-05:30 both mean 14:05:09,
    // and 00:05:09.5+10:00 on 2 March falls back to 1 March. Digits after the ninth decimal are
    // dropped, since the expected value stops at nanoseconds.
    const Case cases[] = {
        {"2026-03-01T14:05:09Z", base},
        {"2026-03-01t14:05:09z", base},
        {"2026-03-01T14:05:09.250Z", base + milliseconds{250}},
        {"2026-03-01T14:05:09.123456789123Z", base + nanoseconds{123456789}},
        {"2026-03-01T16:05:09+02:00", base},
        {"2026-03-01T08:35:09-05:30", base},
        {"2026-03-02T00:05:09.5+10:00", base + milliseconds{500}},
        {"2024-02-29T00:00:00Z", at(2024, 2, 29, 0, 0, 0)},
        {"2000-02-29T23:59:59Z", at(2000, 2, 29, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        const auto parsed = parseInternetDateTime(c.text);
        // Must stop the test on failure, because reading an empty optional below would be
        // undefined.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(InternetDateTimeTest, RejectsMalformedAndImpossibleDates) {
    // The first rows break the shape of the text, such as a missing zone, a one-digit month or
    // stray spaces. The later ones are well formed but name an impossible day, time or offset,
    // including second 60. The last two are real dates that a 64-bit count of nanoseconds from
    // 1970 cannot hold.
    for (const char* text : {
             "", "2026-03-01", "2026-03-01T14:05:09", "2026-03-01 14:05:09Z", "2026-3-01T14:05:09Z",
             "2026-03-01T14:05:09ZZ", "2026-03-01T14:05:09.Z", "2026-03-01T14:05:09+0200", "2026-03-01T14:05:09+2:00",
             " 2026-03-01T14:05:09Z", "2026-03-01T14:05:09Z ",
             "2025-02-29T00:00:00Z",  // not a leap year
             "1900-02-29T00:00:00Z",  // centuries are not
             "2026-04-31T00:00:00Z", "2026-13-01T00:00:00Z", "2026-00-10T00:00:00Z", "2026-01-00T00:00:00Z",
             "2026-01-01T24:00:00Z", "2026-01-01T23:60:00Z", "2026-01-01T23:59:60Z",
             "2026-01-01T00:00:00+24:00", "2026-01-01T00:00:00+01:60",
             "9999-12-31T23:59:59Z",  // beyond the clock's range
             "0001-01-01T00:00:00Z",
         }) {
        EXPECT_FALSE(parseInternetDateTime(text).has_value()) << text;
    }
}

TEST(DateFormatterTest, NamedStylesFollowTheLocaleAndZone) {
    const TimePoint t = at(2026, 3, 1, 14, 5, 9);
    // Locale and zone are fixed so the user's settings play no part. The checks look for pieces of
    // the text, because the words and spaces joining date and time come from locale data.
    const DateFormatter us("en_US", "UTC");
    const std::string complete = us.format(t, DateFormatter::Style::completeDateStandardTime);
    EXPECT_NE(complete.find("Sunday"), std::string::npos) << complete;
    EXPECT_NE(complete.find("March 1, 2026"), std::string::npos) << complete;
    EXPECT_NE(complete.find("2:05:09"), std::string::npos) << complete;
    const std::string abbreviated = us.format(t, DateFormatter::Style::abbreviatedDateStandardTime);
    EXPECT_NE(abbreviated.find("Mar 1, 2026"), std::string::npos) << abbreviated;
    EXPECT_NE(abbreviated.find("2:05:09"), std::string::npos) << abbreviated;
    const std::string shortened = us.format(t, DateFormatter::Style::abbreviatedDateShortenedTime);
    EXPECT_NE(shortened.find("Mar 1, 2026"), std::string::npos) << shortened;
    // The absence of seconds needs its own check, since "2:05" would also be found inside
    // "2:05:09".
    EXPECT_EQ(shortened.find("2:05:09"), std::string::npos) << shortened;
    EXPECT_NE(shortened.find("2:05"), std::string::npos) << shortened;
    const std::string timeOnly = us.format(t, DateFormatter::Style::standardTime);
    EXPECT_EQ(timeOnly.find("2026"), std::string::npos) << timeOnly;
    EXPECT_NE(timeOnly.find("2:05:09"), std::string::npos) << timeOnly;

    // Another zone moves the clock; another locale changes the words.
    const DateFormatter berlin("de_DE", "Europe/Berlin");
    // Berlin is one hour ahead of UTC on 1 March, before summer time begins, so 14:05:09 becomes
    // 15:05:09.
    const std::string german = berlin.format(t, DateFormatter::Style::completeDateStandardTime);
    EXPECT_NE(german.find("Sonntag"), std::string::npos) << german;
    EXPECT_NE(german.find("15:05:09"), std::string::npos) << german;
    EXPECT_EQ(berlin.format(t, DateFormatter::Style::standardTime), "15:05:09");

    // An unknown zone formats in UTC; the user's formatter always gives text.
    EXPECT_EQ(DateFormatter("de_DE", "Nowhere/Special").format(t, DateFormatter::Style::standardTime), "14:05:09");
    // The default formatter follows the user's settings, which differ between machines, so only
    // the presence of text can be checked.
    EXPECT_FALSE(DateFormatter().format(t, DateFormatter::Style::completeDateStandardTime).empty());
}

}  // namespace
}  // namespace orvanescope
