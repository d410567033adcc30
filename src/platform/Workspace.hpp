#pragma once
// The desktop services that launching the sibling application needs: finding an
// installed application by its identifier, starting it, and opening a web page.
// The Linux implementation works on XDG desktop entries (linux/XdgWorkspace.hpp);
// tests give their own folders.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace orvanescope {

class Workspace {
public:
    virtual ~Workspace() = default;

    // Where the application installed under `identifier` is described, or none
    // when no usable application has that identifier.
    virtual std::optional<std::filesystem::path> applicationLocation(std::string_view identifier) const = 0;

    // Starts the application described at `location`, detached from this process.
    // `completion` learns whether it started; it may run before this returns.
    virtual void openApplication(const std::filesystem::path& location, std::function<void(bool)> completion) = 0;

    // Hands `url` to the desktop's default handler; false when that could not be started.
    virtual bool openURL(std::string_view url) = 0;
};

}  // namespace orvanescope
