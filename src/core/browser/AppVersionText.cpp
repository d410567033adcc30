/*
 * Builds the version label from two optional strings, reading the build number only when the short
 * version lacks a full stop.
 */
#include "core/browser/AppVersionText.hpp"

namespace orvanescope {

std::string appVersionText(const std::optional<std::string>& shortVersion, const std::optional<std::string>& build) {
    const std::string s = shortVersion.value_or("0.0.1");
    if (s.find('.') != std::string::npos) return s;
    return s + "." + build.value_or("1");
}

}  // namespace orvanescope
