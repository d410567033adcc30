#pragma once
// The application version as the version badges show it, from what the
// application entry set: QCoreApplication::applicationVersion() is the short
// version, the application's "buildVersion" property the build number.
// Either may be missing.

#include <optional>
#include <string>

namespace orvanescope {

// The short version and the build number as the application entry set them;
// empty when missing (or, for the build, not a text).
std::optional<std::string> applicationShortVersion();
std::optional<std::string> applicationBuildVersion();

std::string applicationVersionText();

}  // namespace orvanescope
