/*
 * Asks NetworkManager for a scan in two chained bus steps: the interface name is resolved to a
 * device object path, and that reply sends RequestScan to the path. The work is queued to the
 * application object's thread, and a failure at any step ends the chain silently.
 */
#include "app/shell/NetworkManagerScan.hpp"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace orvanescope {

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");

void sendRequestScan(const QDBusObjectPath& device) {
    QDBusMessage request = QDBusMessage::createMethodCall(
        kService, device.path(), QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless"),
        QStringLiteral("RequestScan"));
    // The method takes a dictionary of options, so an empty one must still be sent for the
    // signature to match.
    request << QVariantMap{};
    QDBusConnection::systemBus().send(request);
}

void requestOnMainThread(const QString& interfaceName) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return;
    QDBusMessage lookup = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/NetworkManager"),
                                                         kService, QStringLiteral("GetDeviceByIpIface"));
    lookup << interfaceName;
    // Parented to the application, so a watcher whose reply never arrives is still freed with it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(lookup), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        if (reply.isValid()) sendRequestScan(reply.value());
        // Deferred, because the watcher is still emitting the signal that runs this lambda.
        call->deleteLater();
    });
}

}  // namespace

void requestNetworkManagerScan(const std::string& interfaceName) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    QMetaObject::invokeMethod(
        application, [name = QString::fromStdString(interfaceName)] { requestOnMainThread(name); },
        Qt::QueuedConnection);
}

}  // namespace orvanescope
