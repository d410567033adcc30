/*
 * Reads the computer's own link, runs a scan and turns the reported networks into access-point
 * records. The link comes first, because its SSID, BSSID and channel decide which network is the
 * current one. Each network is then tested against the link, given a BSSID, dropped if that BSSID
 * is already taken, and otherwise decoded into a new record. Texts are moved out of the networks
 * on the way, so the order of these steps matters. A current network's generation flows back into
 * the link telemetry.
 */
#include "core/wifi/ScanPass.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/AsciiKeyIndex.hpp"
#include "core/base/NumberText.hpp"
#include "core/base/Utf8.hpp"
#include "core/wifi/AnnouncedChannel.hpp"
#include "core/wifi/ColorAssignmentService.hpp"
#include "core/wifi/DerivationRules.hpp"
#include "core/wifi/InformationElementParser.hpp"
#include "core/wifi/OUIRegistry.hpp"
#include "core/wifi/ScanPlaceholders.hpp"

namespace orvanescope {
namespace {

WiFiBand bandOf(int bandCode, int channelNumber) {
    switch (bandCode) {
    case 1: return WiFiBand::twoPointFour;
    case 2: return WiFiBand::five;
    case 3: return WiFiBand::six;
    // Without a known band code the channel number decides: 11 gives 2.4 GHz and 36 gives 5 GHz. 6
    // GHz is never inferred, because its channel numbers overlap those of the other bands.
    default: return channelNumber > 14 ? WiFiBand::five : WiFiBand::twoPointFour;
    }
}

// The link and a scanned network read an unknown width differently: the link takes 80 MHz, a network 20 MHz.
std::optional<ChannelWidth> knownWidth(int widthCode) {
    switch (widthCode) {
    case 1: return ChannelWidth::twenty;
    case 2: return ChannelWidth::forty;
    case 3: return ChannelWidth::eighty;
    case 4: return ChannelWidth::oneSixty;
    case 5: return ChannelWidth::threeTwenty;
    default: return std::nullopt;
    }
}

// The ax mode alone can't tell Wi-Fi 6 from 6E, so the band must be known first. Modes not listed
// give unknown.
WiFiGeneration standardOf(int phyMode, WiFiBand band) {
    switch (static_cast<PlatformPHYMode>(phyMode)) {
    case PlatformPHYMode::n: return WiFiGeneration::wifi4;
    case PlatformPHYMode::ac: return WiFiGeneration::wifi5;
    case PlatformPHYMode::ax: return band == WiFiBand::six ? WiFiGeneration::wifi6e : WiFiGeneration::wifi6;
    case PlatformPHYMode::be: return WiFiGeneration::wifi7;
    default: return WiFiGeneration::unknown;
    }
}

// Makes an empty text count as absent, so an empty BSSID on both sides can't pass for a match in
// isCurrentNetwork.
std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    if (text && text->empty()) return std::nullopt;
    return text;
}

// "%02d": at least two digits.
std::string twoDigits(int value) {
    std::string text = formatInt(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

// The position differs for each network of a pass, so two networks without a BSSID never share a
// placeholder and neither is dropped as a duplicate. The redacted text must keep starting with
// redactedBSSIDPrefix, by which fillRecord recognises it.
std::string placeholderBSSID(bool authorized, int channel, std::size_t position) {
    std::string text(authorized ? std::string_view("UNKNOWN-") : std::string_view("LOC-REDACTED-"));
    text += twoDigits(channel);
    text += '-';
    text += twoDigits(static_cast<int>(position));
    return text;
}

// Takes the name out of the network, which the pass owns and reads no more.
std::string takeNetworkName(PlatformNetwork& network, bool authorized) {
    if (network.ssid && !network.ssid->empty()) return std::move(*network.ssid);
    if (network.ssidData && !network.ssidData->empty()) {
        std::string decoded(network.ssidData->begin(), network.ssidData->end());
        // Bytes that aren't valid UTF-8 are not used as a name; the network then gets a
        // placeholder.
        if (isValidUtf8(decoded)) return decoded;
    }
    return std::string(authorized ? ScanPlaceholders::hiddenNetwork : ScanPlaceholders::locationPermissionRequired);
}

// The flags are passed by position, so their order here must match that of SecurityFlags.
derivation::SecurityFlags securityFlags(const PlatformSecuritySupport& support) {
    return {support.wpa3Personal, support.wpa2Personal, support.enterprise, support.wep, support.owe, support.open};
}

// What the link reported itself, before placeholders: the current-network test compares with these.
struct ReportedLink {
    std::optional<std::string> ssid;
    std::optional<std::string> bssid;
};

// An equal BSSID is enough. Otherwise the SSID and the channel must both agree, since several
// access points can share one name; more than one network can therefore count as current.
bool isCurrentNetwork(const PlatformNetwork& network, const ReportedLink& link, int recordChannel,
                      int linkChannel) {
    if (network.bssid && link.bssid && *network.bssid == *link.bssid) return true;
    return network.ssid && !network.ssid->empty() && link.ssid && *network.ssid == *link.ssid &&
           recordChannel == linkChannel;
}

// Fills a fresh record in place. The network's texts are moved out of it.
void fillRecord(WiFiAccessPoint& record, PlatformNetwork& network, std::string bssid, bool authorized,
                bool isCurrent, TimePoint passTime) {
    record.ssid = takeNetworkName(network, authorized);
    record.channel = network.channel ? network.channel->number : 1;
    record.band = bandOf(network.channel ? network.channel->bandCode : 0, record.channel);
    record.width = network.channel ? knownWidth(network.channel->widthCode).value_or(ChannelWidth::twenty)
                                   : ChannelWidth::twenty;
    // The lookup reads bssid, so it has to come before the move into the record below.
    record.vendor = bssid.starts_with(ScanPlaceholders::redactedBSSIDPrefix)
                        ? ScanPlaceholders::locationRequiredVendor
                        : VendorDatabaseService::vendorName(bssid);
    record.bssid = std::move(bssid);
    record.isCurrentNetwork = isCurrent;

    // The announced centre channel is worked out from the band, channel and width set above.
    // Without element data the record's elements stay as constructed, and the derivations below
    // still run on them.
    if (network.informationElementData) {
        record.informationElements = InformationElementParser::parse(*network.informationElementData);
        record.announcedCenterChannel = announcedCenterChannel(*network.informationElementData, record.band,
                                                               record.channel, record.width);
    }
    const auto& elements = record.informationElements;
    const auto capabilities = derivation::phyCapabilities(elements);
    record.generation = derivation::detectGeneration(capabilities, record.band);
    record.security = derivation::detectSecurity(elements, securityFlags(network.security));
    const auto load = derivation::parseBSSLoad(elements);
    record.utilization = load.utilization;
    record.stations = load.stations;
    record.maxRate = derivation::calculateMaxRate(record.generation, record.width, !elements.empty());
    record.mode = derivation::modeString(elements, capabilities, record.band);

    record.signal = network.rssi;
    record.noise = network.noise;
    record.centerFrequency = derivation::centerFrequency(record.channel, record.band);
    record.countryCode = derivation::countryCode(elements, network.countryCode);
    record.encryption = derivation::encryption(elements, record.security);
    record.beaconInterval = network.beaconInterval;

    // Only the hidden-network placeholder counts as hidden; a name withheld for want of location
    // access does not.
    record.isHidden = record.ssid == ScanPlaceholders::hiddenNetwork;
    record.colorHex = ColorAssignmentService::color(record.ssid);
    record.history.push_back(SignalSample::make(passTime, network.rssi, network.noise));
}

// Hands back the link's identity twice: raw in `reported` for matching, and with placeholders in
// the telemetry for showing. Matching against the telemetry could compare a network with
// placeholder text.
HardwareTelemetry readLink(const WiFiInterface& interface, bool locationAuthorized, ReportedLink& reported) {
    HardwareTelemetry telemetry;
    telemetry.interfaceName = interface.interfaceName().value_or("Wi-Fi");
    reported = {nonEmpty(interface.ssid()), nonEmpty(interface.bssid())};
    const auto orPlaceholder = [&](const std::optional<std::string>& text) -> std::optional<std::string> {
        // With location access, a missing text stays missing: the link simply reported none.
        if (text || locationAuthorized) return text;
        return std::string(ScanPlaceholders::locationPermissionRequired);
    };
    telemetry.associatedSSID = orPlaceholder(reported.ssid);
    telemetry.associatedBSSID = orPlaceholder(reported.bssid);
    telemetry.rssi = interface.rssi();
    telemetry.noise = interface.noise();
    telemetry.txRate = interface.transmitRate();
    if (const auto channel = interface.channel()) {
        telemetry.channel = channel->number;
        telemetry.band = bandOf(channel->bandCode, channel->number);
        telemetry.width = knownWidth(channel->widthCode).value_or(ChannelWidth::eighty);
    }
    // Needs the band set just above, which separates Wi-Fi 6 from 6E.
    telemetry.standard = standardOf(interface.activePHYMode(), telemetry.band);
    return telemetry;
}

}  // namespace

HardwareTelemetry readLinkTelemetry(const WiFiInterface& interface, bool locationAuthorized) {
    ReportedLink reported;
    return readLink(interface, locationAuthorized, reported);
}

ScanPassResult runScanPass(const WiFiClient& client, bool locationAuthorized, TimePoint passTime) {
    ScanPassResult result;
    const WiFiInterface* interface = client.defaultInterface();
    // With no interface the status stays noInterface, unless the client says the radio is switched
    // off.
    if (interface == nullptr) {
        if (client.radioSwitchedOff()) result.liveStatus = LiveScanStatus::radioOff;
        return result;
    }
    result.liveStatus = LiveScanStatus::active;

    ReportedLink link;
    result.telemetry = readLink(*interface, locationAuthorized, link);

    // The pass's own copy of the scan: its texts are moved into the records.
    auto networks = interface->scanForNetworks();
    const WiFiInterface::ScanTrigger trigger = interface->scanTrigger();
    result.liveStatus = trigger.status;
    if (trigger.status == LiveScanStatus::scanFailed) result.scanError = trigger.error;
    // No scan result still returns the link telemetry and the status read from the trigger.
    if (!networks) return result;

    // BSSIDs taken in this pass, ignoring letter case, read from the records themselves.
    result.accessPoints.reserve(networks->size());
    auto& records = result.accessPoints;
    // The index holds positions and looks the text up in `records`, so a record must have its
    // BSSID before its position is inserted.
    AsciiKeyIndex taken(networks->size(), [&records](std::size_t at) { return std::string_view(records[at].bssid); });
    for (std::size_t i = 0; i < networks->size(); ++i) {
        PlatformNetwork& network = (*networks)[i];
        const int channel = network.channel ? network.channel->number : 1;
        // Has to run before the BSSID and the name are moved out of the network, because it
        // compares both.
        const bool current = isCurrentNetwork(network, link, channel, result.telemetry.channel);
        std::string bssid = network.bssid && !network.bssid->empty()
                                ? std::move(*network.bssid)
                                : placeholderBSSID(locationAuthorized, channel, i + 1);
        // The first network with a given BSSID wins; "AA:BB:CC:00:11:22" after "aa:bb:cc:00:11:22"
        // adds no record.
        if (taken.find(bssid) != taken.none) continue;

        WiFiAccessPoint& record = records.emplace_back();
        fillRecord(record, network, std::move(bssid), locationAuthorized, current, passTime);
        // The generation derived from the network replaces the one from the PHY mode, but an
        // unknown one doesn't overwrite it. If several records are current, the last known
        // generation stays.
        if (current && record.generation != WiFiGeneration::unknown) result.telemetry.standard = record.generation;
        taken.insert(records.size() - 1);
    }
    return result;
}

}  // namespace orvanescope
