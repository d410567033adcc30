/*
 * Resolves an identifier to a location through a workspace, then has that workspace start it and
 * passes the outcome to an optional callback.
 */
#include "platform/AppBridgeService.hpp"

#include "platform/AppBridgeSettings.hpp"
#include "platform/linux/XdgWorkspace.hpp"

namespace orvanescope {

const std::string& AppBridgeService::downloadURL() {
    static const std::string url(buildsettings::keelpathDownloadURL);
    return url;
}

void AppBridgeService::openKeelpath(std::function<void(bool)> completion) {
    openKeelpath(XdgWorkspace::system(), std::move(completion));
}

void AppBridgeService::openKeelpath(Workspace& workspace, std::function<void(bool)> completion) {
    const std::string_view chosen =
        workspace.applicationLocation(keelpathBundleID) ? keelpathBundleID : legacyKeelpathBundleID;
    // The former identifier may be absent too, so the result still needs its own check.
    const auto location = workspace.applicationLocation(chosen);
    if (!location) {
        if (completion) completion(false);
        return;
    }
    // The lambda owns the callback because it may run after this function has returned.
    workspace.openApplication(*location, [completion = std::move(completion)](bool started) {
        if (completion) completion(started);
    });
}

}  // namespace orvanescope
