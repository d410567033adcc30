/*
 * Turns integers and doubles into text through std::to_chars, writing into buffers sized for the
 * longest result. formatTrimmed only picks the number of decimals and leaves the rest to
 * formatFixed.
 */
#include "core/base/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace orvanescope {

std::string formatInt(long long value) {
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec;  // 24 characters always hold a 64-bit integer
    return {buffer.data(), end};
}

std::string formatFixed(double value, int decimals) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // A negative precision would make to_chars use six digits, and the cast below would wrap to a
    // huge size.
    if (decimals < 0) decimals = 0;
    // 309 digits before the point for DBL_MAX, plus sign, point and decimals.
    std::string buffer(330 + static_cast<std::size_t>(decimals), '\0');
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals);
    if (ec != std::errc{}) return "nan";
    buffer.resize(static_cast<std::size_t>(end - buffer.data()));
    return buffer;
}

std::string formatTrimmed(double value, int decimals) {
    // Only exact whole values lose their decimals: with decimals = 1, 54.0 gives "54" but 54.04
    // gives "54.0".
    if (std::isfinite(value) && value == std::trunc(value)) return formatFixed(value, 0);
    return formatFixed(value, decimals);
}

}  // namespace orvanescope
