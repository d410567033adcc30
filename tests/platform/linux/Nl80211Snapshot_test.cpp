// From the kernel's reply to the user's files: outside text that is not UTF-8
// enters the records repaired, so the snapshot file and the text report carry it.

#include <linux/nl80211.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/Utf8.hpp"
#include "core/snapshot/SnapshotFile.hpp"
#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "core/wifi/ScanPass.hpp"
#include "platform/linux/Nl80211Conversions.hpp"
#include "platform/support/AttributeBuilder.hpp"

namespace orvanescope {
namespace {

using namespace nl80211;
using testing::AttributeBuilder;
using testing::ByteVector;
using testing::element;

TEST(Nl80211SnapshotTest, AnInterfaceNameOfAnyBytesGivesAValidSnapshotFileAndReport) {
    // The kernel allows any bytes in a name but "/", ":" and blanks.
    AttributeBuilder message;
    // 0xFF occurs nowhere in UTF-8, and 0xC3 opens a two-byte sequence that '0' cannot complete,
    // so each is invalid by itself. The 0xFC in the SSID is invalid as well.
    message.u32(NL80211_ATTR_IFINDEX, 4)
        .put(NL80211_ATTR_IFNAME, {'w', 'l', 0xFF, 0xC3, '0', 0})
        .u32(NL80211_ATTR_IFTYPE, NL80211_IFTYPE_STATION)
        .put(NL80211_ATTR_SSID, {'M', 0xFC, 'h', 'l', 'e'})
        .u32(NL80211_ATTR_WIPHY_FREQ, 2437);
    const auto interface = decodeInterface(message.bytes());
    ASSERT_TRUE(interface);
    ScanEntry associated;
    associated.bssid = {0x02, 0, 0, 0, 0x03, 0};
    associated.frequency = 2437;
    associated.signalMbm = -5500;
    associated.elements = element(0, {'M', 0xFC, 'h', 'l', 'e'});
    // Takes the name and SSID from the interface reply and the rest of the link from the scan
    // entry; no station is given.
    const LinkState link = linkStateFrom(*interface, associated, std::nullopt, {});

    InMemoryInterfaceState state;
    state.interfaceName = link.interfaceName;
    state.ssid = link.ssid;
    state.bssid = link.bssid;
    state.rssi = link.rssi;
    state.channel = link.channel;
    // The one network comes from the same scan entry as the link, so the pass can recognise it as
    // the current network.
    state.networks = std::vector<PlatformNetwork>{*toPlatformNetwork(associated, {})};
    const InMemoryWiFiClient client(state);
    const ScanPassResult pass = runScanPass(client, true, TimePoint{});
    // Each bad byte became one U+FFFD, written EF BF BD. The literal is split before "0" because a
    // hex escape takes in every hex digit that follows, and would read \xBD0.
    EXPECT_EQ(pass.telemetry.interfaceName, "wl\xEF\xBF\xBD\xEF\xBF\xBD" "0");
    ASSERT_EQ(pass.accessPoints.size(), 1u);
    EXPECT_TRUE(pass.accessPoints[0].isCurrentNetwork);

    const auto snapshot = WiFiEnvironmentSnapshot::make(TimePoint{}, pass.telemetry.interfaceName, 1, pass.telemetry,
                                                        pass.accessPoints, {});
    const SnapshotEncodeResult encoded = snapshot.exportJSON();
    ASSERT_TRUE(encoded.ok()) << encoded.error;
    const std::string& json = *encoded.text;
    const auto path = std::filesystem::path(::testing::TempDir()) / "nl80211-odd-name.json";
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before it is read back. Binary mode keeps the bytes as encoded.
    std::ofstream(path, std::ios::binary) << json;
    const SnapshotReadResult read = readSnapshotFile(path);
    // Removed before the assertion, so a failed read leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.snapshot->interfaceName, pass.telemetry.interfaceName);
    EXPECT_EQ(read.snapshot->associatedSSID, "M\xEF\xBF\xBDhle");
    EXPECT_EQ(read.snapshot->accessPoints.at(0).ssid, "M\xEF\xBF\xBDhle");

    const std::string report = snapshot.exportText();
    EXPECT_TRUE(isValidUtf8(report));
    // The report must hold the same repaired name as the telemetry; valid UTF-8 alone would also
    // pass if the name had been dropped.
    EXPECT_NE(report.find(pass.telemetry.interfaceName), std::string::npos);
}

}  // namespace
}  // namespace orvanescope
