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
// outside the 2.4, 4.9/5 and 6 GHz bands. 4.9 GHz channels (182-196) are
// numbered in the 5 GHz band from 4000 MHz.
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
// network); the text has U+FFFD for every byte sequence that is not UTF-8.
struct SsidFields {
    std::optional<std::string> ssid;
    std::optional<std::vector<std::uint8_t>> ssidData;
};
SsidFields ssidFromBytes(netlink::Bytes bytes);
SsidFields ssidFromElements(netlink::Bytes elements);

// Signal figures beyond a signed byte, where the kernel's own dBm figures
// live, are no reading of a radio and are clamped to it.
inline constexpr int minimumDbm = -128;
inline constexpr int maximumDbm = 127;

// mBm (1/100 dBm) to whole dBm, halves away from zero, clamped.
int dbmFromMbm(std::int32_t mbm);

// Drivers without dBm report a 0-100 figure: read as -100 to -40 dBm on a
// straight line, the range over which the signal classes run from poor to
// excellent (above 100 counts as 100).
int dbmFromUnspecifiedSignal(std::uint8_t quality);

// An entry with no signal figure at all reads as the bottom of the scale.
inline constexpr int unknownSignalDbm = -100;
int signalDbm(const ScanEntry& entry);

// The survey noise of `frequency`, else the noise of the channel in use, else
// the fallback estimate.
int estimateNoise(std::optional<std::uint32_t> frequency, const std::vector<SurveyEntry>& surveys);

// No value for an entry on a frequency outside the bands the record holds.
// `knownName` names an entry that shows none of its own (a hidden network
// whose name another entry of its BSSID carries).
std::optional<PlatformNetwork> toPlatformNetwork(const ScanEntry& entry, const std::vector<SurveyEntry>& surveys,
                                                 std::optional<netlink::Bytes> knownName = std::nullopt);

// What the station interface reports of its own link, read in one go.
struct LinkState {
    std::string interfaceName;  // U+FFFD where the kernel's name is not UTF-8
    std::uint32_t interfaceIndex = 0;
    std::optional<std::uint32_t> wiphy;
    std::optional<std::string> ssid;
    std::optional<std::string> bssid;
    int rssi = 0;
    int noise = 0;
    double transmitRate = 0;
    std::optional<PlatformChannel> channel;
    int phyMode = 0;
    // The signal of the access point's station entry, a live reading, unlike
    // its scan entry's; none when the station is not listed or shows none.
    std::optional<int> stationSignal;
};

// The scan entry the interface is associated with, if any.
std::optional<ScanEntry> associatedEntry(const std::vector<ScanEntry>& scan);

LinkState linkStateFrom(const InterfaceReply& interface, const std::optional<ScanEntry>& associated,
                        const std::optional<StationReply>& station, const std::vector<SurveyEntry>& surveys);

}  // namespace orvanescope::nl80211
