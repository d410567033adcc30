#pragma once
// Text helpers shared by the browser's cells, bars and chips.

#include <string>
#include <string_view>

namespace orvanescope {

// A missing value.
inline constexpr std::string_view kEmDash = "\xE2\x80\x94";

// Text from outside (names, vendors, modes) made fit for a one-line cell: line
// breaks, tabs and every other control character (C0, DEL, C1, and the Unicode
// line and paragraph separators) become one blank each. Other bytes are kept.
std::string oneLineText(std::string_view text);

}  // namespace orvanescope
