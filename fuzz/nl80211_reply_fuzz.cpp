// Feeds arbitrary kernel replies through everything the nl80211 client does with them: the attribute
// decoding of interface, scan, station and survey messages, the interface and station choice, the link
// state, two passes of the sighting log, the conversion to platform records, and the scan pass over
// those. Checks that every text that comes out is valid UTF-8 and every figure lies in its range.
//
// Input: four bytes of settings (which interfaces are up, the interface read last time, the two pass
// times), then messages, each a kind byte (0 interface, 1 scan entry, 2 station, 3 survey), a 16-bit
// little-endian length and that many attribute bytes.

#include <linux/nl80211.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/Utf8.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "core/wifi/ScanPass.hpp"
#include "platform/linux/Nl80211Conversions.hpp"
#include "platform/linux/Nl80211Messages.hpp"
#include "platform/linux/Nl80211Selection.hpp"

namespace {

using namespace orvanescope;
using namespace orvanescope::nl80211;

void require(bool holds) {
    if (!holds) std::abort();
}

void requireText(const std::string& text) { require(isValidUtf8(text)); }
void requireText(const std::optional<std::string>& text) {
    if (text) requireText(*text);
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

void checkChannel(const std::optional<PlatformChannel>& channel) {
    if (!channel) return;
    require(inRange(channel->number, 1, 233));
    require(inRange(channel->bandCode, 1, 3));
    require(inRange(channel->widthCode, 0, 5));
}

void checkNetwork(const PlatformNetwork& network) {
    requireText(network.ssid);
    requireText(network.bssid);
    require(network.bssid && network.bssid->size() == 17);
    if (network.ssidData) require(!network.ssidData->empty() && network.ssidData->size() <= 32);
    checkChannel(network.channel);
    require(inRange(network.rssi, minimumDbm, maximumDbm));
    require(inRange(network.noise, minimumDbm, maximumDbm));
    require(inRange(network.beaconInterval, 0, 65535));
}

void checkLink(const LinkState& link) {
    requireText(link.interfaceName);
    requireText(link.ssid);
    requireText(link.bssid);
    checkChannel(link.channel);
    require(inRange(link.rssi, minimumDbm, maximumDbm));
    require(inRange(link.noise, minimumDbm, maximumDbm));
    require(link.transmitRate >= 0 && link.transmitRate <= 429'496'729.6);
    require(inRange(link.phyMode, 0, 7));
}

void checkPass(const ScanPassResult& pass, std::size_t networks) {
    const HardwareTelemetry& t = pass.telemetry;
    requireText(t.interfaceName);
    requireText(t.associatedSSID);
    requireText(t.associatedBSSID);
    require(inRange(t.channel, 0, 233));
    require(pass.accessPoints.size() <= networks);
    for (const WiFiAccessPoint& ap : pass.accessPoints) {
        for (const std::string* text : {&ap.bssid, &ap.ssid, &ap.vendor, &ap.countryCode, &ap.mode, &ap.encryption})
            requireText(*text);
        require(!ap.ssid.empty());
        require(inRange(ap.channel, 1, 233));
        // 2.4, 4.9/5 and 6 GHz and nothing else: no other band reaches a record.
        require(inRange(ap.centerFrequency, 2412, 7115));
        require(inRange(ap.signal, minimumDbm, maximumDbm));
        require(ap.maxRate >= 0);
    }
}

struct Replies {
    std::vector<InterfaceReply> interfaces;
    std::vector<ScanEntry> scan;
    std::vector<StationReply> stations;
    std::vector<SurveyEntry> surveys;
};

Replies decode(std::span<const std::uint8_t> messages) {
    Replies replies;
    while (messages.size() >= 3) {
        const std::uint8_t kind = messages[0];
        const std::size_t length = std::min<std::size_t>(messages[1] | (std::size_t{messages[2]} << 8), messages.size() - 3);
        const auto body = messages.subspan(3, length);
        messages = messages.subspan(3 + length);
        switch (kind % 4) {
        case 0:
            if (auto reply = decodeInterface(body)) replies.interfaces.push_back(std::move(*reply));
            break;
        case 1:
            if (auto entry = decodeScanEntry(body)) replies.scan.push_back(std::move(*entry));
            break;
        case 2:
            if (auto station = decodeStation(body)) replies.stations.push_back(std::move(*station));
            break;
        default:
            if (auto survey = decodeSurvey(body)) replies.surveys.push_back(*survey);
            break;
        }
    }
    return replies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::uint8_t upMask = data[0];
    const std::uint8_t previous = data[1];
    const std::int64_t firstPass = std::int64_t{data[2]} * 250'000'000;  // up to ~64 s of boot time
    const std::int64_t secondPass = firstPass + std::int64_t{data[3]} * 100'000'000;
    const Replies replies = decode(std::span(data + 4, size - 4));

    // The top bit of the previous index switches off the radios of odd interfaces.
    const auto choice = chooseStationInterface(
        replies.interfaces, [&](const InterfaceReply& i) { return ((upMask >> (i.index % 8)) & 1) != 0; },
        [&](const InterfaceReply& i) { return (previous & 0x80) != 0 && i.index % 2 == 1; },
        previous == 0 ? std::nullopt : std::optional<std::uint32_t>(previous));
    const auto& chosen = choice.interface;
    if (chosen) require(chosen->type == NL80211_IFTYPE_STATION && !choice.radioOff);

    const InterfaceReply interface = chosen.value_or(InterfaceReply{});
    const auto associated = associatedEntry(replies.scan);
    std::optional<StationReply> station;
    if (associated) station = chooseStation(replies.stations, *associated);
    const LinkState link = linkStateFrom(interface, associated, station, replies.surveys);
    checkLink(link);

    SightingLog log(std::chrono::seconds(12));
    std::vector<PlatformNetwork> networks;
    for (const std::int64_t passStart : {firstPass, secondPass}) {
        networks.clear();
        const auto sightings = log.select(interface.index, replies.scan,
                                          {passStart, passStart + 10'000'000, passStart + 50'000'000}, link.stationSignal);
        require(sightings.size() <= replies.scan.size());
        for (const Sighting& sighting : sightings) {
            if (auto network = toPlatformNetwork(sighting, replies.surveys)) {
                checkNetwork(*network);
                networks.push_back(std::move(*network));
            }
        }
    }

    InMemoryInterfaceState state;
    state.interfaceName = link.interfaceName;
    state.ssid = link.ssid;
    state.bssid = link.bssid;
    state.rssi = link.rssi;
    state.noise = link.noise;
    state.transmitRate = link.transmitRate;
    state.channel = link.channel;
    state.activePHYMode = link.phyMode;
    const std::size_t count = networks.size();
    state.networks = std::move(networks);
    const InMemoryWiFiClient client(std::move(state));
    checkPass(runScanPass(client, true, std::chrono::system_clock::time_point{}), count);
    return 0;
}
