#pragma once
// The application's version keys, as the build sets them.

#include <optional>
#include <string>

namespace orvanescope {

struct BundleInfo {
    std::optional<std::string> shortVersion;  // e.g. "0.1.0"
    std::optional<std::string> build;         // e.g. "1"

    // The values this build was configured with.
    static BundleInfo current();
};

// "Version 0.1.0 (Build 1)", with "0.0.1" and "1" standing in for missing keys.
std::string aboutVersionLine(const BundleInfo& info);

}  // namespace orvanescope
