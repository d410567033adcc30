#pragma once
// The application version as the version badges show it, from what the
// application entry set: QCoreApplication::applicationVersion() is the short
// version, the application's "buildVersion" property the build number.
// Either may be missing.

#include <string>

namespace orvanescope {

std::string applicationVersionText();

}  // namespace orvanescope
