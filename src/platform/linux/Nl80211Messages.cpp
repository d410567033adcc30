/*
 * Turns the attribute bytes of one message into a reply struct. The decoders parse the top level,
 * open a nested block where the reply has one, give no value when an identifying field is missing,
 * and carry the other fields over as optionals or defaults. The attribute tables only view the
 * incoming bytes and live for one call, while the replies own their data and may outlast the
 * buffer.
 */
#include "platform/linux/Nl80211Messages.hpp"

#include <linux/nl80211.h>

#include <algorithm>

#include "core/wifi/WiFiPlatform.hpp"

namespace orvanescope::nl80211 {
namespace {

using netlink::AttributeTable;

// Bounds the table by the kernel header the program is built with; attributes a newer kernel adds
// beyond it are skipped by the parser.
constexpr auto attributeMax = static_cast<std::uint16_t>(NL80211_ATTR_MAX);
constexpr std::size_t interfaceNameCapacity = 16;  // IFNAMSIZ, terminator included

std::optional<AttributeTable> topLevel(netlink::Bytes attributes) {
    return AttributeTable::parse(attributes, attributeMax);
}

// Tests from the newest generation down, so the newest wins if several are present. Presence alone
// counts: MCS index 0 is a valid rate.
int phyModeOf(const AttributeTable& rate) {
    if (rate.has(NL80211_RATE_INFO_EHT_MCS)) return static_cast<int>(PlatformPHYMode::be);
    if (rate.has(NL80211_RATE_INFO_HE_MCS)) return static_cast<int>(PlatformPHYMode::ax);
    if (rate.has(NL80211_RATE_INFO_VHT_MCS)) return static_cast<int>(PlatformPHYMode::ac);
    if (rate.has(NL80211_RATE_INFO_MCS)) return static_cast<int>(PlatformPHYMode::n);
    return static_cast<int>(PlatformPHYMode::none);
}

std::optional<double> rateOf(const AttributeTable& rate) {
    // The 32-bit form exists because the 16-bit one overflows above 6.5 Gbit/s.
    if (const auto wide = rate.u32(NL80211_RATE_INFO_BITRATE32); wide && *wide > 0) return *wide / 10.0;
    // Reached when the wide form is missing or zero. Both count in units of 100 kbit/s, so 8667
    // reads as 866.7 Mbit/s; zero is treated as no rate.
    if (const auto narrow = rate.u16(NL80211_RATE_INFO_BITRATE); narrow && *narrow > 0) return *narrow / 10.0;
    return std::nullopt;
}

// Takes the optional straight from bytes(), so an absent attribute and one of the wrong length
// both give no address. The size check also keeps the copy within the array.
std::optional<MacAddress> macOf(const std::optional<netlink::Bytes>& bytes) {
    if (!bytes || bytes->size() != MacAddress{}.size()) return std::nullopt;
    MacAddress address;
    std::copy(bytes->begin(), bytes->end(), address.begin());
    return address;
}

}  // namespace

std::optional<InterfaceReply> decodeInterface(netlink::Bytes attributes) {
    const auto table = topLevel(attributes);
    if (!table) return std::nullopt;
    const auto index = table->u32(NL80211_ATTR_IFINDEX);
    const auto name = table->string(NL80211_ATTR_IFNAME);
    const auto type = table->u32(NL80211_ATTR_IFTYPE);
    // The capacity includes the terminator, so a name has 1 to 15 characters: 15 pass, 16 are
    // refused.
    if (!index || !name || !type || name->empty() || name->size() >= interfaceNameCapacity) return std::nullopt;

    InterfaceReply reply;
    reply.index = *index;
    reply.name = *name;
    reply.type = *type;
    reply.wiphy = table->u32(NL80211_ATTR_WIPHY);
    // An oversized SSID is dropped without rejecting the reply, since the name is optional here.
    if (const auto ssid = table->bytes(NL80211_ATTR_SSID); ssid && ssid->size() <= 32)
        reply.ssid = std::vector<std::uint8_t>(ssid->begin(), ssid->end());
    reply.frequency = table->u32(NL80211_ATTR_WIPHY_FREQ);
    reply.channelWidth = table->u32(NL80211_ATTR_CHANNEL_WIDTH);
    return reply;
}

std::optional<ScanEntry> decodeScanEntry(netlink::Bytes attributes) {
    const auto table = topLevel(attributes);
    if (!table) return std::nullopt;
    const auto bss = table->nested(NL80211_ATTR_BSS, static_cast<std::uint16_t>(NL80211_BSS_MAX));
    if (!bss) return std::nullopt;
    // The BSSID identifies the entry, so it is the one field required inside the nested block.
    const auto bssid = macOf(bss->bytes(NL80211_BSS_BSSID));
    if (!bssid) return std::nullopt;

    ScanEntry entry;
    entry.bssid = *bssid;
    entry.frequency = bss->u32(NL80211_BSS_FREQUENCY);
    // Both signal forms are kept as reported; signalDbm later chooses between them.
    entry.signalMbm = bss->s32(NL80211_BSS_SIGNAL_MBM);
    entry.signalUnspec = bss->u8(NL80211_BSS_SIGNAL_UNSPEC);
    entry.beaconInterval = bss->u16(NL80211_BSS_BEACON_INTERVAL);
    entry.capability = bss->u16(NL80211_BSS_CAPABILITY);
    entry.status = bss->u32(NL80211_BSS_STATUS);
    entry.lastSeenBoottime = bss->u64(NL80211_BSS_LAST_SEEN_BOOTTIME);
    entry.seenMsAgo = bss->u32(NL80211_BSS_SEEN_MS_AGO);
    entry.mldAddress = macOf(bss->bytes(NL80211_BSS_MLD_ADDR));
    auto elements = bss->bytes(NL80211_BSS_INFORMATION_ELEMENTS);
    // Beacon elements stand in only when the first attribute is absent; one that is present but
    // empty does not trigger the fallback.
    if (!elements) elements = bss->bytes(NL80211_BSS_BEACON_IES);
    if (elements) entry.elements.assign(elements->begin(), elements->end());
    return entry;
}

std::optional<StationReply> decodeStation(netlink::Bytes attributes) {
    const auto table = topLevel(attributes);
    if (!table) return std::nullopt;
    const auto info = table->nested(NL80211_ATTR_STA_INFO, static_cast<std::uint16_t>(NL80211_STA_INFO_MAX));
    if (!info) return std::nullopt;

    StationReply reply;
    // The address sits beside the nested station block, not in it, hence the read from the
    // top-level table.
    reply.address = macOf(table->bytes(NL80211_ATTR_MAC));
    // The average evens out the swing of single frames, as the link's figure should.
    if (const auto average = info->s8(NL80211_STA_INFO_SIGNAL_AVG)) reply.signal = *average;
    else if (const auto last = info->s8(NL80211_STA_INFO_SIGNAL)) reply.signal = *last;
    // Without a readable rate block the rate stays absent and the PHY mode stays 0, but the
    // station's signal is still returned.
    if (const auto rate = info->nested(NL80211_STA_INFO_TX_BITRATE, static_cast<std::uint16_t>(NL80211_RATE_INFO_MAX))) {
        reply.txRateMbps = rateOf(*rate);
        reply.txPhyMode = phyModeOf(*rate);
    }
    return reply;
}

std::optional<SurveyEntry> decodeSurvey(netlink::Bytes attributes) {
    const auto table = topLevel(attributes);
    if (!table) return std::nullopt;
    const auto info = table->nested(NL80211_ATTR_SURVEY_INFO, static_cast<std::uint16_t>(NL80211_SURVEY_INFO_MAX));
    if (!info) return std::nullopt;
    const auto frequency = info->u32(NL80211_SURVEY_INFO_FREQUENCY);
    // Required, because estimateNoise matches surveys by frequency. A missing noise figure is
    // accepted.
    if (!frequency) return std::nullopt;

    SurveyEntry entry;
    entry.frequency = *frequency;
    if (const auto noise = info->s8(NL80211_SURVEY_INFO_NOISE)) entry.noise = *noise;
    // A flag attribute: its presence is the value, and it has no payload to read.
    entry.inUse = info->has(NL80211_SURVEY_INFO_IN_USE);
    return entry;
}

}  // namespace orvanescope::nl80211
