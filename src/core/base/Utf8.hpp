#pragma once
// Strict UTF-8 checks: no overlong forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanescope {

bool isValidUtf8(std::string_view text);

// The text with each ill-formed sequence replaced by U+FFFD, one for each
// longest beginning of a sequence (the Unicode standard's recommended
// practice), so valid text comes back unchanged.
std::string toValidUtf8(std::string_view text);

// Number of code points, or no value when the text is not valid UTF-8.
std::optional<std::size_t> utf8CodePointCount(std::string_view text);

}  // namespace orvanescope
