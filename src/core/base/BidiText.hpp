#pragma once
// Directional isolates: how a value from outside (a network name, a vendor)
// keeps its own writing direction when it is shown in one line beside other
// values, so that a right-to-left name neither reverses nor carries along the
// columns next to it. Only what is shown changes; stored and copied text
// never holds these marks unless it held them already.

#include <string>
#include <string_view>

namespace orvanescope {

// U+2066 LEFT-TO-RIGHT ISOLATE, U+2067 RIGHT-TO-LEFT ISOLATE, U+2068 FIRST
// STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, in UTF-8.
inline constexpr std::string_view kLeftToRightIsolate = "\xE2\x81\xA6";
inline constexpr std::string_view kRightToLeftIsolate = "\xE2\x81\xA7";
inline constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";
inline constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";

// `text` between FSI and PDI: it takes its direction from its own first
// strong character and the text around it is laid out as if it were one
// neutral character. Isolates that `text` opens and leaves open are closed
// before the final PDI, and a PDI in `text` that closes nothing of its own
// gets an FSI just before it, so nothing in `text` can end the isolate early
// or reach past it. Embeddings and overrides in `text` end with the isolate.
// Only marks are added: removing them gives `text` back.
std::string directionalIsolate(std::string_view text);

}  // namespace orvanescope
