#pragma once
// What the scan pass reads from the operating system's Wi-Fi stack. The Linux
// layer implements it over nl80211; tests use InMemoryWiFiClient.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/wifi/LiveScanStatus.hpp"

namespace orvanescope {

// A channel as the Wi-Fi stack reports it.
struct PlatformChannel {
    int number = 0;
    int bandCode = 0;   // 1 = 2.4 GHz, 2 = 5 GHz, 3 = 6 GHz, anything else unknown
    int widthCode = 0;  // 1 = 20, 2 = 40, 3 = 80, 4 = 160, 5 = 320 MHz, anything else unknown
};

// Which security types a scanned network advertises support for.
struct PlatformSecuritySupport {
    bool wpa3Personal = false;  // SAE
    bool wpa2Personal = false;  // PSK
    bool enterprise = false;    // WPA / WPA2 / WPA3 enterprise (802.1X)
    bool wep = false;           // static or dynamic WEP
    bool owe = false;           // Enhanced Open
    bool open = false;
};

// One network of a scan result.
struct PlatformNetwork {
    std::optional<std::string> ssid;
    std::optional<std::vector<std::uint8_t>> ssidData;  // the raw name bytes
    std::optional<std::string> bssid;                   // "aa:bb:cc:dd:ee:ff"
    std::optional<PlatformChannel> channel;
    int rssi = 0;   // dBm
    int noise = 0;  // dBm
    std::optional<std::string> countryCode;
    int beaconInterval = 0;  // time units
    std::optional<std::vector<std::uint8_t>> informationElementData;
    PlatformSecuritySupport security;
};

// The PHY mode codes of the active link.
enum class PlatformPHYMode : int { none = 0, a = 1, b = 2, g = 3, n = 4, ac = 5, ax = 6, be = 7 };

// The computer's own Wi-Fi interface.
class WiFiInterface {
public:
    virtual ~WiFiInterface() = default;

    virtual std::optional<std::string> interfaceName() const = 0;
    virtual std::optional<std::string> ssid() const = 0;   // absent or empty when not associated
    virtual std::optional<std::string> bssid() const = 0;
    virtual int rssi() const = 0;
    virtual int noise() const = 0;
    virtual double transmitRate() const = 0;  // Mbps
    virtual std::optional<PlatformChannel> channel() const = 0;
    virtual int activePHYMode() const = 0;    // a PlatformPHYMode value, or anything else

    // Every visible network, or no value when the scan failed.
    virtual std::optional<std::vector<PlatformNetwork>> scanForNetworks() const = 0;

    // Whether the latest scanForNetworks() got a fresh scan under way, its own or one it asked the system
    // for (active), and why not when it could only read what other programs' scans left behind.
    struct ScanTrigger {
        LiveScanStatus status = LiveScanStatus::active;
        int error = 0;  // scanFailed: the system's error number
    };
    virtual ScanTrigger scanTrigger() const { return {}; }
};

// Gives the default Wi-Fi interface, or none.
class WiFiClient {
public:
    virtual ~WiFiClient() = default;
    virtual const WiFiInterface* defaultInterface() const = 0;
    // Whether the latest defaultInterface() gave none because every radio that has an interface is
    // switched off (rfkill), rather than for want of an interface.
    virtual bool radioSwitchedOff() const { return false; }
    // Ends any wait on the system under way and every later one (the scanner is stopping for good); what
    // was waited for then reads as it stands. Any thread.
    virtual void interrupt() const {}
};

}  // namespace orvanescope
