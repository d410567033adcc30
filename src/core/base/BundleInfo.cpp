/*
 * Supplies the version and build strings from preprocessor definitions, each with a default for
 * builds that define none, and joins them into one line.
 */
#include "core/base/BundleInfo.hpp"

#ifndef ORVANESCOPE_VERSION_STRING
#define ORVANESCOPE_VERSION_STRING "0.0.1"
#endif
#ifndef ORVANESCOPE_BUILD_STRING
#define ORVANESCOPE_BUILD_STRING "1"
#endif

namespace orvanescope {

BundleInfo BundleInfo::current() { return {ORVANESCOPE_VERSION_STRING, ORVANESCOPE_BUILD_STRING}; }

std::string aboutVersionLine(const BundleInfo& info) {
    return "Version " + info.shortVersion.value_or("0.0.1") + " (Build " + info.build.value_or("1") + ")";
}

}  // namespace orvanescope
