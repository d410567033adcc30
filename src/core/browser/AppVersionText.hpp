#pragma once
// The application version as the version badges show it.

#include <optional>
#include <string>

namespace orvanescope {

// The short version when it holds a full stop, else the short version, a full
// stop and the build number. A missing short version reads "0.0.1", a missing
// build number "1": "1.4" → "1.4", "2" + "37" → "2.37", "2" → "2.1".
std::string appVersionText(const std::optional<std::string>& shortVersion, const std::optional<std::string>& build);

}  // namespace orvanescope
