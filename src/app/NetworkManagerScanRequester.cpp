/*
 * Turns an interface name into a NetworkManager device path with one blocking D-Bus call, then
 * requests a scan on that path with a second. A failure of the first call ends the attempt with
 * false. A refusal of the second still counts as success when its message says that a scan is
 * running or has just finished. The object holds just the connection and the timeout, and
 * requestScan changes neither.
 */
#include "app/NetworkManagerScanRequester.hpp"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

#include <utility>

namespace orvanescope {
namespace {

const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString managerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString wirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");

}  // namespace

NetworkManagerScanRequester::NetworkManagerScanRequester(QDBusConnection bus, std::chrono::milliseconds timeout)
    : bus_(std::move(bus)), timeout_(timeout) {}

bool NetworkManagerScanRequester::requestScan(const std::string& interfaceName) const {
    if (!bus_.isConnected()) return false;
    const int timeout = static_cast<int>(timeout_.count());

    QDBusMessage find = QDBusMessage::createMethodCall(service, managerPath, managerInterface,
                                                       QStringLiteral("GetDeviceByIpIface"));
    find << QString::fromStdString(interfaceName);
    // Errors and timeouts come back as a message of another type, so the type is checked before
    // the arguments are read.
    const QDBusMessage device = bus_.call(find, QDBus::Block, timeout);
    if (device.type() != QDBusMessage::ReplyMessage || device.arguments().size() != 1) return false;
    const QVariant path = device.arguments().constFirst();
    // A reply of another type would otherwise convert to an empty path.
    if (!path.canConvert<QDBusObjectPath>()) return false;
    const QString devicePath = path.value<QDBusObjectPath>().path();
    if (devicePath.isEmpty()) return false;

    QDBusMessage scan = QDBusMessage::createMethodCall(service, devicePath, wirelessInterface,
                                                       QStringLiteral("RequestScan"));
    scan << QVariantMap{};  // no options: all channels, the wildcard SSID
    const QDBusMessage reply = bus_.call(scan, QDBus::Block, timeout);
    if (reply.type() == QDBusMessage::ReplyMessage) return true;
    // NetworkManager gives one error name for every refusal; only its words tell them apart.
    if (reply.errorName() != QLatin1String("org.freedesktop.NetworkManager.Device.NotAllowed")) return false;
    const QString words = reply.errorMessage();
    // Either phrase is enough; a refusal in other words counts as a failure.
    return words.contains(QLatin1String("immediately following previous scan")) ||
           words.contains(QLatin1String("while already scanning"));
}

}  // namespace orvanescope
