#include "core/state/PreferencesFileText.hpp"

#include <cctype>
#include <vector>

#include "core/base/Ascii.hpp"
#include "core/base/NumberText.hpp"
#include "core/base/Utf8.hpp"

namespace orvanescope {
namespace {

// One line as the INI reader sees it: an escaped line break continues it.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;   // before the line break
    std::size_t next = 0;  // after the line break
    long long number = 1;  // the line it ends on, counted from 1
    bool quoteLeftOpen = false;
};

std::vector<TextLine> splitLines(std::string_view text) {
    std::vector<TextLine> lines;
    long long number = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        TextLine line;
        line.begin = i;
        bool quoted = false;
        for (; i < text.size() && text[i] != '\n' && text[i] != '\r'; ++i) {
            const char c = text[i];
            if (c == '\\') {
                if (i + 1 < text.size() && text[i + 1] == '\n') ++number;
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ';' && !quoted) {
                while (i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '\r') ++i;
            }
        }
        line.end = std::min(i, text.size());
        line.number = number;
        line.quoteLeftOpen = quoted;
        if (i < text.size()) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (text[i] == '\n') ++number;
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

// The section a header line opens, when the line is one.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    return trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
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
    for (const TextLine& line : splitLines(text)) {
        if (line.quoteLeftOpen) return "line " + formatInt(line.number) + ": a quoted value does not end on its line";
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        // The reader drops every key after a header it cannot close.
        if (sectionName(content) && content.find(']') == std::string_view::npos) {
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

std::string preferencesFileTextWith(std::string_view text, const PreferenceFileValues& values) {
    const std::vector<TextLine> lines = splitLines(text);
    std::map<std::size_t, const PreferenceFileValues::value_type*> replaced;  // line index → its new value
    std::map<std::string_view, bool, std::less<>> present;
    std::optional<std::size_t> anchor;  // where the missing keys go
    bool inGeneral = true;              // lines before any header belong to the general section
    bool anchorOpen = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        if (const auto section = sectionName(content)) {
            anchorOpen = false;
            inGeneral = asciiEqualsIgnoringCase(*section, "general");
            if (inGeneral && !anchor) {
                anchor = line.next;
                anchorOpen = true;
            }
            continue;
        }
        const std::size_t equals = content.find('=');
        const std::string_view head = trimmed(content);
        if (!inGeneral || equals == std::string_view::npos || head.front() == ';') continue;
        if (!anchor || anchorOpen) {
            anchor = line.next;
            anchorOpen = true;
        }
        const auto found = values.find(trimmed(content.substr(0, equals)));
        if (found == values.end()) continue;
        replaced[index] = &*found;
        present[found->first] = true;
    }

    std::string added;
    for (const auto& [key, value] : values) {
        if (!present.contains(key)) added += key + "=" + preferencesFileValueText(value) + "\n";
    }
    std::string out;
    if (!anchor && !added.empty()) {
        out = "[General]\n" + added;
        if (!text.empty()) out += "\n";
        added.clear();
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        if (const auto found = replaced.find(index); found != replaced.end()) {
            const std::string_view content = text.substr(line.begin, line.end - line.begin);
            out += content.substr(0, content.find('='));
            out += "=" + preferencesFileValueText(found->second->second);
            out += text.substr(line.end, line.next - line.end);
        } else {
            out += text.substr(line.begin, line.next - line.begin);
        }
        if (anchor && line.next == *anchor && !added.empty()) {
            if (line.next == line.end) out += "\n";  // the text's last line, without a break
            out += added;
            added.clear();
        }
    }
    return out;
}

}  // namespace orvanescope
