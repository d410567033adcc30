/*
 * Derives an access point's generation, security, mode, cipher, load, country and rate from parsed
 * information elements. Several rules search the readable title and details text of an element, so
 * wording such as "AKM: ", "Pairwise: " and "Stations: " is a contract with the parser: changing
 * it there silently changes the results here. The functions share no state. Capability flags are
 * gathered by phyCapabilities and feed both the generation and the mode string, and the security
 * result in turn feeds the cipher text.
 */
#include "core/wifi/DerivationRules.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/base/Ascii.hpp"

namespace orvanescope::derivation {
namespace {

constexpr int kRSN = 48;
constexpr int kVendorSpecific = 221;
constexpr int kExtension = 255;

const InformationElement* firstWithID(const std::vector<InformationElement>& elements, int id) {
    const auto it = std::find_if(elements.begin(), elements.end(),
                                 [id](const InformationElement& e) { return e.id == id; });
    return it == elements.end() ? nullptr : &*it;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// What follows the first occurrence of marker, or nothing without one.
std::optional<std::string_view> textAfter(std::string_view text, std::string_view marker) {
    const auto at = text.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    return text.substr(at + marker.size());
}

bool isHT(int id) { return id == 45 || id == 61; }
bool isVHT(int id) { return id == 191 || id == 192; }
// HE and EHT elements share the extension ID 255 with other kinds, so the start of the title has
// to tell them apart; HT and VHT have IDs of their own.
bool isHE(const InformationElement& e) { return e.id == kExtension && e.title.starts_with("HE "); }
bool isEHT(const InformationElement& e) { return e.id == kExtension && e.title.starts_with("EHT "); }

bool isWPAElement(const InformationElement& e) {
    // The comma keeps types 10-19 out.
    return e.id == kVendorSpecific && contains(e.details, "00:50:F2") && contains(e.details, "Type: 1,");
}

// The first match wins, so the order is the ranking: enterprise hides everything else, and WPA3
// together with WPA2 counts as mixed.
WiFiSecurity securityFromFlags(SecurityFlags flags) {
    if (flags.enterprise) return WiFiSecurity::enterprise;
    if (flags.wpa3Personal) return flags.wpa2Personal ? WiFiSecurity::wpa2wpa3Mixed : WiFiSecurity::wpa3Personal;
    if (flags.wpa2Personal) return WiFiSecurity::wpa2Personal;
    if (flags.owe) return WiFiSecurity::owe;
    if (flags.wep) return WiFiSecurity::wep;
    if (flags.open) return WiFiSecurity::open;
    return WiFiSecurity::unknown;
}

// Searches the whole details text for suite names. 802.1X is tested first, so a network offering
// it next to PSK or SAE counts as enterprise. Suites that match no name give unknown rather than
// open.
WiFiSecurity securityFromAKMs(std::string_view details) {
    if (contains(details, "802.1X")) return WiFiSecurity::enterprise;  // also "802.1X Suite B"
    const bool sae = contains(details, "SAE");
    const bool psk = contains(details, "PSK");
    if (sae && psk) return WiFiSecurity::wpa2wpa3Mixed;
    if (sae) return WiFiSecurity::wpa3Personal;
    if (psk) return WiFiSecurity::wpa2Personal;
    if (contains(details, "OWE")) return WiFiSecurity::owe;
    return WiFiSecurity::unknown;
}

// A whole decimal integer with an optional sign, or nothing.
std::optional<int> parseInteger(std::string_view text) {
    // from_chars takes a minus sign but no plus, so the plus is removed by hand, and "+-5" is then
    // refused.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters and values outside int both count as no number: "18x" stops early and
    // 99999999999 reports an error.
    if (ec != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string trimmedCopy(std::string_view text) { return std::string(trimBlanks(text)); }

}  // namespace

PHYCapabilities phyCapabilities(const std::vector<InformationElement>& elements) {
    PHYCapabilities found;
    for (const InformationElement& e : elements) {
        if (isHT(e.id)) found.ht = true;
        else if (isVHT(e.id)) found.vht = true;
        else if (isHE(e)) found.he = true;
        else if (isEHT(e)) found.eht = true;
    }
    return found;
}

WiFiGeneration detectGeneration(const std::vector<InformationElement>& elements, WiFiBand band) {
    return detectGeneration(phyCapabilities(elements), band);
}

// The newest standard found wins, since newer networks can also announce the older ones. Wi-Fi 6E
// differs from Wi-Fi 6 only by the 6 GHz band.
WiFiGeneration detectGeneration(PHYCapabilities found, WiFiBand band) {
    if (found.eht) return WiFiGeneration::wifi7;
    if (found.he) return band == WiFiBand::six ? WiFiGeneration::wifi6e : WiFiGeneration::wifi6;
    if (found.vht) return WiFiGeneration::wifi5;
    if (found.ht) return WiFiGeneration::wifi4;
    return WiFiGeneration::unknown;
}

// Elements outrank the scan's flags, which decide alone only when there are no elements. A decoded
// RSN element comes before the WPA vendor element, so a network announcing both is named by its
// RSN suites.
WiFiSecurity detectSecurity(const std::vector<InformationElement>& elements, SecurityFlags flags) {
    if (elements.empty()) return securityFromFlags(flags);
    const InformationElement* rsn = firstWithID(elements, kRSN);
    if (rsn != nullptr && contains(rsn->details, "AKM: ")) return securityFromAKMs(rsn->details);
    if (std::any_of(elements.begin(), elements.end(), isWPAElement)) return WiFiSecurity::wpaPersonal;
    // An RSN element we could not decode still says the network is protected.
    if (rsn != nullptr) return WiFiSecurity::unknown;
    // Neither RSN nor WPA is present here. WEP has no element of its own, so only the flag can
    // tell it from an open network.
    return flags.wep ? WiFiSecurity::wep : WiFiSecurity::open;
}

BSSLoad parseBSSLoad(const std::vector<InformationElement>& elements) {
    BSSLoad load;
    const InformationElement* element = firstWithID(elements, 11);
    if (element == nullptr) return load;
    const std::string_view details = element->details;

    if (const auto after = textAfter(details, "Channel Utilization: ")) {
        const auto percent = after->find('%');
        // The text up to the percent sign must be a whole integer: "18%" gives 18, while "18.5%"
        // gives none.
        if (percent != std::string_view::npos) load.utilization = parseInteger(after->substr(0, percent));
    }
    if (const auto after = textAfter(details, "Stations: ")) {
        const auto digits = std::find_if_not(after->begin(), after->end(), isAsciiDigit);
        const auto run = after->substr(0, static_cast<std::size_t>(digits - after->begin()));
        if (!run.empty()) load.stations = parseInteger(run);
    }
    return load;
}

// Channel 36 at 5 GHz gives 5000 + 180 = 5180 MHz, and channel 37 at 6 GHz gives 5950 + 185 = 6135
// MHz.
int centerFrequency(int channel, WiFiBand band) {
    // Computed wide and clamped so that a nonsense channel cannot overflow.
    const auto clamp = [](long long mhz) {
        return static_cast<int>(std::clamp<long long>(mhz, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    };
    const long long c = channel;
    switch (band) {
    // Channel 14 lies outside the 5 MHz raster, at 2484 rather than 2477 MHz.
    case WiFiBand::twoPointFour: return channel == 14 ? 2484 : clamp(2407 + 5 * c);
    // Channels 182-196 exist only at 4.9 GHz (numbered from 4000 MHz); the 5 GHz channels end at 177.
    case WiFiBand::five: return channel >= 182 && channel <= 196 ? 4000 + 5 * channel : clamp(5000 + 5 * c);
    // Channel 2 likewise stands apart, at 5935 where the formula would give 5960.
    case WiFiBand::six: return channel == 2 ? 5935 : clamp(5950 + 5 * c);
    case WiFiBand::all: break;
    }
    return 2412;
}

// A country element whose code is missing or blank does not settle the result; the fallback is
// used then, and without one the text is empty.
std::string countryCode(const std::vector<InformationElement>& elements, std::optional<std::string> fallback) {
    if (const InformationElement* country = firstWithID(elements, 7)) {
        if (const auto after = textAfter(country->details, "Country Code: ")) {
            std::string code = trimmedCopy(*after);
            if (!code.empty()) return code;
        }
    }
    return fallback ? trimmedCopy(*fallback) : std::string();
}

// Looks for 1, 2, 5.5 or 11 Mbps in the supported and extended rates (IDs 1 and 50) and stops at
// the first hit. modeString uses this to tell b/g from g.
bool hasLegacyDSSSRates(const std::vector<InformationElement>& elements) {
    // Every " Mbps" goes before the text is split at ","; since that marker
    // holds no comma, removing it piece by piece gives the same pieces.
    const auto removeAll = [](std::string& text, std::string_view part) {
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    };
    // What removeAll leaves when that needs no copy: the text has no `part`,
    // or only one, at its very end (the markers cannot overlap themselves, so
    // the first occurrence is then the only one). No value otherwise.
    const auto removedInPlace = [](std::string_view text, std::string_view part) -> std::optional<std::string_view> {
        const auto at = text.find(part);
        if (at == std::string_view::npos) return text;
        if (at + part.size() == text.size()) return text.substr(0, at);
        return std::nullopt;
    };
    // Pieces such as "5.5(B)" and " 54 Mbps" take the views alone; anything
    // else takes the copies.
    const auto rateOf = [&](std::string_view piece, std::string& scratch) -> std::string_view {
        if (const auto withoutUnit = removedInPlace(piece, " Mbps")) {
            const std::string_view trimmed = trimBlanks(*withoutUnit);
            if (const auto rate = removedInPlace(trimmed, "(B)")) return *rate;
            scratch.assign(trimmed);
        } else {
            scratch.assign(piece);
            removeAll(scratch, " Mbps");
            scratch = std::string(trimBlanks(scratch));
        }
        removeAll(scratch, "(B)");
        return scratch;
    };
    std::string scratch;
    for (const InformationElement& e : elements) {
        if (e.id != 1 && e.id != 50) continue;
        std::string_view rest = e.details;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view piece = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            const std::string_view rate = rateOf(piece, scratch);
            // Compares whole texts, so "12" or "24" does not pass for a legacy rate.
            if (rate == "1" || rate == "2" || rate == "5.5" || rate == "11") return true;
        }
    }
    return false;
}

std::string modeString(const std::vector<InformationElement>& elements, WiFiBand band) {
    return modeString(elements, phyCapabilities(elements), band);
}

std::string modeString(const std::vector<InformationElement>& elements, PHYCapabilities found, WiFiBand band) {
    if (elements.empty()) return {};
    constexpr std::string_view prefix = "802.11";
    std::string mode(prefix);
    const auto add = [&mode, prefix](std::string_view part) {
        if (mode.size() > prefix.size()) mode += '/';
        mode += part;
    };
    if (band == WiFiBand::twoPointFour) add(hasLegacyDSSSRates(elements) ? "b/g" : "g");
    if (band == WiFiBand::five) add("a");
    if (found.ht && band != WiFiBand::six) add("n");
    if (found.vht && band == WiFiBand::five) add("ac");
    if (found.he) add("ax");
    if (found.eht) add("be");
    // No part was added, as on 6 GHz without HE or EHT, so the bare prefix is dropped.
    if (mode.size() == prefix.size()) mode.clear();
    return mode;
}

// Names the first pairwise cipher of the RSN element. A pairwise list that is empty or says "none
// listed" gives empty text at once and does not fall through to the TKIP or WEP answers below.
std::string encryption(const std::vector<InformationElement>& elements, WiFiSecurity security) {
    if (security == WiFiSecurity::open) return "None";
    if (const InformationElement* rsn = firstWithID(elements, kRSN)) {
        if (auto after = textAfter(rsn->details, "Pairwise: ")) {
            while (!after->empty() && after->front() == ';') after->remove_prefix(1);
            if (after->empty()) return {};
            const std::string_view first = after->substr(0, after->find(';'));
            return first == "none listed" ? std::string() : std::string(first);
        }
    }
    if (security == WiFiSecurity::wpaPersonal) return "TKIP";
    if (security == WiFiSecurity::wep) return "WEP";
    return {};
}

// Looks up the top rate in Mbps by generation and width. Widths without a rate of their own use
// the fallback f, 54 with elements and 0 without: Wi-Fi 5 at 80 MHz gives 867, but Wi-Fi 4 at 80
// MHz gives 54 when elements are present.
double calculateMaxRate(WiFiGeneration generation, ChannelWidth width, bool hasElements) {
    const double f = hasElements ? 54 : 0;
    using Row = std::array<double, 5>;  // 20, 40, 80, 160, 320 MHz
    Row row{};
    switch (generation) {
    case WiFiGeneration::unknown: row = {f, f, f, f, f}; break;
    case WiFiGeneration::wifi4: row = {144, 300, f, f, f}; break;
    case WiFiGeneration::wifi5: row = {173, 400, 867, 1733, f}; break;
    case WiFiGeneration::wifi6:
    case WiFiGeneration::wifi6e: row = {287, 574, 1201, 2402, f}; break;
    case WiFiGeneration::wifi7: row = {344, 688, 1441, 2882, 5764}; break;
    }
    switch (width) {
    case ChannelWidth::twenty: return row[0];
    case ChannelWidth::forty: return row[1];
    case ChannelWidth::eighty: return row[2];
    case ChannelWidth::oneSixty: return row[3];
    case ChannelWidth::threeTwenty: return row[4];
    }
    return f;
}

}  // namespace orvanescope::derivation
