#pragma once
// Text helpers shared by the snapshot's text report and the diff's Markdown
// report. Widths count code points; a byte that is not part of valid UTF-8
// counts as one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanescope::report {

// Outside text (names, vendors, notes, finding texts) with every line break
// and other control character (C0, DEL, C1, U+2028, U+2029) turned into a
// blank, so that it cannot break a report's lines.
std::string singleLine(std::string_view text);

// The text followed by blanks up to `width` code points; longer text stays whole.
std::string padded(std::string_view text, std::size_t width);

// The first `count` code points.
std::string_view prefix(std::string_view text, std::size_t count);

// A Markdown table cell: one line, with "|" written "\|".
std::string tableCell(std::string_view text);

// The lines with one line feed between neighbours and none after the last.
std::string joinedLines(const std::vector<std::string>& lines);

}  // namespace orvanescope::report
