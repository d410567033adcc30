#pragma once
// Dates for people to read, in a locale and time zone (by default the user's),
// in the four named styles that the reports and panes use.

#include <memory>
#include <string>
#include <string_view>

#include "core/base/Time.hpp"

namespace orvanescope {

class DateFormatter {
public:
    enum class Style {
        completeDateStandardTime,      // weekday, day, month name, year; time with seconds
        abbreviatedDateStandardTime,   // abbreviated month; time with seconds
        abbreviatedDateShortenedTime,  // abbreviated month; hours and minutes
        standardTime,                  // time with seconds, no date
    };

    // The user's locale and time zone, as the process environment gives them.
    DateFormatter();
    // A named locale ("en_US", "de_DE") and time zone ("UTC", "Europe/Berlin");
    // an unknown zone formats in UTC.
    DateFormatter(std::string_view localeId, std::string_view timeZoneId);
    ~DateFormatter();
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    // Never fails: should the locale data be unusable, the UTC internet
    // date-time text stands in.
    std::string format(TimePoint time, Style style) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orvanescope
