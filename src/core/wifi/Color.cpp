#include "core/wifi/Color.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Letters (with their combining marks) and digits of any script stay; everything else at the ends goes.
bool isLetterOrDigit(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

std::string_view trimmedToLettersAndDigits(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t first = -1;  // where the first letter or digit starts
    std::int32_t last = 0;    // where the last one ends
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0 || !isLetterOrDigit(c)) continue;
        if (first < 0) first = start;
        last = at;
    }
    if (first < 0) return {};
    return text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
}

double channel(std::uint64_t value, int shift, std::uint64_t mask = 0xFF) {
    return static_cast<double>((value >> shift) & mask) / 255.0;
}
}  // namespace

Color Color::fromHex(std::string_view text) {
    text = trimmedToLettersAndDigits(text);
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

namespace {
double linearComponent(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Color mixed(const Color& from, double towards, double amount) {
    const auto mix = [&](double c) { return c + (towards - c) * amount; };
    return {mix(from.red), mix(from.green), mix(from.blue), from.opacity};
}

// The least amount from `from` to 1 at which `reaches` holds, for a test that, once it holds, holds
// for every larger amount; 1 when it never does. Halves the interval down to a step far below one
// shade of 8 bits, keeping the end that reaches.
template <class Reaches>
double leastAmount(double from, Reaches reaches) {
    if (reaches(from)) return from;
    double reached = 1;
    double missed = from;
    if (!reaches(reached)) return reached;
    while (reached - missed > 1e-4) {
        const double middle = (reached + missed) / 2;
        (reaches(middle) ? reached : missed) = middle;
    }
    return reached;
}
}  // namespace

double relativeLuminance(const Color& color) {
    return 0.2126 * linearComponent(color.red) + 0.7152 * linearComponent(color.green) +
           0.0722 * linearComponent(color.blue);
}

double contrastRatio(const Color& a, const Color& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color fillWithContrast(const Color& fill, const Color& text, double ratio) {
    const double towards = relativeLuminance(text) >= relativeLuminance(fill) ? 0.0 : 1.0;
    return mixed(fill, towards, leastAmount(0, [&](double amount) {
        return contrastRatio(mixed(fill, towards, amount), text) >= ratio;
    }));
}

Color laidOver(const Color& over, const Color& under, double opacity) {
    const auto mix = [&](double o, double u) { return u + (o - u) * opacity; };
    return {mix(over.red, under.red), mix(over.green, under.green), mix(over.blue, under.blue)};
}

double opacityForContrast(const Color& text, std::span<const Color> backgrounds, double preferred, double ratio) {
    return leastAmount(std::clamp(preferred, 0.0, 1.0), [&](double opacity) {
        return std::all_of(backgrounds.begin(), backgrounds.end(), [&](const Color& background) {
            return contrastRatio(laidOver(text, background, opacity), background) >= ratio;
        });
    });
}

}  // namespace orvanescope
