/*
 * Turns arbitrary text into single lines, fixed-width columns, table cells and joined blocks for
 * plain-text reports. The helpers that measure or clean text step through it with one strict UTF-8
 * decoder, which takes at least one byte per step, so malformed input neither stalls a loop nor
 * fails.
 */
#include "core/snapshot/ReportText.hpp"

#include <cstdint>

namespace orvanescope::report {

namespace {

struct CodePoint {
    std::uint32_t value;  // U+FFFD stands for an invalid byte
    std::size_t length;   // bytes taken
};

// Strict UTF-8 (no overlong forms, surrogates or values above U+10FFFF); an
// invalid byte is taken alone.
CodePoint codePointAt(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    std::uint32_t value = 0;
    // Bounds for the second byte only; the narrower ones below shut out overlong forms, surrogates
    // and values past U+10FFFF.
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {0xFFFD, 1};
    }
    // The length test must come first, since it keeps the reads of later bytes inside the text.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return {0xFFFD, 1};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        // Each continuation byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
        value = (value << 6) | (byte(i + k) & 0x3Fu);
    }
    return {value, length};
}

bool breaksLines(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) i += codePointAt(text, i).length;
    return count;
}

}  // namespace

std::string singleLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = codePointAt(text, i);
        // The length tells an invalid byte from a genuine U+FFFD, which takes three bytes.
        if (c.length == 1 && c.value == 0xFFFD) {
            out.push_back(text[i]);  // not ours to repair
        } else if (breaksLines(c.value)) {
            // One space per code point, so CR LF becomes two.
            out.push_back(' ');
        } else {
            out.append(text.substr(i, c.length));
        }
        i += c.length;
    }
    return out;
}

// Width counts code points, not bytes or screen columns; longer text is returned uncut.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    const std::size_t count = codePointCount(text);
    if (count < width) out.append(width - count, ' ');
    return out;
}

// The result views the caller's storage and never splits a valid sequence.
std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t taken = 0; taken < count && i < text.size(); ++taken) i += codePointAt(text, i).length;
    return text.substr(0, i);
}

std::string tableCell(std::string_view text) {
    const std::string line = singleLine(text);
    std::string out;
    out.reserve(line.size());
    // Going by bytes is enough, as an ASCII bar cannot occur inside a multi-byte sequence.
    for (char c : line) {
        if (c == '|') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    // The empty case is separate because size() - 1 would wrap around.
    std::size_t size = lines.empty() ? 0 : lines.size() - 1;
    for (const std::string& line : lines) size += line.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text.push_back('\n');
        text += lines[i];
    }
    return text;
}

}  // namespace orvanescope::report
