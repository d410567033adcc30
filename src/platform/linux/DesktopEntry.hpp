#pragma once
// XDG desktop entries (".desktop" files), read strictly: a file that breaks the
// format is refused as a whole with a message, never half-read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanescope {

// A value or the reason there is none.
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;  // empty when `value` holds something

    explicit operator bool() const { return value.has_value(); }
    static Parsed failure(std::string message) { return {std::nullopt, std::move(message)}; }
};

// The keys of the "[Desktop Entry]" group that starting an application reads,
// with the string escapes (\s \n \t \r \\) already undone.
struct DesktopEntry {
    std::string type;
    std::string name;
    std::optional<std::string> exec;
    std::optional<std::string> tryExec;
    std::optional<std::string> workingDirectory;  // the Path key
    bool hidden = false;

    // The whole text of a desktop entry file. The first group must be
    // "[Desktop Entry]" and must carry Type and Name; groups and keys may not
    // repeat; Boolean values are exactly "true" or "false".
    static Parsed<DesktopEntry> parse(std::string_view text);
};

// Splits an Exec value into the program and its arguments by the desktop-entry
// quoting rules: arguments are separated by spaces and may be quoted in whole
// with double quotes, inside which \" \` \$ \\ stand for the character itself;
// reserved characters outside quotes are refused. Field codes are dropped
// (an argument made only of field codes disappears) and %% is a literal %.
// No shell is involved and nothing is expanded.
Parsed<std::vector<std::string>> splitExecCommand(std::string_view exec);

}  // namespace orvanescope
