/*
 * Maps, compares and trims text byte by byte through the header's character helpers. The case
 * functions return new strings, while the trims return views into the caller's text, which must
 * outlive them.
 */
#include "core/base/Ascii.hpp"

#include <algorithm>

namespace orvanescope {

std::string asciiLowercased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), asciiLower);
    return out;
}

std::string asciiUppercased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), asciiUpper);
    return out;
}

// Sizes are compared first because std::equal is given no end for b and would read past a shorter
// one.
bool asciiEqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Keys looked up again mostly come back in the same case: one plain comparison settles those.
    return a.size() == b.size() &&
           (a == b || std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); }));
}

namespace {
// Text made only of dropped characters is emptied by the first loop; the second then stops before
// calling back().
template <typename Pred>
std::string_view trimIf(std::string_view text, Pred drop) {
    while (!text.empty() && drop(text.front())) text.remove_prefix(1);
    while (!text.empty() && drop(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

std::string_view trimBlanks(std::string_view text) { return trimIf(text, isBlankOrTab); }

std::string_view trimWhitespace(std::string_view text) {
    return trimIf(text, [](char c) { return isBlankOrTab(c) || c == '\r' || c == '\n'; });
}

}  // namespace orvanescope
