#pragma once
// Lets NotificationCenter::defaultCenter() hand posts made on other threads to the application's thread.

namespace orvanescope {

// Idempotent; the services call it when they are built. Posts from other threads are queued to the
// QCoreApplication's thread and dropped once there is no application object.
void installMainThreadNotificationDelivery();

}  // namespace orvanescope
