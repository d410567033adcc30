/*
 * Runs the scan requester against a fake NetworkManager inside the test process and checks which
 * answers count as a scan taken. The fixture opens a D-Bus server and puts the fake on every peer
 * that connects. A test then makes the request from a second thread while the main thread
 * processes events, because the fake's answers depend on that loop. The outcome is judged from the
 * returned flag and from what the fake recorded. One separate test uses a connection that never
 * opened.
 */
#include "app/NetworkManagerScanRequester.hpp"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServer>
#include <QString>
#include <QDBusVirtualObject>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <future>
#include <optional>
#include <string>

#include "support/CoreApplication.hpp"

namespace orvanescope {
namespace {

using namespace std::chrono_literals;

// The two NetworkManager objects the requester talks to, served on a peer-to-peer connection (no bus
// daemon is needed: a peer gets every call, whatever its destination).
class FakeNetworkManager final : public QDBusVirtualObject {
public:
    QString managedInterface = QStringLiteral("wlp2s0");
    QString refusal;  // empty: the request is taken
    std::atomic<int> requests{0};
    QVariantMap lastOptions;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.path() == QLatin1String("/org/freedesktop/NetworkManager") &&
            message.interface() == QLatin1String("org.freedesktop.NetworkManager") &&
            message.member() == QLatin1String("GetDeviceByIpIface")) {
            // A call without arguments yields an empty string here, which differs from the managed
            // name, so it gets the same UnknownDevice error as a wrong name.
            if (message.arguments().value(0).toString() != managedInterface)
                return connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.NetworkManager.UnknownDevice"),
                                                                QStringLiteral("No device found")));
            return connection.send(message.createReply(
                QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/NetworkManager/Devices/3")))));
        }
        // The path must be the one handed out by GetDeviceByIpIface, and the options must have the
        // type a{sv}. A scan call that misses either falls through to false, which makes Qt answer
        // with an error.
        if (message.path() == QLatin1String("/org/freedesktop/NetworkManager/Devices/3") &&
            message.interface() == QLatin1String("org.freedesktop.NetworkManager.Device.Wireless") &&
            message.member() == QLatin1String("RequestScan") && message.signature() == QLatin1String("a{sv}")) {
            // Counted before the refusal is looked at, so refused requests count too.
            ++requests;
            lastOptions = qdbus_cast<QVariantMap>(message.arguments().value(0));
            if (!refusal.isEmpty())
                return connection.send(
                    message.createErrorReply(QStringLiteral("org.freedesktop.NetworkManager.Device.NotAllowed"), refusal));
            return connection.send(message.createReply());
        }
        return false;
    }
};

class NetworkManagerScanRequesterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::coreApplication();
        server_.emplace(QStringLiteral("unix:tmpdir=/tmp"));
        ASSERT_TRUE(server_->isConnected());
        server_->setAnonymousAuthenticationAllowed(true);
        // The signal hands over a const connection; the copy is a handle to the same one and
        // allows the registration. SubPath also routes calls below the path, such as those to
        // Devices/3, to the fake.
        QObject::connect(&*server_, &QDBusServer::newConnection, [this](const QDBusConnection& peer) {
            QDBusConnection connection(peer);
            connection.registerVirtualObject(QStringLiteral("/org/freedesktop/NetworkManager"), &manager_,
                                             QDBusConnection::SubPath);
        });
    }

    // Requests from another thread, as the scanner does, while this one serves.
    bool request(const std::string& interfaceName) {
        const QString address = server_->address();
        auto outcome = std::async(std::launch::async, [address, interfaceName] {
            const QDBusConnection peer = QDBusConnection::connectToPeer(address, QStringLiteral("fake-nm"));
            const bool accepted = NetworkManagerScanRequester(peer, 5s).requestScan(interfaceName);
            // Gives the name back, so that the next request in the same test opens a connection of
            // its own under it.
            QDBusConnection::disconnectFromPeer(QStringLiteral("fake-nm"));
            return accepted;
        });
        // Polling with a zero wait keeps the event loop turning. Blocking on the future instead
        // would stop the thread that has to serve the call.
        EXPECT_TRUE(testing::processEventsUntil([&] { return outcome.wait_for(0s) == std::future_status::ready; }));
        return outcome.get();
    }

    // Declared before the server and so destroyed after it: the fake outlives the server whose
    // peers use it.
    FakeNetworkManager manager_;
    std::optional<QDBusServer> server_;
};

TEST_F(NetworkManagerScanRequesterTest, AsksTheDeviceOfTheInterfaceToScan) {
    EXPECT_TRUE(request("wlp2s0"));
    EXPECT_EQ(manager_.requests, 1);
    EXPECT_TRUE(manager_.lastOptions.isEmpty());
}

TEST_F(NetworkManagerScanRequesterTest, OnlyARefusalForAScanJustDoneCountsAsTaken) {
    struct Case {
        const char* refusal;
        bool taken;
    };
    // The third text is the beginning of the other three, so matching on it alone would give the
    // wrong result for the last two refusals.
    const Case cases[] = {
        {"Scanning not allowed immediately following previous scan", true},
        {"Scanning not allowed while already scanning", true},
        {"Scanning not allowed", false},  // the policy said no
        {"Scanning not allowed while unavailable", false},
    };
    for (const auto& c : cases) {
        manager_.refusal = QString::fromUtf8(c.refusal);
        EXPECT_EQ(request("wlp2s0"), c.taken) << c.refusal;
    }
    // All four refusals came from the scan call itself, none from the device lookup.
    EXPECT_EQ(manager_.requests, 4);
}

TEST_F(NetworkManagerScanRequesterTest, UnknownInterfacesAreNotRequests) {
    EXPECT_FALSE(request("wlan9"));
    EXPECT_EQ(manager_.requests, 0);  // no device, so no scan was asked for
}

TEST(NetworkManagerScanRequesterWithoutBusTest, ReportsNothingRequested) {
    testing::coreApplication();
    // Nothing listens at this path, so the connection object exists but is not connected.
    const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                              QStringLiteral("no-bus"));
    EXPECT_FALSE(NetworkManagerScanRequester(none, 100ms).requestScan("wlp2s0"));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

}  // namespace
}  // namespace orvanescope
