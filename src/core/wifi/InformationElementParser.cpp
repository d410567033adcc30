#include "core/wifi/InformationElementParser.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Utf8.hpp"
#include "core/wifi/ElementWalk.hpp"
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
    // The printer writes the title as well (a title made of the payload would otherwise be written twice).
    bool printsTitle = false;
};

// Element texts are built on every scan for every access point. Each is put
// together on the stack and copied into its element's text once, which keeps
// it inline unless it is long (ElementText.hpp). The capacity holds the longest
// text a 255-byte payload can give (a rates list of up to 9 characters a rate);
// anything past it would be cut, never written beyond the buffer.
class TextBuilder {
public:
    TextBuilder& operator+=(std::string_view text) {
        // The whole piece on its own path, so that a literal's copy has a size known where it is inlined
        // and is a store or two.
        if (text.size() > buffer_.size() - size_) text = text.substr(0, buffer_.size() - size_);
        if (text.empty()) return *this;  // an empty view may have no data to copy from
        std::memcpy(buffer_.data() + size_, text.data(), text.size());
        size_ += text.size();
        return *this;
    }
    TextBuilder& operator+=(char c) {
        if (size_ < buffer_.size()) buffer_[size_++] = c;
        return *this;
    }
    // Decimal, never localised; written in place, from the last digit back.
    void appendDecimal(std::size_t value) {
        std::size_t digits = 1;
        for (std::size_t rest = value / 10; rest != 0; rest /= 10) ++digits;
        if (digits > buffer_.size() - size_) return;
        size_ += digits;
        for (std::size_t at = size_; digits-- > 0; value /= 10) buffer_[--at] = static_cast<char>('0' + value % 10);
    }
    std::string_view view() const { return {buffer_.data(), size_}; }

private:
    std::array<char, 2304> buffer_;  // only the first size_ are read
    std::size_t size_ = 0;
};

void appendInt(TextBuilder& out, std::size_t value) { out.appendDecimal(value); }

ElementText byteCount(std::size_t length) {
    TextBuilder out;
    appendInt(out, length);
    out += " bytes";
    return out.view();
}

void printByteCount(const ElementRow&, Payload payload, InformationElement& element) {
    element.details = byteCount(payload.size());
}

// "<label> (N bytes)"
void printLabelledByteCount(const ElementRow& row, Payload payload, InformationElement& element) {
    TextBuilder out;
    out += row.label;
    out += " (";
    appendInt(out, payload.size());
    out += " bytes)";
    element.details = out.view();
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
        element.details = ElementText::fixed("<Wildcard / Hidden>");
        return;
    }
    // Valid ASCII is valid UTF-8, so one check covers both readings.
    const std::string_view text = asText(payload);
    element.details = isValidUtf8(text) ? ElementText(text) : ElementText::fixed("<Non-UTF8 SSID>");
}

void printRates(const ElementRow&, Payload payload, InformationElement& element) {
    if (payload.empty()) {
        element.details = ElementText::fixed("None");
        return;
    }
    TextBuilder out;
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
    element.details = out.view();
}

void printDSSS(const ElementRow&, Payload payload, InformationElement& element) {
    TextBuilder out;
    out += "Current channel: ";
    if (payload.empty()) {
        out += "Unknown";
    } else {
        appendInt(out, payload[0]);
    }
    element.details = out.view();
}

void printCountry(const ElementRow&, Payload payload, InformationElement& element) {
    if (payload[0] >= 0x80 || payload[1] >= 0x80) {
        element.details = byteCount(payload.size());
        return;
    }
    TextBuilder out;
    out += "Country Code: ";
    out += asText(payload.first(2));
    element.details = out.view();
}

void printBSSLoad(const ElementRow&, Payload payload, InformationElement& element) {
    const unsigned stations = payload[0] + 256u * payload[1];
    // Truncated, in this order, so that 128 reads 50 and 255 reads 100.
    const auto utilization = static_cast<unsigned>(payload[2] / 255.0 * 100.0);
    TextBuilder out;
    out += "Stations: ";
    appendInt(out, stations);
    out += "; Channel Utilization: ";
    appendInt(out, utilization);
    out += '%';
    element.details = out.view();
}

// ---- RSN -------------------------------------------------------------------

ElementText numbered(std::string_view prefix, std::uint8_t type) {
    TextBuilder out;
    out += prefix;
    appendInt(out, type);
    return out.view();
}

bool isIEEESuite(Payload suite) { return suite[0] == 0x00 && suite[1] == 0x0F && suite[2] == 0xAC; }

void appendCipherName(TextBuilder& out, Payload suite) {
    if (!isIEEESuite(suite)) {
        out += "Vendor suite";
        return;
    }
    switch (suite[3]) {
    case 1: out += "WEP-40"; return;
    case 2: out += "TKIP"; return;
    case 4: out += "CCMP-128"; return;
    case 5: out += "WEP-104"; return;
    case 8: out += "GCMP-128"; return;
    case 9: out += "GCMP-256"; return;
    case 10: out += "CCMP-256"; return;
    default: out += "Cipher "; appendInt(out, suite[3]); return;
    }
}

void appendAKMName(TextBuilder& out, Payload suite) {
    if (!isIEEESuite(suite)) {
        out += "Vendor suite";
        return;
    }
    switch (suite[3]) {
    case 1:
    case 3:
    case 5: out += "802.1X"; return;
    case 2:
    case 4:
    case 6: out += "PSK"; return;
    case 8:
    case 9:
    case 24:
    case 25: out += "SAE"; return;
    case 11:
    case 12:
    case 13: out += "802.1X Suite B"; return;
    case 18: out += "OWE"; return;
    default: out += "AKM "; appendInt(out, suite[3]); return;
    }
}

// Where a list of 4-byte suites lies in the payload.
struct SuiteList {
    std::size_t start = 0;
    std::size_t count = 0;
};

// A 16-bit little-endian count at the cursor, then that many suites. No value
// when the count or any suite is cut short; the cursor then means nothing.
std::optional<SuiteList> readSuiteList(Payload payload, std::size_t& cursor) {
    if (payload.size() - cursor < 2) return std::nullopt;
    const std::size_t count = payload[cursor] + 256u * payload[cursor + 1];
    cursor += 2;
    if (count > (payload.size() - cursor) / 4) return std::nullopt;
    const SuiteList list{cursor, count};
    cursor += 4 * count;
    return list;
}

struct RSNSummary {
    SuiteList pairwise;
    SuiteList akms;
    std::optional<std::string_view> pmf;
};

std::optional<RSNSummary> rsnSummary(Payload payload) {
    if (payload.size() < 8) return std::nullopt;
    std::size_t cursor = 6;  // past the version and the group cipher
    const auto pairwise = readSuiteList(payload, cursor);
    if (!pairwise) return std::nullopt;
    RSNSummary summary;
    summary.pairwise = *pairwise;
    const auto akms = readSuiteList(payload, cursor);
    if (!akms) {
        // What follows an incomplete AKM list is not the capabilities field,
        // so claim no PMF state.
        return summary;
    }
    summary.akms = *akms;
    if (payload.size() - cursor >= 2) {
        const std::uint8_t capabilities = payload[cursor];
        summary.pmf = (capabilities & 0x40) != 0 ? "Required"
                      : (capabilities & 0x80) != 0 ? "Capable"
                                                   : "Not supported";
    }
    return summary;
}

template <typename Namer>
void appendSuiteNames(TextBuilder& out, Payload payload, SuiteList list, Namer appendName) {
    if (list.count == 0) {
        out += "none listed";
        return;
    }
    for (std::size_t i = 0; i < list.count; ++i) {
        if (i != 0) out += ", ";
        appendName(out, payload.subspan(list.start + 4 * i, 4));
    }
}

void printRSN(const ElementRow&, Payload payload, InformationElement& element) {
    TextBuilder out;
    const auto summary = rsnSummary(payload);
    if (!summary) {
        out += "Robust Security Network (";
        appendInt(out, payload.size());
        out += " bytes)";
        element.details = out.view();
        return;
    }
    out += "Pairwise: ";
    appendSuiteNames(out, payload, summary->pairwise, appendCipherName);
    out += "; AKM: ";
    appendSuiteNames(out, payload, summary->akms, appendAKMName);
    if (summary->pmf) {
        out += "; PMF: ";
        out += *summary->pmf;
    }
    element.details = out.view();
}

// ---- Vendor Specific and extensions -----------------------------------------

// The registry's name for an OUI, remembered per thread: beacons repeat a few
// chipset and alliance OUIs over and over, and the registry never changes once
// built, so a remembered name stays right.
std::string_view vendorOfOUI(Payload oui, std::string_view ouiText) {
    struct Remembered {
        std::uint32_t oui = 0xFFFFFFFF;  // no OUI has this value
        std::string_view name;
    };
    thread_local std::array<Remembered, 64> remembered;
    const std::uint32_t key = (std::uint32_t{oui[0]} << 16) | (std::uint32_t{oui[1]} << 8) | oui[2];
    Remembered& slot = remembered[(key * 2654435761u) >> 26];
    if (slot.oui != key) slot = {key, VendorDatabaseService::vendorName(ouiText)};
    return slot.name;
}

void printVendorSpecific(const ElementRow&, Payload payload, InformationElement& element) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    const std::array<char, 8> ouiChars{digits[payload[0] >> 4], digits[payload[0] & 0x0F], ':',
                                       digits[payload[1] >> 4], digits[payload[1] & 0x0F], ':',
                                       digits[payload[2] >> 4], digits[payload[2] & 0x0F]};
    const std::string_view oui(ouiChars.data(), ouiChars.size());

    TextBuilder title;
    title += "Vendor Specific (";
    title += vendorOfOUI(payload.first(3), oui);
    title += ')';
    element.title = title.view();

    TextBuilder out;
    out += "OUI: ";
    out += oui;
    out += ", Type: ";
    appendInt(out, payload[3]);
    out += ", Length: ";
    appendInt(out, payload.size());
    element.details = out.view();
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
        TextBuilder title;
        title += "Extension Element (ID ";
        appendInt(title, extensionID);
        title += ')';
        element.title = title.view();
        element.details = byteCount(payload.size());
        return;
    }
    element.title = ElementText::fixed(row.title);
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
    rows[221] = {"Vendor Specific", {}, 4, printVendorSpecific, true};
    rows[255] = {"Extension Element", {}, 1, printExtension, true};
    return rows;
}();

void decodeElement(std::uint8_t id, Payload payload, InformationElement& element) {
    element.id = id;
    element.length = static_cast<int>(payload.size());
    const ElementRow& row = kElementRows[id];
    if (row.title.empty()) {
        element.title = numbered("Element ID ", id);
        element.details = byteCount(payload.size());
    } else if (payload.size() < row.minLength) {
        element.title = ElementText::fixed(row.title);
        element.details = byteCount(payload.size());
    } else {
        if (!row.printsTitle) element.title = ElementText::fixed(row.title);
        row.print(row, payload, element);
    }
}

}  // namespace

std::vector<InformationElement> InformationElementParser::parse(std::span<const std::uint8_t> bytes) {
    std::size_t count = 0;
    walkElements(bytes, [&count](std::uint8_t, Payload) { ++count; });
    std::vector<InformationElement> elements;
    elements.reserve(count);
    walkElements(bytes, [&elements](std::uint8_t id, Payload payload) {
        decodeElement(id, payload, elements.emplace_back());
    });
    return elements;
}

}  // namespace orvanescope
