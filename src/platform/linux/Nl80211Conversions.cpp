/*
 * Derives channel, width, security, name, signal and noise from decoded replies and gathers them
 * into two records: toPlatformNetwork builds one from a scan entry, linkStateFrom one for the
 * connected interface. Both share the same stateless helpers. Element reading is layered:
 * findElement and forEachElement cut out whole element bodies, the widthFrom functions and
 * akmSuites interpret a body, and an absent result sends the caller on to its next source or
 * default.
 */
#include "platform/linux/Nl80211Conversions.hpp"

#include <linux/nl80211.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/base/Utf8.hpp"

namespace orvanescope::nl80211 {
namespace {

// Element IDs and extension IDs read here.
constexpr std::uint8_t ssidElement = 0;
constexpr std::uint8_t rsnElement = 48;
constexpr std::uint8_t htOperationElement = 61;
constexpr std::uint8_t vhtOperationElement = 192;
constexpr std::uint8_t vendorElement = 221;
constexpr std::uint8_t extensionElement = 255;
constexpr std::uint8_t heOperationExtension = 36;
constexpr std::uint8_t ehtOperationExtension = 106;

constexpr std::uint16_t privacyCapability = 0x0010;

// Unscoped, so that the codes convert to the plain int that the functions below return and that a
// channel's widthCode holds.
enum WidthCode : int { unknownWidth = 0, width20 = 1, width40 = 2, width80 = 3, width160 = 4, width320 = 5 };

// The body of the first element with `id` (and, for extension elements, the
// extension ID, which is not part of the returned body). The walk stops at a
// cut-off element, so only whole elements are ever seen.
std::optional<netlink::Bytes> findElement(netlink::Bytes elements, std::uint8_t id,
                                          std::optional<std::uint8_t> extension = std::nullopt) {
    std::size_t offset = 0;
    // The length check below keeps the offset within the span, so the subtraction cannot wrap.
    while (elements.size() - offset >= 2) {
        const std::uint8_t elementId = elements[offset];
        const std::size_t length = elements[offset + 1];
        if (length > elements.size() - offset - 2) break;
        const auto body = elements.subspan(offset + 2, length);
        if (elementId == id) {
            if (!extension) return body;
            // Extension elements share one ID, so a body with another extension ID does not end
            // the search. The empty check guards body[0].
            if (!body.empty() && body[0] == *extension) return body.subspan(1);
        }
        offset += 2 + length;
    }
    return std::nullopt;
}

// Visits each whole element with the ID instead of stopping at the first. Vendor elements need
// this: they share one ID, and the WPA one may follow those of other vendors.
template <typename Visit>
void forEachElement(netlink::Bytes elements, std::uint8_t id, Visit visit) {
    std::size_t offset = 0;
    while (elements.size() - offset >= 2) {
        const std::size_t length = elements[offset + 1];
        if (length > elements.size() - offset - 2) break;
        if (elements[offset] == id) visit(elements.subspan(offset + 2, length));
        offset += 2 + length;
    }
}

std::optional<int> widthFromEht(netlink::Bytes body) {
    // Parameters (1), basic EHT-MCS and NSS set (4), then the optional
    // operation information: control (1), CCFS0, CCFS1.
    if (body.size() < 5 || (body[0] & 0x01) == 0 || body.size() < 8) return std::nullopt;
    // The control byte sits at index 5, after the parameters (0) and the four MCS bytes (1 to 4).
    // With the presence bit set in body[0], a control byte of 0x04 gives width320.
    switch (body[5] & 0x07) {
    case 0: return width20;
    case 1: return width40;
    case 2: return width80;
    case 3: return width160;
    case 4: return width320;
    default: return std::nullopt;
    }
}

std::optional<int> widthFromHe(netlink::Bytes body) {
    // Parameters (3), BSS colour (1), basic HE-MCS and NSS set (2), then the
    // optional VHT information (3), co-hosted BSSID indicator (1) and 6 GHz
    // information: primary channel, control, CCFS0, CCFS1, minimum rate.
    if (body.size() < 6) return std::nullopt;
    const std::uint32_t parameters = body[0] | (std::uint32_t{body[1]} << 8) | (std::uint32_t{body[2]} << 16);
    std::size_t offset = 6;
    // The optional parts shift the 6 GHz information. With only bit 17 set it starts at 6 and its
    // control byte is body[7]; with bits 14 and 15 set too, it starts at 6 + 3 + 1 = 10 and the
    // control byte is body[11].
    if (parameters & (1u << 14)) offset += 3;
    if (parameters & (1u << 15)) offset += 1;
    // The VHT information inside this element is only stepped over, not read for a width. Without
    // 6 GHz information the caller goes on to the VHT Operation element.
    if ((parameters & (1u << 17)) == 0 || body.size() < offset + 5) return std::nullopt;
    switch (body[offset + 1] & 0x03) {
    case 0: return width20;
    case 1: return width40;
    case 2: return width80;
    default: return width160;  // 160 or 80+80
    }
}

std::optional<int> widthFromVht(netlink::Bytes body) {
    // Channel width (1), CCFS0 (1), CCFS1 (1), basic VHT-MCS and NSS set (2).
    if (body.size() < 5) return std::nullopt;
    switch (body[0]) {
    case 1: {
        // Since 802.11-2016 a 160 or 80+80 MHz BSS says width 1 with a
        // second centre segment.
        const int seg0 = body[1];
        const int seg1 = body[2];
        if (seg1 == 0) return width80;
        // Segments 42 and 50 are 8 channel numbers apart, one 160 MHz block; 42 and 155 are 113
        // apart, an 80+80 pair. Both share one code. A smaller distance is read as 80 MHz.
        return std::abs(seg1 - seg0) >= 8 ? width160 : width80;
    }
    case 2:
    case 3: return width160;
    default: return std::nullopt;  // 20/40 MHz: the HT Operation element tells
    }
}

std::optional<int> widthFromHt(netlink::Bytes body) {
    // Primary channel (1), HT operation information (5), basic MCS set (16).
    if (body.size() < 22) return std::nullopt;
    // The low two bits place the secondary channel: 1 above the primary, 3 below it. Anything else
    // gives no value, and the caller's 20 MHz default covers it.
    const auto secondaryOffset = body[1] & 0x03;
    if (secondaryOffset == 1 || secondaryOffset == 3) return width40;
    return std::nullopt;
}

// A suite list: a 16-bit little-endian count, then 4-byte suites. No value
// when the count runs past the body.
struct Reader {
    netlink::Bytes body;
    std::size_t offset = 0;

    // Lets akmSuites tell a body that ends between two fields from one cut inside a field.
    bool atEnd() const { return offset == body.size(); }
    // A failed skip leaves the offset where it was, so it stays within the body.
    bool skip(std::size_t count) {
        if (body.size() - offset < count) return false;
        offset += count;
        return true;
    }
    std::optional<std::uint16_t> u16() {
        if (body.size() - offset < 2) return std::nullopt;
        const auto value = static_cast<std::uint16_t>(body[offset] | (body[offset + 1] << 8));
        offset += 2;
        return value;
    }
    std::optional<std::vector<std::uint32_t>> suites() {
        const auto count = u16();
        // Compares whole suites left with the count: 10 remaining bytes hold 10 / 4 = 2 suites, so
        // a count of 3 is refused before the loop indexes anything. A count of zero gives an empty
        // list, not an absent one.
        if (!count || (body.size() - offset) / 4 < *count) return std::nullopt;
        std::vector<std::uint32_t> list;
        // Suites are packed first byte highest, unlike the count: 00 0F AC 02 becomes 0x000FAC02,
        // the form rsnSuite and wpaSuite build for comparison.
        for (std::uint16_t i = 0; i < *count; ++i, offset += 4)
            list.push_back((std::uint32_t{body[offset]} << 24) | (std::uint32_t{body[offset + 1]} << 16) |
                           (std::uint32_t{body[offset + 2]} << 8) | body[offset + 3]);
        return list;
    }
};

// The AKM suites of an RSN or WPA body starting at its version field. When
// the list is left out, the standard's default (802.1X) applies.
std::optional<std::vector<std::uint32_t>> akmSuites(netlink::Bytes body, std::uint32_t defaultSuite) {
    Reader reader{body};
    // An absent value also compares unequal to 1, so a body too short for the version is refused
    // here.
    if (reader.u16() != std::uint16_t{1}) return std::nullopt;
    // The end checks must come before the next read. Ending at a field boundary means the
    // remaining fields were left out and the default applies, whereas ending inside a field makes
    // the body malformed.
    if (reader.atEnd()) return std::vector<std::uint32_t>{defaultSuite};
    if (!reader.skip(4)) return std::nullopt;  // group cipher
    if (reader.atEnd()) return std::vector<std::uint32_t>{defaultSuite};
    // Read only to move past the list, whose length varies; the ciphers themselves are not used.
    if (!reader.suites()) return std::nullopt;  // pairwise ciphers
    if (reader.atEnd()) return std::vector<std::uint32_t>{defaultSuite};
    // Whatever follows the AKM list in the body is left unread.
    return reader.suites();
}

constexpr std::uint32_t rsnSuite(std::uint8_t type) { return 0x000FAC00u | type; }
constexpr std::uint32_t wpaSuite(std::uint8_t type) { return 0x0050F200u | type; }

// Sets flags and never clears one, so calls for several suites add up: a network listing types 2
// and 8 ends with both wpa2Personal and wpa3Personal.
void addRsnAkm(std::uint32_t suite, PlatformSecuritySupport& security) {
    // Masking off the type byte leaves the OUI: 0x000FAC08 becomes 0x000FAC00 and passes.
    if ((suite & 0xFFFFFF00u) != rsnSuite(0)) return;  // a vendor's own suite
    switch (suite & 0xFF) {
    case 2: case 4: case 6: case 19: case 20:  // PSK, FT-PSK, PSK-SHA256, FT-PSK-SHA384, PSK-SHA384
        security.wpa2Personal = true;
        break;
    case 8: case 9: case 24: case 25:  // SAE, FT-SAE and their extended-key forms
        security.wpa3Personal = true;
        break;
    case 1: case 3: case 5: case 11: case 12: case 13: case 22: case 23:  // 802.1X and Suite B
        security.enterprise = true;
        break;
    case 18:
        security.owe = true;
        break;
    default:
        break;
    }
}

// The size check must come first, as it guards the four indexed bytes: a three-byte OUI and a type
// byte. Callers drop those four before handing the rest to akmSuites.
bool isWpaElement(netlink::Bytes body) {
    return body.size() >= 4 && body[0] == 0x00 && body[1] == 0x50 && body[2] == 0xF2 && body[3] == 0x01;
}

}  // namespace

std::string formatMac(const MacAddress& address) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    // Six pairs of digits and five colons make 17 characters.
    text.reserve(17);
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (i > 0) text.push_back(':');
        text.push_back(digits[address[i] >> 4]);
        text.push_back(digits[address[i] & 0x0F]);
    }
    return text;
}

// The band code is 1 for 2.4 GHz, 2 for 4.9/5 GHz and 3 for 6 GHz. Frequencies off a band's 5 MHz
// grid give no value. Callers fill in the width code afterwards.
std::optional<PlatformChannel> channelFromFrequency(std::uint32_t megahertz) {
    const auto channel = [](std::uint32_t number, int band) {
        return PlatformChannel{static_cast<int>(number), band, 0};
    };
    const auto multipleOfFive = megahertz % 5 == 0;
    // Channel 14 lies off the grid: 2484 - 2407 = 77 is no multiple of 5.
    if (megahertz == 2484) return channel(14, 1);
    if (megahertz >= 2412 && megahertz <= 2472 && (megahertz - 2407) % 5 == 0) return channel((megahertz - 2407) / 5, 1);
    // 4920 MHz gives (4920 - 4000) / 5 = 184; in the next range 5180 MHz gives (5180 - 5000) / 5 =
    // 36.
    if (megahertz >= 4910 && megahertz <= 4980 && multipleOfFive) return channel((megahertz - 4000) / 5, 2);
    if (megahertz >= 5005 && megahertz <= 5895 && multipleOfFive) return channel((megahertz - 5000) / 5, 2);
    // Needs its own case: it lies below the 5950 MHz base of the next formula, where the unsigned
    // subtraction would wrap.
    if (megahertz == 5935) return channel(2, 3);
    if (megahertz >= 5955 && megahertz <= 7115 && multipleOfFive) return channel((megahertz - 5950) / 5, 3);
    return std::nullopt;
}

int widthCodeFromChannelWidth(std::uint32_t nl80211Width) {
    switch (nl80211Width) {
    case NL80211_CHAN_WIDTH_20_NOHT:
    case NL80211_CHAN_WIDTH_20: return width20;
    case NL80211_CHAN_WIDTH_40: return width40;
    case NL80211_CHAN_WIDTH_80: return width80;
    case NL80211_CHAN_WIDTH_80P80:
    case NL80211_CHAN_WIDTH_160: return width160;
    case NL80211_CHAN_WIDTH_320: return width320;
    // Widths without a code here, such as 5 and 10 MHz, come out as unknown rather than rounded to
    // 20 MHz.
    default: return unknownWidth;
    }
}

int widthCodeFromElements(netlink::Bytes elements) {
    // The order matters: only the EHT reader can return width320, and an older element asked first
    // could answer with less. An element that is present but gives no width does not end the
    // search; the next one is tried.
    if (const auto eht = findElement(elements, extensionElement, ehtOperationExtension))
        if (const auto width = widthFromEht(*eht)) return *width;
    if (const auto he = findElement(elements, extensionElement, heOperationExtension))
        if (const auto width = widthFromHe(*he)) return *width;
    if (const auto vht = findElement(elements, vhtOperationElement))
        if (const auto width = widthFromVht(*vht)) return *width;
    if (const auto ht = findElement(elements, htOperationElement))
        if (const auto width = widthFromHt(*ht)) return *width;
    return width20;
}

PlatformSecuritySupport securityFromElements(netlink::Bytes elements, std::optional<std::uint16_t> capability) {
    PlatformSecuritySupport security;
    // Kept beyond the suite loop because the element's mere presence rules out WEP below, even
    // when its suite list cannot be read.
    const auto rsn = findElement(elements, rsnElement);
    if (rsn)
        if (const auto suites = akmSuites(*rsn, rsnSuite(1)))
            for (const auto suite : *suites) addRsnAkm(suite, security);

    bool hasWpa = false;
    forEachElement(elements, vendorElement, [&](netlink::Bytes body) {
        // Only the first WPA element is read. It is marked as found before its suites are parsed,
        // so a malformed list still counts as WPA being present.
        if (hasWpa || !isWpaElement(body)) return;
        hasWpa = true;
        if (const auto suites = akmSuites(body.subspan(4), wpaSuite(1)))
            for (const auto suite : *suites)
                if (suite == wpaSuite(1)) security.enterprise = true;  // WPA-PSK has no flag of its own
    });

    // The capability bit decides when it was reported; the presence of an RSN or WPA element
    // stands in for it otherwise.
    const bool privacy = capability ? (*capability & privacyCapability) != 0 : (rsn || hasWpa);
    // Privacy with neither element leaves WEP as the remaining reading. A capability of 0x0011 has
    // the bit set, so without both elements the result is wep and not open.
    security.wep = privacy && !rsn && !hasWpa;
    security.open = !privacy;
    return security;
}

// Either both fields are set or neither is, so testing ssid alone is enough. The raw bytes are
// copied, and the result does not depend on the span afterwards.
SsidFields ssidFromBytes(netlink::Bytes bytes) {
    SsidFields fields;
    if (bytes.empty() || std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }))
        return fields;
    fields.ssidData = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    // A name in another encoding is still a name: shown with U+FFFD where it
    // is not UTF-8, not as a hidden network. The raw bytes stay beside it.
    fields.ssid = toValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return fields;
}

SsidFields ssidFromElements(netlink::Bytes elements) {
    const auto body = findElement(elements, ssidElement);
    // An SSID holds at most 32 bytes; a longer body is treated as no name instead of being cut.
    if (!body || body->size() > 32) return {};
    return ssidFromBytes(*body);
}

int dbmFromMbm(std::int32_t mbm) {
    // Widened first, because the magnitude of the lowest 32-bit value does not fit in 32 bits.
    // Adding 50 to the magnitude rounds halves away from zero: -6550 gives 6600 / 100 = 66, so -66
    // dBm, while -6549 gives -65.
    const auto magnitude = (std::abs(static_cast<long long>(mbm)) + 50) / 100;
    return static_cast<int>(std::clamp<long long>(mbm < 0 ? -magnitude : magnitude, minimumDbm, maximumDbm));
}

int dbmFromUnspecifiedSignal(std::uint8_t quality) {
    // Quality 73 gives (438 + 5) / 10 = 44, so -56 dBm; 0 gives -100 and 100 gives -40.
    const int clamped = std::min<int>(quality, 100);
    // -100 + 0.6 * quality, rounded half up, in integers.
    return -100 + (clamped * 6 + 5) / 10;
}

// A figure in mBm is a measured level and takes precedence over the unitless one.
int signalDbm(const ScanEntry& entry) {
    if (entry.signalMbm) return dbmFromMbm(*entry.signalMbm);
    if (entry.signalUnspec) return dbmFromUnspecifiedSignal(*entry.signalUnspec);
    return unknownSignalDbm;
}

// A survey matching the frequency but carrying no noise does not end the search: the loop goes on,
// then the channel in use is tried. Without a frequency the search starts there.
int estimateNoise(std::optional<std::uint32_t> frequency, const std::vector<SurveyEntry>& surveys) {
    if (frequency)
        for (const auto& survey : surveys)
            if (survey.frequency == *frequency && survey.noise) return *survey.noise;
    for (const auto& survey : surveys)
        if (survey.inUse && survey.noise) return *survey.noise;
    return fallbackNoiseDbm;
}

std::optional<PlatformNetwork> toPlatformNetwork(const ScanEntry& entry, const std::vector<SurveyEntry>& surveys,
                                                 std::optional<netlink::Bytes> knownName) {
    PlatformNetwork network;
    // An entry that reports no frequency is kept, with no channel. Only a reported frequency that
    // maps to no channel drops the entry.
    if (entry.frequency) {
        network.channel = channelFromFrequency(*entry.frequency);
        if (!network.channel) return std::nullopt;  // 60 GHz, sub-GHz: no band of the record holds it
        network.channel->widthCode = widthCodeFromElements(entry.elements);
    }
    SsidFields name = ssidFromElements(entry.elements);
    // The entry's own name wins; knownName is consulted only when the elements yield none, and it
    // passes through the same empty and all-zero test.
    if (!name.ssid && knownName) name = ssidFromBytes(*knownName);
    network.ssid = std::move(name.ssid);
    network.ssidData = std::move(name.ssidData);
    network.bssid = formatMac(entry.bssid);
    network.rssi = signalDbm(entry);
    network.noise = estimateNoise(entry.frequency, surveys);
    // Zero stands for an interval that was not reported.
    network.beaconInterval = entry.beaconInterval.value_or(0);
    if (!entry.elements.empty()) network.informationElementData = entry.elements;
    network.security = securityFromElements(entry.elements, entry.capability);
    return network;
}

std::optional<ScanEntry> associatedEntry(const std::vector<ScanEntry>& scan) {
    const auto found = std::find_if(scan.begin(), scan.end(), [](const ScanEntry& e) {
        // An entry without a status compares unequal, so it never counts as associated.
        return e.status == std::uint32_t{NL80211_BSS_STATUS_ASSOCIATED};
    });
    if (found == scan.end()) return std::nullopt;
    return *found;
}

// Merges up to four sources. The interface's own reply is preferred for name, frequency and width,
// and the associated scan entry fills the gaps; the BSSID comes from the scan entry alone. Fields
// with no source keep their defaults, so rssi stays 0 when neither a station signal nor an
// associated entry exists.
LinkState linkStateFrom(const InterfaceReply& interface, const std::optional<ScanEntry>& associated,
                        const std::optional<StationReply>& station, const std::vector<SurveyEntry>& surveys) {
    LinkState link;
    link.interfaceName = toValidUtf8(interface.name);
    link.interfaceIndex = interface.index;
    link.wiphy = interface.wiphy;

    if (interface.ssid) link.ssid = ssidFromBytes(*interface.ssid).ssid;
    // Also reached when the interface reported an SSID that ssidFromBytes took as hidden.
    if (!link.ssid && associated) link.ssid = ssidFromElements(associated->elements).ssid;
    if (associated) link.bssid = formatMac(associated->bssid);

    // A local copy, since the merged frequency serves both the channel and the noise lookup
    // further down.
    auto frequency = interface.frequency;
    if (!frequency && associated) frequency = associated->frequency;
    if (frequency) {
        link.channel = channelFromFrequency(*frequency);
        if (link.channel) {
            if (interface.channelWidth) link.channel->widthCode = widthCodeFromChannelWidth(*interface.channelWidth);
            else if (associated) link.channel->widthCode = widthCodeFromElements(associated->elements);
        }
    }

    if (station) link.stationSignal = station->signal;
    // The station's live reading comes first. stationSignal stays empty on the fallback, so a
    // reader can tell which source rssi has.
    if (link.stationSignal) link.rssi = *link.stationSignal;
    else if (associated) link.rssi = signalDbm(*associated);
    link.noise = estimateNoise(frequency, surveys);
    if (station) {
        link.transmitRate = station->txRateMbps.value_or(0);
        link.phyMode = station->txPhyMode;
    }
    return link;
}

}  // namespace orvanescope::nl80211
