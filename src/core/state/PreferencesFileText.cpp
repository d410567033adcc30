#include "core/state/PreferencesFileText.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/base/Ascii.hpp"
#include "core/base/NumberText.hpp"
#include "core/base/Utf8.hpp"

namespace orvanescope {
namespace {

// One line as the INI reader sees it: a backslash takes the next character
// with it, a line break too (CR LF and LF CR as one), so the line goes on.
struct TextLine {
    std::size_t begin = 0;
    std::size_t dataEnd = 0;  // where a remark begins, else `end`
    std::size_t end = 0;      // before the line break
    std::size_t next = 0;     // after the line break
    long long number = 1;     // the line it ends on, counted from 1
    bool quoteLeftOpen = false;
    bool goesOver = false;       // a line break taken by a backslash
    bool endsInBackslash = false;  // the text's last byte, a backslash with nothing to take
};

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// The UTF-8 byte-order mark, which the reader skips at the very start of a file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::vector<TextLine> splitLines(std::string_view text) {
    std::vector<TextLine> lines;
    long long number = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        TextLine line;
        line.begin = i;
        line.dataEnd = std::string_view::npos;
        bool quoted = false;
        for (; i < text.size() && !isLineBreak(text[i]); ++i) {
            const char c = text[i];
            if (c == '\\') {
                if (i + 1 == text.size()) {
                    line.endsInBackslash = true;
                    i = text.size();
                    break;
                }
                if (isLineBreak(text[i + 1])) {
                    line.goesOver = true;
                    ++number;
                    if (i + 2 < text.size() && isLineBreak(text[i + 2]) && text[i + 2] != text[i + 1]) ++i;
                }
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ';' && !quoted) {
                line.dataEnd = i;
                while (i + 1 < text.size() && !isLineBreak(text[i + 1])) ++i;
            }
        }
        line.end = i;
        if (line.dataEnd == std::string_view::npos) line.dataEnd = line.end;
        line.number = number;
        line.quoteLeftOpen = quoted;
        if (i < text.size()) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++number;
            ++i;
        }
        line.next = i;
        lines.push_back(line);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The section a header line opens, when the line is one. The reader looks for the "[" after blanks,
// tabs and line breaks only: after a form feed the line is no header.
std::optional<std::string_view> sectionName(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t\r\n"), line.size()));
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    return trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// The key a line sets as the reader reads it: trimmed, and then without one byte-order mark at its
// start, which the reader's UTF-8 decoding drops (a blank after the mark stays part of the key).
std::string_view keyName(std::string_view raw) {
    std::string_view key = trimmed(raw);
    if (key.starts_with(byteOrderMark)) key.remove_prefix(byteOrderMark.size());
    return key;
}

void appendHex(std::string& out, unsigned value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    out += "\\x";
    out += hex;
}

// The reader's escapes; a byte of a longer UTF-8 sequence passes as it is.
std::string escapedText(std::string_view text) {
    std::string out;
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeNextIfHexDigit && std::isxdigit(byte) != 0) {
            appendHex(out, byte);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (c) {
        case '\0': out += "\\0"; escapeNextIfHexDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            if (byte <= 0x1F || byte == 0x7F) {
                appendHex(out, byte);
                escapeNextIfHexDigit = true;
            } else {
                out += c;
            }
        }
    }
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
    return out;
}

}  // namespace

std::optional<std::string> preferencesFileTextProblem(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return "holds a NUL byte";
    if (!isValidUtf8(text)) return "not UTF-8 text";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    for (const TextLine& line : splitLines(text)) {
        if (line.quoteLeftOpen) return "line " + formatInt(line.number) + ": a quoted value does not end on its line";
        const std::string_view data = text.substr(line.begin, line.dataEnd - line.begin);
        // The reader drops every key after a header it cannot close.
        if (sectionName(data) && data.find(']') == std::string_view::npos) {
            return "line " + formatInt(line.number) + ": a section name does not end";
        }
    }
    return std::nullopt;
}

std::string preferencesFileValueText(const PreferenceFileValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    const std::string& text = std::get<std::string>(value);
    if (text.find('\0') != std::string::npos) return escapedText("@String(" + text + ")");
    if (!text.empty() && text.front() == '@') return escapedText("@" + text);
    return escapedText(text);
}

std::string preferencesFileTextWith(std::string_view whole, const PreferenceFileValues& values) {
    const bool marked = whole.starts_with(byteOrderMark);
    const std::string_view text = marked ? whole.substr(byteOrderMark.size()) : whole;
    // Added lines end as the file's own first line does.
    const std::size_t firstBreak = text.find_first_of("\r\n");
    const std::string_view lineBreak = text.substr(firstBreak == std::string_view::npos ? 0 : firstBreak, 2) == "\r\n"
                                           ? std::string_view("\r\n")
                                           : std::string_view("\n");
    const std::vector<TextLine> lines = splitLines(text);

    // The key a line of the general section sets, with where its "=" is; the reader takes the last one.
    struct KeyLine {
        std::size_t index;
        std::size_t equals;
    };
    std::map<std::string_view, std::vector<KeyLine>, std::less<>> keyLines;
    std::optional<std::size_t> anchor;  // the line after which the missing keys go
    bool inGeneral = true;              // lines before any header belong to the general section
    bool anchorOpen = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        const std::string_view data = text.substr(line.begin, line.dataEnd - line.begin);
        if (const auto section = sectionName(data)) {
            anchorOpen = false;
            inGeneral = asciiEqualsIgnoringCase(*section, "general");
            if (inGeneral && !anchor) {
                anchor = index;
                anchorOpen = true;
            }
            continue;
        }
        const std::size_t equals = data.find('=');
        if (!inGeneral || equals == std::string_view::npos) continue;
        if (!anchor || anchorOpen) {
            anchor = index;
            anchorOpen = true;
        }
        // The mark is the start of the first line to the reader of keys (it skips it only to find headers).
        const std::string markedKey = marked && index == 0 ? std::string(byteOrderMark) += data.substr(0, equals) : "";
        const auto found = values.find(keyName(markedKey.empty() ? data.substr(0, equals) : markedKey));
        if (found != values.end()) keyLines[found->first].push_back({index, equals});
    }

    // A key on a line of its own takes its new value there. One whose last line goes on over a
    // line break is left as the user wrote it, the new value on the next line after it.
    std::map<std::size_t, std::pair<std::size_t, const PreferenceFileValue*>> replaced;  // line → "=", value
    std::map<std::size_t, std::vector<const PreferenceFileValues::value_type*>> addedAfter;
    std::vector<const PreferenceFileValues::value_type*> missing;
    for (const auto& entry : values) {
        const auto found = keyLines.find(entry.first);
        if (found == keyLines.end()) {
            if (anchor) addedAfter[*anchor].push_back(&entry);
            else missing.push_back(&entry);
            continue;
        }
        if (lines[found->second.back().index].goesOver) {
            addedAfter[found->second.back().index].push_back(&entry);
            continue;
        }
        for (const KeyLine& keyLine : found->second) {
            if (!lines[keyLine.index].goesOver) replaced[keyLine.index] = {keyLine.equals, &entry.second};
        }
    }
    const auto keyLine = [&](const PreferenceFileValues::value_type* entry) {
        return entry->first + "=" + preferencesFileValueText(entry->second) + std::string(lineBreak);
    };

    std::string out(marked ? byteOrderMark : std::string_view());
    if (!missing.empty()) {
        out += "[General]" + std::string(lineBreak);
        for (const auto* entry : missing) out += keyLine(entry);
        if (!text.empty()) out += lineBreak;
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        bool endsInBackslash = line.endsInBackslash;
        if (const auto found = replaced.find(index); found != replaced.end()) {
            // The key as written, the new value, and a remark after it kept.
            out += text.substr(line.begin, found->second.first + 1);
            out += preferencesFileValueText(*found->second.second);
            out += text.substr(line.dataEnd, line.next - line.dataEnd);
            endsInBackslash = false;
        } else {
            out += text.substr(line.begin, line.next - line.begin);
        }
        const auto added = addedAfter.find(index);
        if (added == addedAfter.end()) continue;
        if (line.next == line.end) {
            // The text's last line, without a break: one ends it. After a lone backslash the reader
            // takes a first break into the line, as the end of the text before, and a second ends it;
            // so too after a backslash's CR at the very end, which an LF after it would make a CR LF.
            out += lineBreak;
            if (endsInBackslash || (line.goesOver && text.back() != lineBreak.front())) out += lineBreak;
        }
        for (const auto* entry : added->second) out += keyLine(entry);
    }
    return out;
}

}  // namespace orvanescope
