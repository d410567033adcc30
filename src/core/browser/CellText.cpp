/*
 * Walks UTF-8 text byte by byte and turns each control character, whether one, two or three bytes
 * long, into a single blank.
 */
#include "core/browser/CellText.hpp"

namespace orvanescope {

std::string oneLineText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A plain char may be signed; without this cast, bytes from 0x80 up could count as below
        // 0x20 and become blanks.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += ' ';  // U+0080 ... U+009F
            // Steps over the second byte, so the pair yields one blank.
            ++i;
        } else if (byte == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += ' ';  // U+2028, U+2029
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace orvanescope
