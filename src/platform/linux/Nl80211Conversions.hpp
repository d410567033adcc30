#pragma once
// Turns decoded nl80211 replies into the core's platform records. nl80211
// reports frequencies, raw beacon elements and capability bits where the
// platform interface wants channels, widths and security-support flags, so
// those are derived here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/wifi/WiFiPlatform.hpp"
#include "platform/linux/Nl80211Messages.hpp"

namespace orvanescope::nl80211 {

// Linux has no per-BSS noise; without a channel survey this is the estimate:
// the thermal floor of a 20 MHz channel (-101 dBm) plus a typical receiver
// noise figure of 6 dB.
inline constexpr int fallbackNoiseDbm = -95;

// "aa:bb:cc:dd:ee:ff".
std::string formatMac(const MacAddress& address);

// Channel number and band code of a centre frequency (width code 0); no value
// outside the 2.4, 4.9/5 and 6 GHz bands.
std::optional<PlatformChannel> channelFromFrequency(std::uint32_t megahertz);

// Width code of an NL80211_CHAN_WIDTH_* value.
int widthCodeFromChannelWidth(std::uint32_t nl80211Width);

// nl80211 reports no operating width per BSS: this reads it from the EHT, HE
// (6 GHz information), VHT and HT Operation elements, in that order; 20 MHz
// when none of them says more.
int widthCodeFromElements(netlink::Bytes elements);

// From the RSN and WPA elements' AKM suites and the Privacy capability bit.
PlatformSecuritySupport securityFromElements(netlink::Bytes elements, std::optional<std::uint16_t> capability);

// The SSID of element 0: absent when empty or all zero bytes (a hidden
// network); the text only when the bytes are valid UTF-8.
struct SsidFields {
    std::optional<std::string> ssid;
    std::optional<std::vector<std::uint8_t>> ssidData;
};
SsidFields ssidFromBytes(netlink::Bytes bytes);
SsidFields ssidFromElements(netlink::Bytes elements);

// mBm (1/100 dBm) to whole dBm, halves away from zero.
int dbmFromMbm(std::int32_t mbm);

// The survey noise of `frequency`, else the noise of the channel in use, else
// the fallback estimate.
int estimateNoise(std::optional<std::uint32_t> frequency, const std::vector<SurveyEntry>& surveys);

PlatformNetwork toPlatformNetwork(const ScanEntry& entry, const std::vector<SurveyEntry>& surveys);

// What the station interface reports of its own link, read in one go.
struct LinkState {
    std::string interfaceName;
    std::uint32_t interfaceIndex = 0;
    std::optional<std::string> ssid;
    std::optional<std::string> bssid;
    int rssi = 0;
    int noise = 0;
    double transmitRate = 0;
    std::optional<PlatformChannel> channel;
    int phyMode = 0;
};

// The first interface of station type, if any.
std::optional<InterfaceReply> firstStationInterface(const std::vector<InterfaceReply>& interfaces);

// The scan entry the interface is associated with, if any.
std::optional<ScanEntry> associatedEntry(const std::vector<ScanEntry>& scan);

LinkState linkStateFrom(const InterfaceReply& interface, const std::optional<ScanEntry>& associated,
                        const std::optional<StationReply>& station, const std::vector<SurveyEntry>& surveys);

}  // namespace orvanescope::nl80211
