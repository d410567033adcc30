#include "core/wifi/InformationElementParser.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/NumberText.hpp"
#include "core/base/Utf8.hpp"
#include "core/wifi/OUIRegistry.hpp"

// Text contract. Other code reads these texts back, so keep the wording:
// - 255 titles start with "EHT " (ext 106, 108) or "HE " (ext 35, 36); no other
//   extension title starts with either (generation and mode rules).
// - Rate details: dropping " Mbps", splitting at ",", trimming and dropping
//   "(B)" gives plain rates such as "1", "2", "5.5", "11" (legacy-rate test).
// - RSN details: the decoded form holds "Pairwise: <list>; AKM: <list>" and
//   maybe "; PMF: <word>" at the very end; AKM names "802.1X", "SAE", "PSK" and
//   "OWE" appear as substrings and no cipher name contains them; the
//   undecodable form holds neither "AKM: " nor "Pairwise: " (security, cipher
//   and PMF readers).
// - Vendor details: "OUI: 00:50:F2, Type: 1, Length: N" for WPA (WPA rule).
// - BSS Load details: "Stations: S; Channel Utilization: U%"; the short form
//   holds neither marker.
// - Country details: "Country Code: " and the two characters; the short form
//   lacks it.

namespace orvanescope {
namespace {

using Payload = std::span<const std::uint8_t>;

struct ElementRow;
using Printer = void (*)(const ElementRow& row, Payload payload, InformationElement& element);

// One row per element ID. A payload shorter than minLength is written as a
// plain byte count under the row's title, so printers may index up to
// minLength - 1 without further checks.
struct ElementRow {
    std::string_view title;  // empty: an element we do not decode
    std::string_view label;  // for printers that describe the payload by its size
    std::size_t minLength = 0;
    Printer print = nullptr;
};

void appendInt(std::string& out, long long value) { out += formatInt(value); }

std::string byteCount(std::size_t length) {
    std::string out = formatInt(static_cast<long long>(length));
    out += " bytes";
    return out;
}

void printByteCount(const ElementRow&, Payload payload, InformationElement& element) {
    element.details = byteCount(payload.size());
}

// "<label> (N bytes)"
void printLabelledByteCount(const ElementRow& row, Payload payload, InformationElement& element) {
    std::string& out = element.details;
    out.reserve(row.label.size() + 12);
    out += row.label;
    out += " (";
    appendInt(out, static_cast<long long>(payload.size()));
    out += " bytes)";
}

std::string_view asText(Payload payload) {
    // Bytes and chars share their object representation; the view keeps
    // embedded NULs because it is built from pointer and length.
    return {reinterpret_cast<const char*>(payload.data()), payload.size()};
}

void printSSID(const ElementRow&, Payload payload, InformationElement& element) {
    // Hidden networks usually send their name's length in zero bytes; that is
    // a wildcard, not a name made of NUL characters.
    const bool wildcard = std::all_of(payload.begin(), payload.end(), [](std::uint8_t b) { return b == 0; });
    if (wildcard) {
        element.details = "<Wildcard / Hidden>";
        return;
    }
    // Valid ASCII is valid UTF-8, so one check covers both readings.
    const std::string_view text = asText(payload);
    element.details = isValidUtf8(text) ? std::string(text) : std::string("<Non-UTF8 SSID>");
}

void printRates(const ElementRow&, Payload payload, InformationElement& element) {
    if (payload.empty()) {
        element.details = "None";
        return;
    }
    std::string& out = element.details;
    out.reserve(payload.size() * 8 + 5);
    bool first = true;
    for (const std::uint8_t rate : payload) {
        if (!first) out += ", ";
        first = false;
        // Rates come in units of 500 kb/s, so the only fraction is ".5",
        // exactly what one decimal of the Mbps value writes.
        const unsigned halfMbps = rate & 0x7Fu;
        appendInt(out, halfMbps / 2);
        if (halfMbps % 2 != 0) out += ".5";
        if ((rate & 0x80u) != 0) out += "(B)";
    }
    out += " Mbps";
}

void printDSSS(const ElementRow&, Payload payload, InformationElement& element) {
    element.details = "Current channel: ";
    if (payload.empty()) {
        element.details += "Unknown";
    } else {
        appendInt(element.details, payload[0]);
    }
}

void printCountry(const ElementRow&, Payload payload, InformationElement& element) {
    if (payload[0] >= 0x80 || payload[1] >= 0x80) {
        element.details = byteCount(payload.size());
        return;
    }
    element.details = "Country Code: ";
    element.details += asText(payload.first(2));
}

void printBSSLoad(const ElementRow&, Payload payload, InformationElement& element) {
    const unsigned stations = payload[0] + 256u * payload[1];
    // Truncated, in this order, so that 128 reads 50 and 255 reads 100.
    const auto utilization = static_cast<long long>(payload[2] / 255.0 * 100.0);
    std::string& out = element.details;
    out.reserve(48);
    out += "Stations: ";
    appendInt(out, stations);
    out += "; Channel Utilization: ";
    appendInt(out, utilization);
    out += '%';
}

// ---- RSN -------------------------------------------------------------------

bool isIEEESuite(Payload suite) { return suite[0] == 0x00 && suite[1] == 0x0F && suite[2] == 0xAC; }

std::string numbered(std::string_view prefix, std::uint8_t type) {
    std::string out(prefix);
    appendInt(out, type);
    return out;
}

std::string cipherName(Payload suite) {
    if (!isIEEESuite(suite)) return "Vendor suite";
    switch (suite[3]) {
    case 1: return "WEP-40";
    case 2: return "TKIP";
    case 4: return "CCMP-128";
    case 5: return "WEP-104";
    case 8: return "GCMP-128";
    case 9: return "GCMP-256";
    case 10: return "CCMP-256";
    default: return numbered("Cipher ", suite[3]);
    }
}

std::string akmName(Payload suite) {
    if (!isIEEESuite(suite)) return "Vendor suite";
    switch (suite[3]) {
    case 1:
    case 3:
    case 5: return "802.1X";
    case 2:
    case 4:
    case 6: return "PSK";
    case 8:
    case 9:
    case 24:
    case 25: return "SAE";
    case 11:
    case 12:
    case 13: return "802.1X Suite B";
    case 18: return "OWE";
    default: return numbered("AKM ", suite[3]);
    }
}

struct RSNSummary {
    std::vector<std::string> pairwise;
    std::vector<std::string> akms;
    std::optional<std::string_view> pmf;
};

// A suite list at the cursor: a 16-bit little-endian count, then 4-byte
// suites. The cursor moves past what was read, also when the list is cut short.
template <typename Namer>
std::optional<std::vector<std::string>> readSuites(Payload payload, std::size_t& cursor, Namer name) {
    if (payload.size() - cursor < 2) return std::nullopt;
    const unsigned count = payload[cursor] + 256u * payload[cursor + 1];
    cursor += 2;
    std::vector<std::string> names;
    for (unsigned i = 0; i < count; ++i) {
        if (payload.size() - cursor < 4) return std::nullopt;
        names.push_back(name(payload.subspan(cursor, 4)));
        cursor += 4;
    }
    return names;
}

std::optional<RSNSummary> rsnSummary(Payload payload) {
    if (payload.size() < 8) return std::nullopt;
    std::size_t cursor = 6;  // past the version and the group cipher
    auto pairwise = readSuites(payload, cursor, cipherName);
    if (!pairwise) return std::nullopt;
    RSNSummary summary;
    summary.pairwise = std::move(*pairwise);
    auto akms = readSuites(payload, cursor, akmName);
    if (!akms) {
        // The cursor now stands inside the incomplete AKM list: whatever
        // follows is not the capabilities field, so claim no PMF state.
        return summary;
    }
    summary.akms = std::move(*akms);
    if (payload.size() - cursor >= 2) {
        const std::uint8_t capabilities = payload[cursor];
        summary.pmf = (capabilities & 0x40) != 0 ? "Required"
                      : (capabilities & 0x80) != 0 ? "Capable"
                                                   : "Not supported";
    }
    return summary;
}

void appendList(std::string& out, const std::vector<std::string>& names) {
    if (names.empty()) {
        out += "none listed";
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 0) out += ", ";
        out += names[i];
    }
}

void printRSN(const ElementRow&, Payload payload, InformationElement& element) {
    std::string& out = element.details;
    const auto summary = rsnSummary(payload);
    if (!summary) {
        out = "Robust Security Network (";
        appendInt(out, static_cast<long long>(payload.size()));
        out += " bytes)";
        return;
    }
    out.reserve(64);
    out += "Pairwise: ";
    appendList(out, summary->pairwise);
    out += "; AKM: ";
    appendList(out, summary->akms);
    if (summary->pmf) {
        out += "; PMF: ";
        out += *summary->pmf;
    }
}

// ---- Vendor Specific and extensions -----------------------------------------

void appendHexByte(std::string& out, std::uint8_t byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

void printVendorSpecific(const ElementRow&, Payload payload, InformationElement& element) {
    std::string oui;
    oui.reserve(8);
    appendHexByte(oui, payload[0]);
    oui += ':';
    appendHexByte(oui, payload[1]);
    oui += ':';
    appendHexByte(oui, payload[2]);

    element.title = "Vendor Specific (";
    element.title += VendorDatabaseService::vendor(oui);
    element.title += ')';

    std::string& out = element.details;
    out.reserve(40);
    out += "OUI: ";
    out += oui;
    out += ", Type: ";
    appendInt(out, payload[3]);
    out += ", Length: ";
    appendInt(out, static_cast<long long>(payload.size()));
}

// Rows by extension ID (the first payload byte of element 255). The size in
// their details is the whole element length, extension ID included.
constexpr std::array<ElementRow, 256> kExtensionRows = [] {
    std::array<ElementRow, 256> rows{};
    rows[35] = {"HE Capabilities (Wi-Fi 6)", "802.11ax High Efficiency", 0, printLabelledByteCount};
    rows[36] = {"HE Operation (Wi-Fi 6)", "802.11ax High Efficiency Operation", 0, printLabelledByteCount};
    rows[106] = {"EHT Operation (Wi-Fi 7)", "802.11be Operation", 0, printLabelledByteCount};
    rows[108] = {"EHT Capabilities (Wi-Fi 7)", "802.11be Extremely High Throughput", 0, printLabelledByteCount};
    return rows;
}();

void printExtension(const ElementRow&, Payload payload, InformationElement& element) {
    const std::uint8_t extensionID = payload[0];
    const ElementRow& row = kExtensionRows[extensionID];
    if (row.title.empty()) {
        element.title = numbered("Extension Element (ID ", extensionID);
        element.title += ')';
        element.details = byteCount(payload.size());
        return;
    }
    element.title = row.title;
    row.print(row, payload, element);
}

constexpr std::array<ElementRow, 256> kElementRows = [] {
    std::array<ElementRow, 256> rows{};
    rows[0] = {"SSID", {}, 0, printSSID};
    rows[1] = {"Supported Rates", {}, 0, printRates};
    rows[3] = {"DSSS Parameter Set", {}, 0, printDSSS};
    rows[5] = {"TIM (Traffic Indication Map)", "DTIM Count/Period; Bitmap Control", 0, printLabelledByteCount};
    rows[7] = {"Country", {}, 3, printCountry};
    rows[11] = {"BSS Load", {}, 4, printBSSLoad};
    rows[42] = {"ERP", "ERP Information", 0, printLabelledByteCount};
    rows[45] = {"HT Capabilities", "802.11n High Throughput Capabilities", 0, printLabelledByteCount};
    rows[48] = {"RSNE", {}, 0, printRSN};
    rows[50] = {"Extended Supported Rates", {}, 0, printRates};
    rows[59] = {"Supported Operating Classes", {}, 0, printByteCount};
    rows[61] = {"HT Operation", "802.11n HT Operation", 0, printLabelledByteCount};
    rows[70] = {"RM Enabled Capabilities", "802.11k Radio Measurement", 0, printLabelledByteCount};
    rows[127] = {"Extended Capabilities", "802.11v BSS Transition / Fast Roaming", 0, printLabelledByteCount};
    rows[191] = {"VHT Capabilities", "802.11ac Very High Throughput", 0, printLabelledByteCount};
    rows[192] = {"VHT Operation", "802.11ac VHT Operation", 0, printLabelledByteCount};
    rows[221] = {"Vendor Specific", {}, 4, printVendorSpecific};
    rows[255] = {"Extension Element", {}, 1, printExtension};
    return rows;
}();

InformationElement decodeElement(std::uint8_t id, Payload payload) {
    InformationElement element;
    element.id = id;
    element.length = static_cast<int>(payload.size());
    const ElementRow& row = kElementRows[id];
    if (row.title.empty()) {
        element.title = numbered("Element ID ", id);
        element.details = byteCount(payload.size());
    } else {
        element.title = row.title;
        if (payload.size() < row.minLength) {
            element.details = byteCount(payload.size());
        } else {
            row.print(row, payload, element);
        }
    }
    return element;
}

// Calls visit(id, payload) for every complete element, in byte order.
template <typename Visitor>
void walkElements(std::span<const std::uint8_t> bytes, Visitor visit) {
    std::size_t offset = 0;
    while (bytes.size() - offset >= 2) {
        const std::uint8_t id = bytes[offset];
        const std::size_t length = bytes[offset + 1];
        if (length > bytes.size() - offset - 2) return;
        visit(id, bytes.subspan(offset + 2, length));
        offset += 2 + length;
    }
}

}  // namespace

std::vector<InformationElement> InformationElementParser::parse(std::span<const std::uint8_t> bytes) {
    std::size_t count = 0;
    walkElements(bytes, [&count](std::uint8_t, Payload) { ++count; });
    std::vector<InformationElement> elements;
    elements.reserve(count);
    walkElements(bytes, [&elements](std::uint8_t id, Payload payload) {
        elements.push_back(decodeElement(id, payload));
    });
    return elements;
}

}  // namespace orvanescope
