// Runs inside the throw-away VM of the hwsim integration test: reads the
// station's link and a scan through the nl80211 client and prints one line
// per record for the host side to check. Tab-separated key=value fields.
//
//   orvanescope_hwsim_scan [--unprivileged]
//
// --unprivileged drops root first, to show what an ordinary user gets.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/NumberText.hpp"
#include "platform/linux/Nl80211WiFiClient.hpp"

namespace {

using namespace orvanescope;

class Line {
public:
    explicit Line(const char* kind) : text_(kind) {}
    Line& field(const char* key, const std::string& value) {
        text_ += '\t';
        text_ += key;
        text_ += '=';
        text_ += value;
        return *this;
    }
    Line& field(const char* key, int value) { return field(key, static_cast<long long>(value)); }
    Line& field(const char* key, long long value) { return field(key, formatInt(value)); }
    Line& flag(const char* key, bool value) { return field(key, std::string(value ? "1" : "0")); }
    Line& field(const char* key, const std::optional<std::string>& value) {
        return field(key, value.value_or("-"));
    }
    Line& channel(const std::optional<PlatformChannel>& channel) {
        if (!channel) return field("channel", std::string("-"));
        return field("channel", channel->number).field("band", channel->bandCode).field("width", channel->widthCode);
    }
    void print() const { std::printf("%s\n", text_.c_str()); }

private:
    std::string text_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool unprivileged = argc > 1 && std::strcmp(argv[1], "--unprivileged") == 0;
    if (unprivileged && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::perror("dropping root");
        return 2;
    }
    bool scanRequested = false;
    Nl80211ClientOptions options;
    options.scanTimeout = std::chrono::seconds(40);
    options.requestScan = [&scanRequested](const std::string&) { scanRequested = true; };
    const Nl80211WiFiClient client(options);

    const WiFiInterface* interface = client.defaultInterface();
    if (!interface) {
        Line("NOINTERFACE").print();
        return 1;
    }
    Line("LINK")
        .field("name", interface->interfaceName())
        .field("ssid", interface->ssid())
        .field("bssid", interface->bssid())
        .field("rssi", interface->rssi())
        .field("noise", interface->noise())
        .field("rate", formatTrimmed(interface->transmitRate(), 1))
        .channel(interface->channel())
        .field("phy", interface->activePHYMode())
        .print();

    const auto networks = interface->scanForNetworks();
    if (!networks) {
        Line("SCANFAILED").print();
        return 1;
    }
    for (const auto& network : *networks) {
        const auto& s = network.security;
        Line("NET")
            .field("bssid", network.bssid)
            .field("ssid", network.ssid)
            .channel(network.channel)
            .field("rssi", network.rssi)
            .field("noise", network.noise)
            .field("beacon", network.beaconInterval)
            .field("elements", static_cast<long long>(network.informationElementData ? network.informationElementData->size() : 0))
            .flag("wpa3", s.wpa3Personal)
            .flag("wpa2", s.wpa2Personal)
            .flag("enterprise", s.enterprise)
            .flag("wep", s.wep)
            .flag("owe", s.owe)
            .flag("open", s.open)
            .print();
    }
    Line("END").field("networks", static_cast<long long>(networks->size())).flag("scanRequested", scanRequested).print();
    return 0;
}
