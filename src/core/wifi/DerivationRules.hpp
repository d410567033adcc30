#pragma once
// The rules that derive an access point's radio properties from its decoded
// elements (InformationElementParser) and from what the system reports.
// They read the element texts, not the bytes. Pure functions; none fails.

#include <optional>
#include <string>
#include <vector>

#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/RadioEnums.hpp"

namespace orvanescope::derivation {

// The PHY capabilities that an element list advertises (HT, VHT, HE, EHT elements). The generation and the
// mode both start from them; a pass finds them once and hands them to both.
struct PHYCapabilities {
    bool ht = false;
    bool vht = false;
    bool he = false;
    bool eht = false;
};
PHYCapabilities phyCapabilities(const std::vector<InformationElement>& elements);

// EHT, then HE (6E on the 6 GHz band), then VHT, then HT; else unknown.
WiFiGeneration detectGeneration(const std::vector<InformationElement>& elements, WiFiBand band);
WiFiGeneration detectGeneration(PHYCapabilities capabilities, WiFiBand band);

// What the system says the network supports. Consulted alone when there are
// no elements; with elements only `wep` still counts.
struct SecurityFlags {
    bool wpa3Personal = false;
    bool wpa2Personal = false;
    bool enterprise = false;
    bool wep = false;
    bool owe = false;
    bool open = false;
};

// The first RSN element's AKM text decides; else a WPA vendor element; else
// WEP or open. An RSN element that could not be decoded gives unknown, never
// open: the network does advertise RSN.
WiFiSecurity detectSecurity(const std::vector<InformationElement>& elements, SecurityFlags flags);

struct BSSLoad {
    std::optional<int> utilization;  // percent
    std::optional<int> stations;
};

// From the first BSS Load element only.
BSSLoad parseBSSLoad(const std::vector<InformationElement>& elements);

// MHz of the primary channel; 5 GHz channels 182-196 are the 4.9 GHz ones.
int centerFrequency(int channel, WiFiBand band);

// The first Country element's code, else the fallback; both trimmed of blanks
// and tabs. "" when neither gives a text.
std::string countryCode(const std::vector<InformationElement>& elements, std::optional<std::string> fallback);

// Whether any (extended) supported-rates element lists 1, 2, 5.5 or 11 Mbps.
bool hasLegacyDSSSRates(const std::vector<InformationElement>& elements);

// "802.11" and the PHY letters, such as "802.11b/g/n/ax"; "" when nothing is known.
std::string modeString(const std::vector<InformationElement>& elements, WiFiBand band);
// The same with the elements' capabilities already found.
std::string modeString(const std::vector<InformationElement>& elements, PHYCapabilities capabilities, WiFiBand band);

// The pairwise cipher list of the first RSN element, "None" for open networks.
std::string encryption(const std::vector<InformationElement>& elements, WiFiSecurity security);

// Theoretical maximum PHY rate, Mbps.
double calculateMaxRate(WiFiGeneration generation, ChannelWidth width, bool hasElements);

}  // namespace orvanescope::derivation
