#pragma once
// The settings file is an INI text. A text that the settings reader takes
// without complaint can still lose keys: a double quote left open swallows
// every later line into one value, and writing the settings back then drops
// those keys for good. Such a text is kept aside rather than read.
//
// The program writes the file itself rather than through the settings
// writer, whose own failed writes can leave the file empty: the text it
// writes is the file as it stands with the program's keys set in it.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvanescope {

// Far beyond the few hundred bytes of the settings this program writes.
inline constexpr std::size_t maximumPreferencesFileSize = 1024u * 1024u;

// Why the text cannot be read safely ("line 3: a quoted value does not end on
// its line", "line 2: a section name does not end", "not UTF-8 text", "holds
// a NUL byte"); none when it can. Lines are split as the INI reader splits
// them: a backslash takes the next character literally, a ";" outside quotes
// starts a comment.
std::optional<std::string> preferencesFileTextProblem(std::string_view text);

// A value as the program stores it: a text or a Boolean.
using PreferenceFileValue = std::variant<std::string, bool>;
using PreferenceFileValues = std::map<std::string, PreferenceFileValue, std::less<>>;

// One value in the file's notation, as the INI reader reads it back: a
// Boolean as "true" / "false"; a text with its escapes, a leading "@"
// doubled, and in double quotes when it holds ";", "," or "=" or begins or
// ends with a blank.
std::string preferencesFileValueText(const PreferenceFileValue& value);

// `text` (a text without a problem) with each of `values` under its key in
// the general section. A key already there gets its new value where it
// stands; the others follow the last line of the general section, which is
// opened at the top when there is none. Every other line stays byte for byte.
std::string preferencesFileTextWith(std::string_view text, const PreferenceFileValues& values);

}  // namespace orvanescope
