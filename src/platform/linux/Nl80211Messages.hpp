#pragma once
// The nl80211 replies the Wi-Fi client reads, decoded from the attribute bytes
// of one generic-netlink message (what follows the genlmsghdr). A reply whose
// required attributes are missing or malformed decodes to no value.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/NetlinkAttributes.hpp"

namespace orvanescope::nl80211 {

using MacAddress = std::array<std::uint8_t, 6>;

// NL80211_CMD_GET_INTERFACE.
struct InterfaceReply {
    std::uint32_t index = 0;
    std::string name;
    std::uint32_t type = 0;                         // NL80211_IFTYPE_*
    std::optional<std::uint32_t> wiphy;             // the radio, whose interfaces share one scan and its cache
    std::optional<std::vector<std::uint8_t>> ssid;  // while associated
    std::optional<std::uint32_t> frequency;         // MHz of the operating channel
    std::optional<std::uint32_t> channelWidth;      // NL80211_CHAN_WIDTH_*
};
std::optional<InterfaceReply> decodeInterface(netlink::Bytes attributes);

// One entry of NL80211_CMD_GET_SCAN.
struct ScanEntry {
    MacAddress bssid{};
    std::optional<std::uint32_t> frequency;  // MHz
    std::optional<std::int32_t> signalMbm;   // 1/100 dBm
    std::optional<std::uint8_t> signalUnspec;  // 0-100, from drivers that know no dBm
    std::optional<std::uint16_t> beaconInterval;
    std::optional<std::uint16_t> capability;
    std::vector<std::uint8_t> elements;      // the latest probe response or beacon elements
    std::optional<std::uint32_t> status;     // NL80211_BSS_STATUS_*
    // When the kernel last received a frame of this entry: CLOCK_BOOTTIME in
    // ns, or (older kernels) milliseconds before the dump.
    std::optional<std::uint64_t> lastSeenBoottime;
    std::optional<std::uint32_t> seenMsAgo;
    std::optional<MacAddress> mldAddress;    // a multi-link access point's own address, while connected to it
};
std::optional<ScanEntry> decodeScanEntry(netlink::Bytes attributes);

// One station of NL80211_CMD_GET_STATION; on a station interface, the access
// point it is connected to, listed under its multi-link address when it has one.
struct StationReply {
    std::optional<MacAddress> address;
    std::optional<int> signal;           // dBm: the kernel's running average, else the last frame's
    std::optional<double> txRateMbps;
    int txPhyMode = 0;                   // a PlatformPHYMode value, 0 when the rate says nothing
};
std::optional<StationReply> decodeStation(netlink::Bytes attributes);

// One entry of NL80211_CMD_GET_SURVEY.
struct SurveyEntry {
    std::uint32_t frequency = 0;
    std::optional<int> noise;  // dBm
    bool inUse = false;
};
std::optional<SurveyEntry> decodeSurvey(netlink::Bytes attributes);

}  // namespace orvanescope::nl80211
