/*
 * Turns desktop-entry text into the few keys needed to start an application, and an Exec value
 * into an argument list. parse makes one pass over the lines, checking headers and keys in every
 * group but storing only those of the main one, and afterwards picks the wanted keys from that
 * store. String escapes are undone at that point, so splitExecCommand expects the already
 * unescaped exec and applies the second, separate layer of quoting to it. Both stop at the first
 * problem and return its message in Parsed instead of a partial result.
 */
#include "platform/linux/DesktopEntry.hpp"

#include <map>
#include <set>

#include "core/base/NumberText.hpp"
#include "core/base/Utf8.hpp"

namespace orvanescope {
namespace {

constexpr std::string_view mainGroup = "Desktop Entry";

// A carriage return is not blank, so a file with CRLF line ends is refused at its first header or
// empty line.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimLeadingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trimTrailingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// "Name" or "Name[locale]".
bool isValidKey(std::string_view key) {
    const auto open = key.find('[');
    // Without a bracket, open is npos and substr takes the whole key. For Name[de] the base is
    // Name and the locale text is "de]", whose closing bracket is checked and cut off below.
    const std::string_view base = key.substr(0, open);
    if (base.empty()) return false;
    for (char c : base) {
        if (!isKeyCharacter(c)) return false;
    }
    if (open == std::string_view::npos) return true;
    const std::string_view locale = key.substr(open + 1);
    if (locale.size() < 2 || locale.back() != ']') return false;
    for (char c : locale.substr(0, locale.size() - 1)) {
        if (c == '[' || c == ']' || isBlank(c) || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

bool isValidGroupName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // The cast keeps bytes from 0x80 up from comparing as negative, so group names in other
        // scripts pass.
        if (c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string lineError(std::size_t lineNumber, std::string_view what) {
    return "line " + formatInt(static_cast<long long>(lineNumber)) + ": " + std::string(what);
}

// Undoes the escapes of a value of type string.
Parsed<std::string> unescapeString(std::string_view key, std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // A backslash needs a partner: without this check the ++i below would read past the end of
        // raw.
        if (i + 1 == raw.size()) return Parsed<std::string>::failure(std::string(key) + " ends with a lone backslash");
        switch (raw[++i]) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            default:
                return Parsed<std::string>::failure(std::string(key) + " holds the unknown escape \\" +
                                                    std::string(1, raw[i]));
        }
    }
    return {std::move(out), {}};
}

}  // namespace

Parsed<DesktopEntry> DesktopEntry::parse(std::string_view text) {
    using Result = Parsed<DesktopEntry>;
    if (!isValidUtf8(text)) return Result::failure("the file is not valid UTF-8");

    std::set<std::string, std::less<>> groups;
    bool inMainGroup = false;
    std::set<std::string, std::less<>> keysOfGroup;
    std::map<std::string, std::string, std::less<>> mainKeys;

    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // The bound is inclusive so that text ending in a newline gives one last empty line, which is
    // skipped. Without a final newline, end becomes text.size() and start moves one beyond it,
    // which ends the loop. Empty text makes a single pass and then fails for want of a group.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimLeadingBlanks(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;

        if (line.empty() || line.front() == '#') continue;

        if (line.front() == '[') {
            const std::string_view header = trimTrailingBlanks(line);
            if (header.size() < 2 || header.back() != ']') return Result::failure(lineError(lineNumber, "malformed group header"));
            const std::string_view name = header.substr(1, header.size() - 2);
            if (!isValidGroupName(name)) return Result::failure(lineError(lineNumber, "malformed group name"));
            if (groups.empty() && name != mainGroup)
                return Result::failure(lineError(lineNumber, "the first group must be [Desktop Entry]"));
            if (!groups.emplace(name).second) return Result::failure(lineError(lineNumber, "the group appears twice"));
            inMainGroup = name == mainGroup;
            // Keys need to be unique only within their group, so the same key may appear again
            // under another header.
            keysOfGroup.clear();
            continue;
        }

        if (groups.empty()) return Result::failure(lineError(lineNumber, "a key before the first group"));
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            return Result::failure(lineError(lineNumber, "neither a group header, a key nor a comment"));
        const std::string_view key = trimTrailingBlanks(line.substr(0, equals));
        if (!isValidKey(key)) return Result::failure(lineError(lineNumber, "malformed key"));
        // Name and Name[de] count as different keys. Groups whose keys are not stored are checked
        // as well, so a repeat there also refuses the file.
        if (!keysOfGroup.emplace(key).second) return Result::failure(lineError(lineNumber, "the key appears twice in its group"));
        // Only the first equals sign separates, so "Exec=env A=b" stores "env A=b". Trailing
        // blanks stay part of the value, which means "Hidden=true " with a space at the end is
        // refused later.
        if (inMainGroup) mainKeys.emplace(key, trimLeadingBlanks(line.substr(equals + 1)));
    }
    if (groups.empty()) return Result::failure("no [Desktop Entry] group");

    DesktopEntry entry;
    std::string error;
    // Once one value fails, later calls return nothing without unescaping, so error keeps the
    // first message. A key that is merely absent leaves error empty.
    auto stringKey = [&](std::string_view key) -> std::optional<std::string> {
        const auto found = mainKeys.find(key);
        if (found == mainKeys.end() || !error.empty()) return std::nullopt;
        auto value = unescapeString(key, found->second);
        if (!value) error = value.error;
        return value.value;
    };
    const auto type = stringKey("Type");
    const auto name = stringKey("Name");
    entry.exec = stringKey("Exec");
    entry.tryExec = stringKey("TryExec");
    entry.workingDirectory = stringKey("Path");
    // Must come before the checks for missing keys: a Type with a bad escape also yields no value
    // and would otherwise be reported as missing.
    if (!error.empty()) return Result::failure(error);
    if (!type) return Result::failure("the Type key is missing");
    if (!name) return Result::failure("the Name key is missing");
    entry.type = *type;
    entry.name = *name;
    // Compared as raw text, without undoing escapes; an absent key leaves hidden at false.
    if (const auto hidden = mainKeys.find(std::string_view("Hidden")); hidden != mainKeys.end()) {
        if (hidden->second == "true") {
            entry.hidden = true;
        } else if (hidden->second != "false") {
            return Result::failure("Hidden must be true or false");
        }
    }
    return {std::move(entry), {}};
}

Parsed<std::vector<std::string>> splitExecCommand(std::string_view exec) {
    using Result = Parsed<std::vector<std::string>>;
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    constexpr std::string_view fieldCodes = "fFuUickdDnNvm";
    constexpr std::string_view quotedEscapes = "\"`$\\";

    std::vector<std::string> arguments;
    std::size_t i = 0;
    const std::size_t n = exec.size();
    // Each round skips a space or reads one whole argument. For example, app --open=%f %U 50%%
    // gives the three arguments app, --open= and 50%.
    while (i < n) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        if (exec[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n && !closed) {
                const char c = exec[i];
                if (c == '\\') {
                    // This is the second layer of escaping. For a literal dollar sign the file
                    // holds \\$ inside the quotes; parse reduces that to \$, and here it becomes
                    // $.
                    if (i + 1 == n || quotedEscapes.find(exec[i + 1]) == std::string_view::npos)
                        return Result::failure("a backslash inside quotes must escape \", `, $ or \\");
                    argument += exec[i + 1];
                    i += 2;
                } else if (c == '"') {
                    closed = true;
                    ++i;
                } else if (c == '`' || c == '$') {
                    return Result::failure(std::string("an unescaped ") + c + " inside quotes");
                } else if (c == '%') {
                    if (i + 1 == n || exec[i + 1] != '%') return Result::failure("a field code inside quotes");
                    argument += '%';
                    i += 2;
                } else {
                    argument += c;
                    ++i;
                }
            }
            if (!closed) return Result::failure("a quote is not closed");
            // Refuses text glued to a closing quote, as in "a"b. The opposite case, a"b", fails
            // further down because the quote is a reserved character there.
            if (i < n && exec[i] != ' ') return Result::failure("a quote must enclose a whole argument");
            // Pushed even when empty, so a pair of quotes with nothing between them passes an
            // empty argument.
            arguments.push_back(std::move(argument));
            continue;
        }
        bool hadFieldCode = false;
        while (i < n && exec[i] != ' ') {
            const char c = exec[i];
            if (c == '%') {
                if (i + 1 == n) return Result::failure("a lone % at the end");
                const char code = exec[i + 1];
                if (code == '%') {
                    argument += '%';
                } else if (fieldCodes.find(code) != std::string_view::npos) {
                    hadFieldCode = true;  // no files, URLs or icons are passed on
                } else {
                    return Result::failure(std::string("the unknown field code %") + code);
                }
                i += 2;
            } else if (reserved.find(c) != std::string_view::npos) {
                return Result::failure(std::string("the reserved character ") + c + " outside quotes");
            } else {
                argument += c;
                ++i;
            }
        }
        // Drops an argument such as %U that leaves no text behind, while --open=%f stays as
        // --open= because it has text of its own.
        if (argument.empty() && hadFieldCode) continue;
        arguments.push_back(std::move(argument));
    }
    // Covers an empty value, one of spaces only and one made of nothing but field codes.
    if (arguments.empty()) return Result::failure("Exec names no program");
    return {std::move(arguments), {}};
}

}  // namespace orvanescope
