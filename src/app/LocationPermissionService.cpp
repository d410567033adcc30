#include "app/LocationPermissionService.hpp"

#include <QCoreApplication>
#include <QMetaObject>

#include "app/MainThreadNotifications.hpp"
#include "core/base/NotificationCenter.hpp"
#include "core/base/NotificationNames.hpp"
#include "platform/linux/LinuxLocationAuthority.hpp"

namespace orvanescope {

LocationPermissionService& LocationPermissionService::shared() {
    static LocationPermissionService* const instance = [] {
        auto* service = new LocationPermissionService(std::make_shared<LinuxLocationAuthority>());
        // Post routines run in reverse order of registration, so services built on top of this one (and
        // registered later) are gone before it.
        qAddPostRoutine([] { delete instance; });
        return service;
    }();
    return *instance;
}

LocationPermissionService::LocationPermissionService(std::shared_ptr<LocationAuthority> authority, QObject* parent)
    : QObject(parent), authority_(std::move(authority)) {
    installMainThreadNotificationDelivery();
    setAuthorizationStatus(authority_->authorizationStatus());
    authority_->setAuthorizationChangeHandler([this] { authorizationDidChange(); });
    if (status_.load() == LocationAuthorizationStatus::notDetermined) authority_->requestAlwaysAuthorization();
}

LocationPermissionService::~LocationPermissionService() {
    // Waits for a decision under way on another thread, so none reaches a destroyed service.
    authority_->setAuthorizationChangeHandler({});
}

void LocationPermissionService::requestAuthorization() {
    switch (status_.load()) {
    case LocationAuthorizationStatus::notDetermined:
        authority_->requestAlwaysAuthorization();
        authority_->startUpdatingLocation();
        break;
    case LocationAuthorizationStatus::restricted:
    case LocationAuthorizationStatus::denied:
        authority_->openPrivacySettings();
        break;
    case LocationAuthorizationStatus::authorizedAlways:
    case LocationAuthorizationStatus::authorizedWhenInUse:
        break;
    }
}

void LocationPermissionService::authorizationDidChange() {
    const LocationAuthorizationStatus status = authority_->authorizationStatus();
    if (status == LocationAuthorizationStatus::authorizedAlways) authority_->stopUpdatingLocation();
    // Always queued, so the authority's callback returns at once; dropped if the service is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, status] {
            setAuthorizationStatus(status);
            NotificationCenter::defaultCenter().post(std::string(NotificationName::orvanescopeLocationDidChange));
        },
        Qt::QueuedConnection);
}

void LocationPermissionService::setAuthorizationStatus(LocationAuthorizationStatus status) {
    if (status_.exchange(status) != status) emit authorizationStatusChanged();
}

}  // namespace orvanescope
