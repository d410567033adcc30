#include "platform/linux/LinuxLocationAuthority.hpp"

namespace orvanescope {

LocationAuthorizationStatus LinuxLocationAuthority::authorizationStatus() const {
    return LocationAuthorizationStatus::authorizedAlways;
}

void LinuxLocationAuthority::requestAlwaysAuthorization() {}
void LinuxLocationAuthority::startUpdatingLocation() {}
void LinuxLocationAuthority::stopUpdatingLocation() {}
// Nothing ever changes, so the handler is never called and need not be kept.
void LinuxLocationAuthority::setAuthorizationChangeHandler(std::function<void()>) {}
void LinuxLocationAuthority::openPrivacySettings() {}

}  // namespace orvanescope
