#pragma once
// The settings file is an INI text. A text that the settings reader takes
// without complaint can still lose keys: a double quote left open swallows
// every later line into one value, and writing the settings back then drops
// those keys for good. Such a text is kept aside rather than read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanescope {

// Far beyond the few hundred bytes of the settings this program writes.
inline constexpr std::size_t maximumPreferencesFileSize = 1024u * 1024u;

// Why the text cannot be read safely ("line 3: a quoted value does not end on
// its line", "not UTF-8 text", "holds a NUL byte"); none when it can. Lines
// are split as the INI reader splits them: a backslash takes the next
// character literally, a ";" outside quotes starts a comment.
std::optional<std::string> preferencesFileTextProblem(std::string_view text);

}  // namespace orvanescope
