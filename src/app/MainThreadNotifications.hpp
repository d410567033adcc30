#pragma once
// Lets NotificationCenter::defaultCenter() hand posts made on other threads to the application's thread.

namespace orvanescope {

// Call on the main thread, after the QCoreApplication exists; later calls do nothing. The services call it
// when they are built. Posts from other threads then wait in the main thread's event loop.
void installMainThreadNotificationDelivery();

}  // namespace orvanescope
