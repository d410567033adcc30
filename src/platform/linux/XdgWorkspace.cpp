/*
 * Finds installed applications by identifier and starts them, or starts xdg-open for a URL, as
 * detached processes. launchFor is the one judge of a desktop entry: it reads, parses and checks
 * the file, then resolves its program on the search path. applicationLocation uses it to accept or
 * reject the entry it found, and openApplication runs it again before starting anything. The
 * folder list and search path are set at construction and the lookups change neither; failures
 * come back as an empty optional or false.
 */
#include "platform/linux/XdgWorkspace.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/linux/DesktopEntry.hpp"
#include "platform/linux/DetachedProcess.hpp"

namespace orvanescope {
namespace {

// Far above any real desktop entry; keeps a stray large file from being read whole.
constexpr std::uintmax_t maximumEntrySize = 1 << 20;

// Takes a getenv result as it comes: null, empty and relative values all give none, so callers
// need a single test.
std::optional<std::filesystem::path> absolutePath(const char* value) {
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// The regular-file test comes before the open, because opening a named pipe could block; symbolic
// links are followed. A file of exactly 1048576 bytes is still read, one byte more is refused.
std::optional<std::string> readSmallRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > maximumEntrySize) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// The identifier becomes part of a file name in each folder: a slash would make it reach into
// other folders, and a zero byte would end the path early in system calls.
bool isValidIdentifier(std::string_view identifier) {
    return !identifier.empty() && identifier.find('/') == std::string_view::npos &&
           identifier.find('\0') == std::string_view::npos;
}

// `arguments` starts with the program as the Exec line names it, while `executable` is the path
// found for that name.
struct Launch {
    std::filesystem::path executable;
    std::vector<std::string> arguments;
    std::optional<std::filesystem::path> workingDirectory;
};

// What starting the entry at `location` would run, or none when it is not a
// usable application entry.
std::optional<Launch> launchFor(const std::filesystem::path& location, std::string_view searchPath) {
    const auto text = readSmallRegularFile(location);
    if (!text) return std::nullopt;
    const auto entry = DesktopEntry::parse(*text);
    if (!entry) return std::nullopt;
    if (entry.value->type != "Application" || entry.value->hidden || !entry.value->exec) return std::nullopt;
    if (entry.value->tryExec && !findExecutable(*entry.value->tryExec, searchPath)) return std::nullopt;
    auto arguments = splitExecCommand(*entry.value->exec);
    if (!arguments) return std::nullopt;
    auto executable = findExecutable(arguments.value->front(), searchPath);
    if (!executable) return std::nullopt;
    // The program had to be looked up before this point, since the argument list is moved away
    // here.
    Launch launch{std::move(*executable), std::move(*arguments.value), std::nullopt};
    if (entry.value->workingDirectory && !entry.value->workingDirectory->empty())
        launch.workingDirectory = std::filesystem::path(*entry.value->workingDirectory);
    return launch;
}

// URL schemes start with a letter followed by letters, digits, "+", "-" or "."
// and end at ":"; this also keeps a text that starts with "-" from reading as an option.
bool startsWithScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    auto isAlpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!isAlpha(url.front())) return false;
    for (char c : url.substr(1, colon - 1)) {
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

std::vector<std::filesystem::path> xdgApplicationDirectories(const char* dataHome, const char* dataDirs,
                                                             const char* home) {
    std::vector<std::filesystem::path> folders;
    // A relative `dataHome` falls back to `home`; when neither is absolute the list has no
    // per-user folder.
    if (auto path = absolutePath(dataHome)) {
        folders.push_back(*path / "applications");
    } else if (auto homePath = absolutePath(home)) {
        folders.push_back(*homePath / ".local/share/applications");
    }
    const std::string_view dirs = (dataDirs != nullptr && *dataDirs != '\0') ? dataDirs : "/usr/local/share/:/usr/share/";
    std::size_t start = 0;
    // "/a:/b" gives "/a" from start 0 and "/b" from start 3, then start is 6 and the loop ends.
    // With `<=` a trailing colon yields one more, empty piece, which is dropped below as not
    // absolute.
    while (start <= dirs.size()) {
        auto end = dirs.find(':', start);
        if (end == std::string_view::npos) end = dirs.size();
        const std::filesystem::path folder(dirs.substr(start, end - start));
        start = end + 1;
        if (folder.is_absolute()) folders.push_back(folder / "applications");
    }
    return folders;
}

XdgWorkspace::XdgWorkspace(std::vector<std::filesystem::path> applicationDirectories, std::string searchPath)
    : directories_(std::move(applicationDirectories)), searchPath_(std::move(searchPath)) {}

XdgWorkspace& XdgWorkspace::system() {
    static XdgWorkspace workspace = [] {
        const char* path = std::getenv("PATH");
        return XdgWorkspace(xdgApplicationDirectories(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"),
                                                      std::getenv("HOME")),
                            path != nullptr ? path : "");
    }();
    return workspace;
}

std::optional<std::filesystem::path> XdgWorkspace::applicationLocation(std::string_view identifier) const {
    if (!isValidIdentifier(identifier)) return std::nullopt;
    const std::string fileName = std::string(identifier) + ".desktop";
    for (const auto& folder : directories_) {
        auto candidate = folder / fileName;
        std::error_code error;
        // Through the error code, a folder that cannot be examined counts as not holding the
        // entry, so the search goes on instead of throwing.
        if (!std::filesystem::exists(candidate, error)) continue;
        // The folder of highest precedence owns the identifier, even when its
        // entry is hidden or unusable: that is how users mask system entries.
        if (!launchFor(candidate, searchPath_)) return std::nullopt;
        return candidate;
    }
    return std::nullopt;
}

// The entry is judged anew, as the file may have changed since it was located. An unusable entry
// and a failed start both reach `completion` as false.
void XdgWorkspace::openApplication(const std::filesystem::path& location, std::function<void(bool)> completion) {
    const auto launch = launchFor(location, searchPath_);
    const bool started =
        launch && startDetached(launch->executable, launch->arguments, launch->workingDirectory) == 0;
    if (completion) completion(started);
}

bool XdgWorkspace::openURL(std::string_view url) {
    if (!startsWithScheme(url)) return false;
    const auto opener = findExecutable("xdg-open", searchPath_);
    if (!opener) return false;
    // The list begins with the program's own name, and the URL is one argument of its own. True
    // means that the opener was started, not that the URL was shown.
    return startDetached(*opener, {"xdg-open", std::string(url)}) == 0;
}

}  // namespace orvanescope
