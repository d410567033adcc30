#include "core/state/PreferencesFileText.hpp"

#include "core/base/NumberText.hpp"
#include "core/base/Utf8.hpp"

namespace orvanescope {

std::optional<std::string> preferencesFileTextProblem(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return "holds a NUL byte";
    if (!isValidUtf8(text)) return "not UTF-8 text";
    long long line = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            if (quoted) return "line " + formatInt(line) + ": a quoted value does not end on its line";
            if (c == '\n') ++line;
        } else if (c == '\\') {
            // An escaped line break continues the line; the next line is still counted.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++line;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            const std::size_t end = text.find('\n', i);
            if (end == std::string_view::npos) break;
            i = end - 1;
        }
    }
    if (quoted) return "line " + formatInt(line) + ": a quoted value does not end on its line";
    return std::nullopt;
}

}  // namespace orvanescope
