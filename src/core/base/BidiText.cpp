/*
 * Wraps text in an isolate during one pass, counting the isolates the text itself has open so that
 * each closing mark ends up with an opener and each opener with a closing mark.
 */
#include "core/base/BidiText.hpp"

#include <cstddef>

namespace orvanescope {

namespace {
// All four marks are three bytes long and share their first two bytes.
constexpr std::size_t kMarkLength = 3;

// substr shortens near the end of the text, so a cut-off mark compares unequal.
bool isMarkAt(std::string_view text, std::size_t i, std::string_view mark) {
    return text.substr(i, kMarkLength) == mark;
}

bool opensIsolateAt(std::string_view text, std::size_t i) {
    return isMarkAt(text, i, kLeftToRightIsolate) || isMarkAt(text, i, kRightToLeftIsolate) ||
           isMarkAt(text, i, kFirstStrongIsolate);
}
}  // namespace

std::string directionalIsolate(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2 * kMarkLength);
    out += kFirstStrongIsolate;
    std::size_t open = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (opensIsolateAt(text, i)) {
            ++open;
        } else if (isMarkAt(text, i, kPopDirectionalIsolate)) {
            // The added FSI pairs with this PDI, so the count stays 0: "a PDI b" becomes "FSI a
            // FSI PDI b PDI".
            if (open == 0) {
                out += kFirstStrongIsolate;
            } else {
                --open;
            }
        } else {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        out += text.substr(i, kMarkLength);
        i += kMarkLength;
    }
    for (; open > 0; --open) out += kPopDirectionalIsolate;
    out += kPopDirectionalIsolate;
    return out;
}

}  // namespace orvanescope
