#pragma once
// The internet date-time form of snapshot files: "2026-03-01T14:05:09Z".

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Time.hpp"

namespace orvanescope {

// UTC with whole seconds and the suffix "Z"; a fraction of a second is dropped
// (towards the past, also before 1970).
std::string formatInternetDateTime(TimePoint time);

// Reads "YYYY-MM-DDTHH:MM:SS", an optional fraction of a second (".5", any
// number of digits, kept to the clock's resolution) and "Z" or a numeric offset
// ("+02:00", "-05:30"); "T" and "Z" may also be lower case. No value for
// anything else: a calendar date that does not exist (2025-02-29), an hour,
// minute or second out of range (leap seconds included), or a moment the
// clock cannot hold.
std::optional<TimePoint> parseInternetDateTime(std::string_view text);

}  // namespace orvanescope
