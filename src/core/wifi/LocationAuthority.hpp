#pragma once
// What the location service needs of the platform's location authorization: the status, a request, the
// location updates that make a platform show its prompt, a callback after each decision, and the privacy
// settings page. Linux withholds no network names, so its authority simply reports "authorized always".

#include <functional>

namespace orvanescope {

enum class LocationAuthorizationStatus : int {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3,  // the only status that counts as authorized
    authorizedWhenInUse = 4,
};

class LocationAuthority {
public:
    virtual ~LocationAuthority() = default;

    // Safe to call on any thread.
    virtual LocationAuthorizationStatus authorizationStatus() const = 0;
    virtual void requestAlwaysAuthorization() = 0;
    virtual void startUpdatingLocation() = 0;
    virtual void stopUpdatingLocation() = 0;

    // Called after every authorization decision, on a thread of the authority's choosing. Replacing the
    // handler (with an empty one to stop) waits for a call under way to return.
    virtual void setAuthorizationChangeHandler(std::function<void()> handler) = 0;

    // Opens the platform's location privacy settings, where it has any.
    virtual void openPrivacySettings() = 0;
};

}  // namespace orvanescope
