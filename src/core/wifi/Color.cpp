#include "core/wifi/Color.hpp"

#include <cstdint>

#include "core/base/Ascii.hpp"
#include "core/base/Utf8.hpp"

namespace orvanescope {

namespace {
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads an unsigned hex number from the start of `text`, with an optional
// "0x" prefix; stops at the first non-digit and wraps like a 64-bit register.
std::uint64_t leadingHexNumber(std::string_view text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        hexDigitValue(text[2]) >= 0) {
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0) break;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

double channel(std::uint64_t value, int shift, std::uint64_t mask = 0xFF) {
    return static_cast<double>((value >> shift) & mask) / 255.0;
}
}  // namespace

Color Color::fromHex(std::string_view text) {
    // Non-ASCII characters are kept like letters; only ASCII punctuation,
    // blanks and control characters are trimmed.
    auto dropped = [](char c) { return static_cast<unsigned char>(c) < 0x80 && !isAsciiAlnum(c); };
    while (!text.empty() && dropped(text.front())) text.remove_prefix(1);
    while (!text.empty() && dropped(text.back())) text.remove_suffix(1);

    const std::uint64_t value = leadingHexNumber(text);
    switch (utf8CodePointCount(text).value_or(text.size())) {
        case 8:
            return {channel(value, 16), channel(value, 8), channel(value, 0), channel(value, 24)};
        case 6:
            return {channel(value, 16), channel(value, 8), channel(value, 0), 1.0};
        case 3: {
            auto widened = [&](int shift) {
                return static_cast<double>(((value >> shift) & 0xF) * 17) / 255.0;
            };
            return {widened(8), widened(4), widened(0), 1.0};
        }
        default:
            return {0, 0, 0, 1.0};
    }
}

}  // namespace orvanescope
