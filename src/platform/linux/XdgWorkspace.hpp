#pragma once
// The workspace over XDG desktop entries: an application identifier names the
// desktop entry "<identifier>.desktop" in the XDG application folders.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Workspace.hpp"

namespace orvanescope {

// $XDG_DATA_HOME/applications (default ~/.local/share), then each
// $XDG_DATA_DIRS entry's applications folder (default /usr/local/share:/usr/share),
// highest precedence first. Unset, empty or relative values count as absent.
std::vector<std::filesystem::path> xdgApplicationDirectories(const char* dataHome, const char* dataDirs,
                                                             const char* home);

class XdgWorkspace final : public Workspace {
public:
    // `applicationDirectories` in precedence order; `searchPath` is the PATH
    // used for TryExec, for Exec programs given by bare name and for xdg-open.
    XdgWorkspace(std::vector<std::filesystem::path> applicationDirectories, std::string searchPath);

    // The folders and PATH of this process's environment, read once.
    static XdgWorkspace& system();

    // The first folder holding "<identifier>.desktop" decides: its entry is the
    // application when it parses, is of Type=Application, is not Hidden, has an
    // Exec and its TryExec (if any) names an executable; otherwise there is none.
    std::optional<std::filesystem::path> applicationLocation(std::string_view identifier) const override;

    // Reads the entry again and starts its Exec command detached (no shell, no
    // field codes); `completion` runs before this returns.
    void openApplication(const std::filesystem::path& location, std::function<void(bool)> completion) override;

    // Runs "xdg-open <url>" detached; refuses text that does not start with a URL scheme.
    bool openURL(std::string_view url) override;

    const std::vector<std::filesystem::path>& applicationDirectories() const { return directories_; }

private:
    std::vector<std::filesystem::path> directories_;
    std::string searchPath_;
};

}  // namespace orvanescope
