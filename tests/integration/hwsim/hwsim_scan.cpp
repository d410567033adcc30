// Runs inside the throw-away VM of the hwsim integration test: scan passes
// over one nl80211 client, as the scanner runs them, each printed as one line
// per record for the host side to check (tab-separated key=value fields,
// the first field naming the run and, from the second pass on, the pass:
// "root", "root.2"): LINK and NET lines for what the client reported (or
// NOINTERFACE), TELEMETRY and AP lines for what the pass made of it, MERGED
// lines for the scanner's list after merging the pass into it, and an END
// line with the pass's status and the client's debugging lines.
//
//   orvanescope_hwsim_scan RUN [--unprivileged] [--passes N]
//
// --unprivileged drops root first, to show what an ordinary user gets.
// Between two passes the program creates /tmp/RUN.ready<k> and waits for
// /tmp/RUN.go<k> before pass k, so the VM can change the air in between.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/base/NumberText.hpp"
#include "core/wifi/Merge.hpp"
#include "core/wifi/OUIRegistry.hpp"
#include "core/wifi/RadioEnums.hpp"
#include "core/wifi/ScanPass.hpp"
#include "platform/linux/Nl80211WiFiClient.hpp"

namespace {

using namespace orvanescope;

// The run and pass every line starts with.
std::string runTag;

class Line {
public:
    explicit Line(const char* kind) : text_(runTag + "\t" + kind) {}
    Line& field(const char* key, std::string_view value) {
        text_.append("\t").append(key).append("=").append(value);
        return *this;
    }
    Line& field(const char* key, int value) { return field(key, formatInt(value)); }
    Line& field(const char* key, double value) { return field(key, formatTrimmed(value, 1)); }
    Line& flag(const char* key, bool value) { return field(key, std::string_view(value ? "1" : "0")); }
    Line& maybe(const char* key, const std::optional<std::string>& value) { return field(key, value ? std::string_view(*value) : "-"); }
    Line& channel(const std::optional<PlatformChannel>& channel) {
        if (!channel) return field("channel", std::string_view("-"));
        return field("channel", channel->number).field("band", channel->bandCode).field("width", channel->widthCode);
    }
    void print() const { std::printf("%s\n", text_.c_str()); }

private:
    std::string text_;
};

// Passes everything through and keeps what the interface reported, so one
// scan shows both the platform records and the pass's records.
class RecordingInterface final : public WiFiInterface {
public:
    explicit RecordingInterface(const WiFiInterface& inner) : inner_(inner) {}
    std::optional<std::string> interfaceName() const override { return inner_.interfaceName(); }
    std::optional<std::string> ssid() const override { return inner_.ssid(); }
    std::optional<std::string> bssid() const override { return inner_.bssid(); }
    int rssi() const override { return inner_.rssi(); }
    int noise() const override { return inner_.noise(); }
    double transmitRate() const override { return inner_.transmitRate(); }
    std::optional<PlatformChannel> channel() const override { return inner_.channel(); }
    int activePHYMode() const override { return inner_.activePHYMode(); }
    std::optional<std::vector<PlatformNetwork>> scanForNetworks() const override {
        networks = inner_.scanForNetworks();
        return networks;
    }
    ScanTrigger scanTrigger() const override { return inner_.scanTrigger(); }

    mutable std::optional<std::vector<PlatformNetwork>> networks;

private:
    const WiFiInterface& inner_;
};

class RecordingClient final : public WiFiClient {
public:
    explicit RecordingClient(const WiFiClient& inner) : inner_(inner) {}
    const WiFiInterface* defaultInterface() const override {
        const WiFiInterface* interface = inner_.defaultInterface();
        if (!interface) return nullptr;
        recorded.emplace(*interface);
        return &*recorded;
    }
    bool radioSwitchedOff() const override { return inner_.radioSwitchedOff(); }

    mutable std::optional<RecordingInterface> recorded;

private:
    const WiFiClient& inner_;
};

void printPlatformRecords(const RecordingInterface& interface) {
    Line("LINK")
        .maybe("name", interface.interfaceName())
        .maybe("ssid", interface.ssid())
        .maybe("bssid", interface.bssid())
        .field("rssi", interface.rssi())
        .field("noise", interface.noise())
        .field("rate", interface.transmitRate())
        .channel(interface.channel())
        .field("phy", interface.activePHYMode())
        .print();
    if (!interface.networks) {
        Line("SCANFAILED").print();
        return;
    }
    for (const auto& network : *interface.networks) {
        const auto& s = network.security;
        const auto elements = network.informationElementData ? network.informationElementData->size() : 0;
        Line("NET")
            .maybe("bssid", network.bssid)
            .maybe("ssid", network.ssid)
            .channel(network.channel)
            .field("rssi", network.rssi)
            .field("noise", network.noise)
            .field("beacon", network.beaconInterval)
            .field("elements", static_cast<int>(elements))
            .flag("wpa3", s.wpa3Personal)
            .flag("wpa2", s.wpa2Personal)
            .flag("enterprise", s.enterprise)
            .flag("wep", s.wep)
            .flag("owe", s.owe)
            .flag("open", s.open)
            .print();
    }
}

void printPass(const ScanPassResult& pass) {
    const HardwareTelemetry& t = pass.telemetry;
    Line("TELEMETRY")
        .field("interface", t.interfaceName)
        .maybe("ssid", t.associatedSSID)
        .maybe("bssid", t.associatedBSSID)
        .field("rssi", t.rssi)
        .field("noise", t.noise)
        .field("txRate", t.txRate)
        .field("channel", t.channel)
        .field("band", rawValue(t.band))
        .field("width", rawValue(t.width))
        .field("standard", rawValue(t.standard))
        .print();
    for (const auto& ap : pass.accessPoints) {
        Line("AP")
            .field("bssid", ap.bssid)
            .field("ssid", ap.ssid)
            .field("vendor", ap.vendor)
            .field("channel", ap.channel)
            .field("band", rawValue(ap.band))
            .field("width", rawValue(ap.width))
            .field("centerFrequency", ap.centerFrequency)
            .field("country", ap.countryCode)
            .field("mode", ap.mode)
            .field("generation", rawValue(ap.generation))
            .field("security", rawValue(ap.security))
            .field("encryption", ap.encryption)
            .field("maxRate", ap.maxRate)
            .field("signal", ap.signal)
            .field("noise", ap.noise)
            .flag("current", ap.isCurrentNetwork)
            .flag("hidden", ap.isHidden)
            .field("elements", static_cast<int>(ap.informationElements.size()))
            .print();
    }
}

void printMerged(const std::vector<WiFiAccessPoint>& merged) {
    for (const auto& ap : merged) {
        Line("MERGED")
            .field("bssid", ap.bssid)
            .field("ssid", ap.ssid)
            .field("channel", ap.channel)
            .flag("current", ap.isCurrentNetwork)
            .field("samples", static_cast<int>(ap.history.size()))
            .print();
    }
}

const char* statusName(LiveScanStatus status) {
    switch (status) {
    case LiveScanStatus::active: return "active";
    case LiveScanStatus::scansNotPermitted: return "scansNotPermitted";
    case LiveScanStatus::interfaceDown: return "interfaceDown";
    case LiveScanStatus::scanFailed: return "scanFailed";
    case LiveScanStatus::radioOff: return "radioOff";
    case LiveScanStatus::noInterface: break;
    }
    return "noInterface";
}

bool waitForFile(const std::filesystem::path& path) {
    for (int i = 0; i < 3000; ++i) {
        if (std::filesystem::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s RUN [--unprivileged] [--passes N]\n", argv[0]);
        return 2;
    }
    const std::string run = argv[1];
    bool unprivileged = false;
    int passes = 1;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unprivileged") == 0) unprivileged = true;
        else if (std::strcmp(argv[i], "--passes") == 0 && i + 1 < argc) passes = std::atoi(argv[++i]);
    }
    if (unprivileged && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::perror("dropping root");
        return 2;
    }
    OUIRegistry::configureShared({});  // the built-in vendor rows, whatever data file is around

    bool scanRequested = false;
    std::string passLog;  // the client's debugging lines of the pass
    Nl80211ClientOptions options;
    // A full scan of every band takes close to 20 s under software emulation.
    options.scanTimeout = std::chrono::seconds(60);
    // Nobody here takes a request: an unprivileged pass can only read what root's scans left.
    options.requestScan = [&scanRequested](const std::string&) {
        scanRequested = true;
        return false;
    };
    options.debugLog = [&passLog](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        passLog.append(passLog.empty() ? "" : " | ").append(line);
    };
    const Nl80211WiFiClient client(options);
    const RecordingClient recording(client);

    std::vector<WiFiAccessPoint> merged;
    for (int pass = 1; pass <= passes; ++pass) {
        runTag = pass == 1 ? run : run + "." + std::to_string(pass);
        if (pass > 1) {
            std::ofstream(std::filesystem::path("/tmp") / (run + ".ready" + std::to_string(pass)));
            if (!waitForFile(std::filesystem::path("/tmp") / (run + ".go" + std::to_string(pass)))) {
                std::fprintf(stderr, "no go for pass %d\n", pass);
                return 1;
            }
        }
        scanRequested = false;
        passLog.clear();
        recording.recorded.reset();
        // Linux withholds no names, so the pass runs as authorized.
        const auto passTime = std::chrono::system_clock::now();
        ScanPassResult result = runScanPass(recording, true, passTime);
        if (recording.recorded) {
            printPlatformRecords(*recording.recorded);
            printPass(result);
        } else {
            Line("NOINTERFACE").field("status", statusName(result.liveStatus)).print();
        }
        const auto accessPoints = static_cast<int>(result.accessPoints.size());
        merged = mergeAccessPoints(std::move(merged), std::move(result.accessPoints), passTime, std::chrono::seconds(12), 100);
        printMerged(merged);
        const bool scanned = recording.recorded && recording.recorded->networks;
        Line("END")
            .field("networks", static_cast<int>(scanned ? recording.recorded->networks->size() : 0))
            .field("accessPoints", accessPoints)
            .flag("scanRequested", scanRequested)
            .field("status", statusName(result.liveStatus))
            .field("log", passLog.empty() ? std::string("-") : passLog)
            .print();
        std::fflush(stdout);
    }
    return 0;
}
