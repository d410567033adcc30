#pragma once
// Linux has no location authorization for Wi-Fi scans: every name and BSSID is visible, so the status is
// always "authorized always" and no decision ever comes.

#include "core/wifi/LocationAuthority.hpp"

namespace orvanescope {

class LinuxLocationAuthority final : public LocationAuthority {
public:
    LocationAuthorizationStatus authorizationStatus() const override;
    void requestAlwaysAuthorization() override;
    void startUpdatingLocation() override;
    void stopUpdatingLocation() override;
    void setAuthorizationChangeHandler(std::function<void()> handler) override;
    // There is no privacy page to open.
    void openPrivacySettings() override;
};

}  // namespace orvanescope
