#include "core/base/Utf8.hpp"

#include <cstdint>
#include <string>

namespace orvanescope {

namespace {
struct LeadByte {
    std::size_t length = 0;                // 0: no sequence starts with this byte
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
};

LeadByte leadByte(std::uint8_t lead) {
    if (lead < 0x80) return {1};
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms, no surrogates.
        return {3, static_cast<std::uint8_t>(lead == 0xE0 ? 0xA0 : 0x80), static_cast<std::uint8_t>(lead == 0xED ? 0x9F : 0xBF)};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // No overlong forms, nothing above U+10FFFF.
        return {4, static_cast<std::uint8_t>(lead == 0xF0 ? 0x90 : 0x80), static_cast<std::uint8_t>(lead == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

// The number of bytes from text[i] that belong to one sequence: the whole
// sequence when it is valid (`valid` set), else its longest valid beginning,
// at least one byte.
std::size_t sequenceSpan(std::string_view text, std::size_t i, bool& valid) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const LeadByte lead = leadByte(byte(i));
    valid = false;
    if (lead.length == 0) return 1;
    if (lead.length == 1) {
        valid = true;
        return 1;
    }
    std::size_t k = 1;
    if (i + k < text.size() && byte(i + k) >= lead.low && byte(i + k) <= lead.high) {
        ++k;
        while (k < lead.length && i + k < text.size() && (byte(i + k) & 0xC0) == 0x80) ++k;
    }
    valid = k == lead.length;
    return k;
}
}  // namespace

std::optional<std::size_t> utf8CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        bool valid = false;
        i += sequenceSpan(text, i, valid);
        if (!valid) return std::nullopt;
    }
    return count;
}

bool isValidUtf8(std::string_view text) { return utf8CodePointCount(text).has_value(); }

std::string toValidUtf8(std::string_view text) {
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool valid = false;
        const std::size_t span = sequenceSpan(text, i, valid);
        if (valid) out.append(text.substr(i, span));
        else out.append(replacement);
        i += span;
    }
    return out;
}

}  // namespace orvanescope
