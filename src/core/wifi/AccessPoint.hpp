#pragma once
// The record of one observed access point and its parts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/wifi/ElementText.hpp"
#include "core/wifi/RadioEnums.hpp"
#include "core/wifi/SignalHistory.hpp"

namespace orvanescope {

// One decoded beacon element. Its identity is the element number, which is not
// unique within one access point (vendor elements all carry 221).
struct InformationElement {
    int id = 0;      // element ID byte; extension elements keep 255
    int length = 0;  // payload length byte
    ElementText title;
    ElementText details;

    friend bool operator==(const InformationElement&, const InformationElement&) = default;
};

// One access point (one BSS) as last observed; identified by its BSSID.
// Deliberately without equality: lists of these are never compared.
struct WiFiAccessPoint {
    std::string bssid;       // as reported (case kept), or a placeholder when withheld
    std::string ssid;        // network name, or "<Hidden Network>" / "<Location Permission Required>"
    std::string vendor;      // from the OUI registry; "Unknown" on a miss
    int signal = 0;          // RSSI, dBm
    int noise = 0;           // dBm
    int channel = 0;         // primary channel number
    WiFiBand band = WiFiBand::twoPointFour;  // never `all`
    ChannelWidth width = ChannelWidth::twenty;
    int centerFrequency = 0; // MHz, of the primary channel
    std::string countryCode; // e.g. "US"; empty when unknown
    std::string mode;        // PHY mode text such as "802.11a/n/ac/ax"; empty when no rule applies
    WiFiGeneration generation = WiFiGeneration::unknown;
    WiFiSecurity security = WiFiSecurity::unknown;
    std::string encryption;  // pairwise cipher text; may be empty
    double maxRate = 0;      // theoretical maximum PHY rate, Mbps
    int beaconInterval = 0;  // time units of 1.024 ms
    std::optional<int> utilization;  // percent, from BSS Load
    std::optional<int> stations;     // from BSS Load
    bool isCurrentNetwork = false;
    bool isHidden = false;
    // The centre channel of its block where its operation elements settle what
    // the channel plan leaves open (AnnouncedChannel.hpp); none otherwise. A
    // byte holds every such centre, and here it takes no room of its own.
    std::optional<std::uint8_t> announcedCenterChannel;
    std::string annotations; // the user's note
    std::string colorHex;    // "#RRGGBB"
    SignalHistory history;  // oldest first
    std::vector<InformationElement> informationElements;  // in byte order

    const std::string& id() const { return bssid; }
    int snr() const { return signal - noise; }
    SignalQuality signalQuality() const { return signalQualityOf(signal); }
    // "Hidden Network" when the name is empty or hidden, else the name unchanged.
    std::string displaySSID() const { return (ssid.empty() || isHidden) ? std::string("Hidden Network") : ssid; }
};

// One finding of the RF assessment.
struct AssessmentIssue {
    std::string title;
    std::string message;
    AssessmentSeverity severity = AssessmentSeverity::info;

    // The title immediately followed by the message.
    std::string id() const { return title + message; }
    friend bool operator==(const AssessmentIssue&, const AssessmentIssue&) = default;
};

}  // namespace orvanescope
