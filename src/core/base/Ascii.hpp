#pragma once
// ASCII-only text helpers: independent of the locale, leave other bytes alone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvanescope {

constexpr char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiHexDigit(char c) {
    return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr bool isAsciiAlnum(char c) {
    return isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string asciiLowercased(std::string_view text);
std::string asciiUppercased(std::string_view text);
bool asciiEqualsIgnoringCase(std::string_view a, std::string_view b);

// Hash and equality of texts that differ only in ASCII letter case, for keys looked up without building a
// lower-cased copy of each.
struct AsciiCaseInsensitiveHash {
    std::size_t operator()(std::string_view text) const {
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(asciiLower(c));
            hash *= 1099511628211ull;
        }
        return static_cast<std::size_t>(hash);
    }
};
struct AsciiCaseInsensitiveEqual {
    bool operator()(std::string_view a, std::string_view b) const { return asciiEqualsIgnoringCase(a, b); }
};

// Removes blanks and tabs from both ends.
std::string_view trimBlanks(std::string_view text);
// Removes blanks, tabs, CR and LF from both ends.
std::string_view trimWhitespace(std::string_view text);

}  // namespace orvanescope
