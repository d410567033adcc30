#pragma once
// Launches the maker's sibling diagnostic application, Keelpath, or names its
// download page when it is not installed. Stateless.

#include <functional>
#include <string>
#include <string_view>

#include "platform/Workspace.hpp"

namespace orvanescope {

struct AppBridgeService {
    static constexpr std::string_view keelpathBundleID = "app.keelpath.console";
    // The former identifier, used only when the current one is not installed.
    static constexpr std::string_view legacyKeelpathBundleID = "com.keelpath.app";

    // The download page, an absolute https URL fixed when the program is built
    // (CMake setting ORVANESCOPE_KEELPATH_DOWNLOAD_URL).
    static const std::string& downloadURL();

    // Starts the application through this desktop's workspace (XDG desktop entries).
    static void openKeelpath(std::function<void(bool)> completion = {});

    // The current identifier wins when both are installed. `completion` gets
    // false at once when neither is, else whether the start succeeded. With the
    // XDG workspace it always runs before this returns, on the caller's thread.
    static void openKeelpath(Workspace& workspace, std::function<void(bool)> completion);
};

}  // namespace orvanescope
