/*
 * Feeds element bytes to InformationElementParser::parse and checks which records come out and how
 * their titles and details are worded. The walk over ID, length and payload is tested first, then
 * the text for single elements, then RSN suites, and last a whole beacon, also under another
 * locale. The table tests for texts share expectTexts, which wraps one payload in an element
 * header and compares the single resulting record. Exact wording matters because the derivation
 * rules search these strings, so a changed text here usually needs a matching change there.
 */
#include "core/wifi/InformationElementParser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CommaLocale.hpp"
#include "support/ElementBytes.hpp"

namespace orvanescope {
namespace {

using testing::Bytes;
using testing::element;
using testing::join;
using testing::repeated;
using testing::textBytes;

std::vector<InformationElement> parse(const Bytes& bytes) { return InformationElementParser::parse(bytes); }

// ---- the walk ----------------------------------------------------------------

struct WalkCase {
    const char* name;
    // Raw input with the ID and length bytes written out, unlike TextCase::payload, so that a row
    // can hold a broken header.
    Bytes bytes;
    std::vector<std::pair<int, int>> idAndLength;  // expected records, in order
};

TEST(InformationElementParserTest, WalksCompleteElementsInByteOrder) {
    // A record needs both header bytes and its full payload. In the cut-short row the first
    // element, ID 0 with one byte, is kept; the next announces two bytes with one left and is
    // dropped, without an error and without losing the first. A lone 0xDD at the end has no length
    // byte and is ignored. A length of zero is valid and moves the walk on by two bytes.
    const WalkCase cases[] = {
        {"empty", {}, {}},
        {"single byte", {0x00}, {}},
        {"payload runs past the end", {0x00, 0x05, 0x41, 0x42}, {}},
        {"trailing byte ignored", {0x00, 0x02, 0x41, 0x42, 0xDD}, {{0, 2}}},
        {"cut-short last element dropped", {0x00, 0x01, 0x41, 0x03, 0x02, 0x06}, {{0, 1}}},
        {"empty elements back to back", {0x00, 0x00, 0x05, 0x00}, {{0, 0}, {5, 0}}},
        {"repeated IDs each kept",
         join({element(221, {0x00, 0x50, 0xF2, 0x01}), element(3, {6}), element(221, {0x00, 0x50, 0xF2, 0x02})}),
         {{221, 4}, {3, 1}, {221, 4}}},
        {"length 255 exactly fits", join({element(200, repeated(0xAA, 255))}), {{200, 255}}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto elements = parse(c.bytes);
        // ASSERT rather than EXPECT, because the loop below indexes both lists with the same i and
        // would run past the shorter one.
        ASSERT_EQ(elements.size(), c.idAndLength.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(elements[i].id, c.idAndLength[i].first);
            EXPECT_EQ(elements[i].length, c.idAndLength[i].second);
        }
    }
}

TEST(InformationElementParserTest, RepeatedVendorElementsKeepTheirOwnTexts) {
    const auto elements =
        parse(join({element(221, {0x00, 0x50, 0xF2, 0x01, 0x01}), element(221, {0x00, 0x50, 0xF2, 0x02})}));
    ASSERT_EQ(elements.size(), 2u);
    // The length counts the whole payload, OUI and type included: 3 + 1 + 1 = 5. The type is the
    // fourth byte, written in decimal.
    EXPECT_EQ(elements[0].details, "OUI: 00:50:F2, Type: 1, Length: 5");
    EXPECT_EQ(elements[1].details, "OUI: 00:50:F2, Type: 2, Length: 4");
}

// ---- the text of every element row ------------------------------------------------

struct TextCase {
    const char* name;
    std::uint8_t id;
    // The payload alone; expectTexts adds the ID and length through element().
    Bytes payload;
    const char* title;
    const char* details;
};

// A failed ASSERT in here returns from this helper and not from the calling test, so a loop over
// cases goes on to its next row. The recorded length is that of the payload, which for ID 255
// includes the leading extension ID byte.
void expectTexts(const TextCase& c) {
    SCOPED_TRACE(c.name);
    const auto elements = parse(element(c.id, c.payload));
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].id, c.id);
    EXPECT_EQ(elements[0].length, static_cast<int>(c.payload.size()));
    EXPECT_EQ(elements[0].title, c.title);
    EXPECT_EQ(elements[0].details, c.details);
}

TEST(InformationElementParserTest, WritesTheTextOfEveryElementRow) {
    // Payloads too short for a field fall back to a plain byte count: the country needs three
    // bytes, the load element four even though its two values fill three, and a vendor element
    // four. A country code outside ASCII falls back as well. An SSID is shown as hidden when it is
    // empty or all zero bytes. For ID 255 the first payload byte picks the title, 35 for HE
    // capabilities and 108 for EHT capabilities, and it is counted, so 1 + 21 gives 22 bytes.
    const TextCase cases[] = {
        {"SSID", 0, textBytes("Home"), "SSID", "Home"},
        {"SSID UTF-8", 0, textBytes("Caf\xC3\xA9"), "SSID", "Caf\xC3\xA9"},
        {"SSID empty", 0, {}, "SSID", "<Wildcard / Hidden>"},
        {"SSID all zero bytes", 0, repeated(0, 7), "SSID", "<Wildcard / Hidden>"},
        {"SSID not UTF-8", 0, {0x41, 0xFF, 0xFE}, "SSID", "<Non-UTF8 SSID>"},
        {"DSSS empty", 3, {}, "DSSS Parameter Set", "Current channel: Unknown"},
        {"DSSS", 3, {6}, "DSSS Parameter Set", "Current channel: 6"},
        {"DSSS high byte", 3, {200, 1}, "DSSS Parameter Set", "Current channel: 200"},
        {"TIM", 5, {0, 3, 0, 0}, "TIM (Traffic Indication Map)", "DTIM Count/Period; Bitmap Control (4 bytes)"},
        {"Country short", 7, textBytes("DE"), "Country", "2 bytes"},
        {"Country", 7, join({textBytes("DE "), {1, 13, 20}}), "Country", "Country Code: DE"},
        {"Country not ASCII", 7, {0xC3, 0xA4, 0x20}, "Country", "3 bytes"},
        {"BSS Load", 11, {5, 0, 0x80, 0, 0}, "BSS Load", "Stations: 5; Channel Utilization: 50%"},
        {"BSS Load full", 11, {0xFF, 0xFF, 0xFF, 0, 0}, "BSS Load", "Stations: 65535; Channel Utilization: 100%"},
        {"BSS Load idle", 11, {0, 1, 0, 0}, "BSS Load", "Stations: 256; Channel Utilization: 0%"},
        {"BSS Load short", 11, {5, 0, 0x80}, "BSS Load", "3 bytes"},
        {"ERP", 42, {0}, "ERP", "ERP Information (1 bytes)"},
        {"HT Capabilities", 45, repeated(0, 26), "HT Capabilities", "802.11n High Throughput Capabilities (26 bytes)"},
        {"Operating Classes", 59, {81, 115, 128}, "Supported Operating Classes", "3 bytes"},
        {"HT Operation", 61, repeated(0, 22), "HT Operation", "802.11n HT Operation (22 bytes)"},
        {"RM", 70, {0x73, 0xD0, 0, 0, 0x0C}, "RM Enabled Capabilities", "802.11k Radio Measurement (5 bytes)"},
        {"Extended Capabilities", 127, repeated(0, 8), "Extended Capabilities",
         "802.11v BSS Transition / Fast Roaming (8 bytes)"},
        {"VHT Capabilities", 191, repeated(0, 12), "VHT Capabilities", "802.11ac Very High Throughput (12 bytes)"},
        {"VHT Operation", 192, repeated(0, 5), "VHT Operation", "802.11ac VHT Operation (5 bytes)"},
        {"Vendor short", 221, {0x00, 0x50, 0xF2}, "Vendor Specific", "3 bytes"},
        {"Vendor unknown to the registry", 221, join({{0x00, 0x50, 0xF2, 0x01}, repeated(0, 18)}),
         "Vendor Specific (Unknown)", "OUI: 00:50:F2, Type: 1, Length: 22"},
        {"Vendor from the registry", 221, {0x00, 0x00, 0x0C, 0x05}, "Vendor Specific (Cisco)",
         "OUI: 00:00:0C, Type: 5, Length: 4"},
        {"Vendor hex upper case", 221, {0xAC, 0x39, 0x3D, 0xFF, 0x01}, "Vendor Specific (eero)",
         "OUI: AC:39:3D, Type: 255, Length: 5"},
        {"Extension empty", 255, {}, "Extension Element", "0 bytes"},
        {"HE Capabilities", 255, join({{35}, repeated(0x11, 21)}), "HE Capabilities (Wi-Fi 6)",
         "802.11ax High Efficiency (22 bytes)"},
        {"HE Operation", 255, {36, 4, 0, 0, 0x3F, 0, 0xFC, 0xFF}, "HE Operation (Wi-Fi 6)",
         "802.11ax High Efficiency Operation (8 bytes)"},
        {"EHT Operation", 255, {106, 5, 0, 0, 0, 0}, "EHT Operation (Wi-Fi 7)", "802.11be Operation (6 bytes)"},
        {"EHT Capabilities", 255, join({{108}, repeated(0x22, 16)}), "EHT Capabilities (Wi-Fi 7)",
         "802.11be Extremely High Throughput (17 bytes)"},
        {"other extension", 255, {37}, "Extension Element (ID 37)", "1 bytes"},
        {"extension 0", 255, {0, 1, 2}, "Extension Element (ID 0)", "3 bytes"},
        {"unlisted ID", 2, {1, 2, 3}, "Element ID 2", "3 bytes"},
        {"unlisted ID empty", 254, {}, "Element ID 254", "0 bytes"},
    };
    for (const TextCase& c : cases) expectTexts(c);
}

TEST(InformationElementParserTest, SSIDKeepsEmbeddedNulBytes) {
    const auto elements = parse(element(0, {0x41, 0x00, 0x42}));
    ASSERT_EQ(elements.size(), 1u);
    // The explicit size is needed because the literal would otherwise end at the NUL. A zero byte
    // between others does not make the SSID hidden; that takes a payload of nothing but zeros.
    EXPECT_EQ(elements[0].details, std::string("A\0B", 3));
}

TEST(InformationElementParserTest, WritesRatesWithBasicAndHalfRates) {
    // The top bit marks a basic rate and the lower seven bits count half megabits. 0x8B is 0x80 +
    // 11, so 5.5(B); 0xEC is 0x80 + 108, so 54(B); 0xFF gives 127 / 2 = 63.5(B). The fraction
    // appears for odd counts alone. An empty list reads "None" without a unit, while a zero byte
    // is still listed as a rate.
    const TextCase cases[] = {
        {"empty", 1, {}, "Supported Rates", "None"},
        {"one", 1, {0x02}, "Supported Rates", "1 Mbps"},
        {"half rate", 1, {0x0B}, "Supported Rates", "5.5 Mbps"},
        {"basic", 1, {0xEC}, "Supported Rates", "54(B) Mbps"},
        {"basic half rate", 1, {0x8B}, "Supported Rates", "5.5(B) Mbps"},
        {"zero", 1, {0x80, 0x00}, "Supported Rates", "0(B), 0 Mbps"},
        {"largest", 1, {0xFF}, "Supported Rates", "63.5(B) Mbps"},
        {"DSSS and OFDM", 1, {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24}, "Supported Rates",
         "1(B), 2(B), 5.5(B), 11(B), 6, 9, 12, 18 Mbps"},
        {"extended", 50, {0x30, 0x48, 0x60, 0x6C}, "Extended Supported Rates", "24, 36, 48, 54 Mbps"},
        {"extended empty", 50, {}, "Extended Supported Rates", "None"},
    };
    for (const TextCase& c : cases) expectTexts(c);
}

// ---- RSN ---------------------------------------------------------------------------

// Version 1, group cipher CCMP-128.
Bytes rsnHeader() { return {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04}; }
// The type number has a meaning of its own in each list: suite(2) is TKIP among the ciphers and
// PSK among the AKMs, suite(8) is GCMP-128 or SAE.
Bytes suite(std::uint8_t type) { return {0x00, 0x0F, 0xAC, type}; }
// Counts are 16 bits wide with the low byte first. This helper reaches 255; the row with the huge
// count writes its two bytes itself.
Bytes count(std::uint8_t n) { return {n, 0x00}; }

TEST(InformationElementParserTest, SummarisesRSNElements) {
    // The header and pairwise count take 6 + 2 = 8 bytes, so 7 are too short. Length alone does
    // not decide: 12 bytes with one pairwise suite are decoded, but with a count of 2 they would
    // need 16 and only the byte count is written. A count of 0xFFFF asks for 262140 suite bytes
    // and fails the same way. PMF is written when both capabilities bytes are there: 0x80 reads
    // Capable and 0xC0 Required. Suites with another OUI read "Vendor suite", whatever their type.
    const TextCase cases[] = {
        {"too short", 48, {1, 0, 0, 0x0F, 0xAC, 4, 1}, "RSNE", "Robust Security Network (7 bytes)"},
        {"pairwise list cut short", 48, join({rsnHeader(), count(2), suite(4)}), "RSNE",
         "Robust Security Network (12 bytes)"},
        {"no AKM count", 48, join({rsnHeader(), count(1), suite(4)}), "RSNE",
         "Pairwise: CCMP-128; AKM: none listed"},
        {"none listed", 48, join({rsnHeader(), count(0), count(0)}), "RSNE",
         "Pairwise: none listed; AKM: none listed"},
        {"no pairwise", 48, join({rsnHeader(), count(0), count(1), suite(2), {0, 0}}), "RSNE",
         "Pairwise: none listed; AKM: PSK; PMF: Not supported"},
        {"WPA2", 48, join({rsnHeader(), count(1), suite(4), count(1), suite(2), {0x00, 0x00}}), "RSNE",
         "Pairwise: CCMP-128; AKM: PSK; PMF: Not supported"},
        {"transition", 48, join({rsnHeader(), count(1), suite(4), count(2), suite(2), suite(8), {0x80, 0x00}}),
         "RSNE", "Pairwise: CCMP-128; AKM: PSK, SAE; PMF: Capable"},
        {"WPA3", 48, join({rsnHeader(), count(1), suite(9), count(1), suite(8), {0xC0, 0x00}}), "RSNE",
         "Pairwise: GCMP-256; AKM: SAE; PMF: Required"},
        {"ends after the AKM list", 48, join({rsnHeader(), count(1), suite(4), count(1), suite(2)}), "RSNE",
         "Pairwise: CCMP-128; AKM: PSK"},
        {"one capabilities byte", 48, join({rsnHeader(), count(1), suite(4), count(1), suite(2), {0xC0}}), "RSNE",
         "Pairwise: CCMP-128; AKM: PSK"},
        {"vendor suites", 48,
         join({rsnHeader(), count(1), {0x00, 0x50, 0xF2, 0x04}, count(1), {0x00, 0x50, 0xF2, 0x02}, {0, 0}}), "RSNE",
         "Pairwise: Vendor suite; AKM: Vendor suite; PMF: Not supported"},
        {"Suite B", 48, join({rsnHeader(), count(1), suite(9), count(1), suite(12), {0xC0, 0x00}}), "RSNE",
         "Pairwise: GCMP-256; AKM: 802.1X Suite B; PMF: Required"},
        {"OWE", 48, join({rsnHeader(), count(1), suite(4), count(1), suite(18), {0xC0, 0x00}}), "RSNE",
         "Pairwise: CCMP-128; AKM: OWE; PMF: Required"},
        {"huge pairwise count", 48, join({rsnHeader(), {0xFF, 0xFF}, suite(4)}), "RSNE",
         "Robust Security Network (12 bytes)"},
    };
    for (const TextCase& c : cases) expectTexts(c);
}

// An AKM list counts as a whole or not at all. With a count of 2 it needs 8 bytes, but 6 are left,
// so even the complete PSK suite in front is not reported. The pairwise ciphers read before it are
// kept.
TEST(InformationElementParserTest, ReadsNoPMFFromACutShortAKMList) {
    // The two bytes after the incomplete suite would read as "Required" if
    // they were taken for the capabilities field.
    const TextCase cases[] = {
        {"second AKM suite cut short", 48,
         join({rsnHeader(), count(1), suite(4), count(2), suite(2), {0xC0, 0x00}}), "RSNE",
         "Pairwise: CCMP-128; AKM: none listed"},
        {"AKM count only", 48, join({rsnHeader(), count(1), suite(4), count(1), {0xC0, 0x00, 0x0F}}), "RSNE",
         "Pairwise: CCMP-128; AKM: none listed"},
    };
    for (const TextCase& c : cases) expectTexts(c);
}

TEST(InformationElementParserTest, NamesEveryCipherAndAKMSuite) {
    // Types without a name are listed along with the named ones, 0 and 255 among them, so that the
    // numbered texts such as "Cipher 3" are covered as well.
    const Bytes ciphers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 24, 0, 255};
    const Bytes akms{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 24, 25, 0, 255};
    // The counts come from the list sizes, so a type added above needs a new expected text but no
    // new count. The payload is 6 + 2 + 17 * 4 + 2 + 18 * 4 = 150 bytes; it has to stay within 255
    // to fit the one-byte element length.
    Bytes payload = join({rsnHeader(), count(static_cast<std::uint8_t>(ciphers.size()))});
    for (std::uint8_t t : ciphers) payload = join({payload, suite(t)});
    payload = join({payload, count(static_cast<std::uint8_t>(akms.size()))});
    for (std::uint8_t t : akms) payload = join({payload, suite(t)});
    // Names repeat without being merged: AKM types 1, 3 and 5 all read 802.1X. No capabilities
    // bytes follow the list, so the text ends without a PMF part.
    expectTexts({"all suites", 48, payload, "RSNE",
                 "Pairwise: WEP-40, TKIP, Cipher 3, CCMP-128, WEP-104, Cipher 6, Cipher 7, GCMP-128, GCMP-256, "
                 "CCMP-256, Cipher 11, Cipher 12, Cipher 13, Cipher 18, Cipher 24, Cipher 0, Cipher 255; "
                 "AKM: 802.1X, PSK, 802.1X, PSK, 802.1X, PSK, AKM 7, SAE, SAE, AKM 10, 802.1X Suite B, "
                 "802.1X Suite B, 802.1X Suite B, OWE, SAE, SAE, AKM 0, AKM 255"});
}

// ---- whole beacons ----------------------------------------------------------------

// A 5 GHz WPA3 access point with HT, VHT and HE, as the demo environment sends it.
Bytes studioBeacon() {
    // The RSN element stands behind ID 61 although its own ID is 48, so the test also shows that
    // records keep the byte order and are not sorted by ID.
    return join({
        element(0, textBytes("Tarnwell-Studio-5G")),
        element(1, {0x8C, 0x12, 0x98, 0x24, 0xB0, 0x48, 0x60, 0x6C}),
        element(5, {0, 3, 0, 0}),
        element(7, join({textBytes("US "), {36, 25, 30}})),
        element(11, {6, 0, 46, 0xD0, 0x03}),
        element(45, join({{0xEF, 0x09, 0x17, 0xFF, 0xFF}, repeated(0, 21)})),
        element(61, join({{36}, repeated(0, 21)})),
        element(48, join({rsnHeader(), count(1), suite(4), count(1), suite(8), {0xC0, 0x00}})),
        element(70, {0x73, 0xD0, 0, 0, 0x0C}),
        element(127, {4, 0, 8, 0, 0, 0, 0, 0x40}),
        element(191, {0x92, 0x01, 0x80, 0x33, 0xFA, 0xFF, 0, 0, 0xFA, 0xFF, 0, 0x20}),
        element(192, {1, 42, 0, 0xFC, 0xFF}),
        element(255, join({{35}, repeated(0x11, 21)})),
        element(255, {36, 4, 0, 0, 0x3F, 0, 0xFC, 0xFF}),
        element(221, {0x00, 0x50, 0xF2, 0x02, 0x01, 0x01, 0x80, 0x00}),
    });
}

TEST(InformationElementParserTest, DecodesAWholeBeacon) {
    const auto elements = parse(studioBeacon());
    std::vector<std::string> details;
    for (const auto& e : elements) details.emplace_back(e.details);
    // One text per element, in the order sent. The load byte 46 is 18.04 percent of 255 and reads
    // 18, and the rate byte 0x8C is the basic bit plus 12 half megabits, 6(B).
    const std::vector<std::string> expected{
        "Tarnwell-Studio-5G",
        "6(B), 9, 12(B), 18, 24(B), 36, 48, 54 Mbps",
        "DTIM Count/Period; Bitmap Control (4 bytes)",
        "Country Code: US",
        "Stations: 6; Channel Utilization: 18%",
        "802.11n High Throughput Capabilities (26 bytes)",
        "802.11n HT Operation (22 bytes)",
        "Pairwise: CCMP-128; AKM: SAE; PMF: Required",
        "802.11k Radio Measurement (5 bytes)",
        "802.11v BSS Transition / Fast Roaming (8 bytes)",
        "802.11ac Very High Throughput (12 bytes)",
        "802.11ac VHT Operation (5 bytes)",
        "802.11ax High Efficiency (22 bytes)",
        "802.11ax High Efficiency Operation (8 bytes)",
        "OUI: 00:50:F2, Type: 2, Length: 8",
    };
    // Comparing the whole lists catches a missing, extra or misplaced record as well as a changed
    // text.
    EXPECT_EQ(details, expected);
}

TEST(InformationElementParserTest, TextsDoNotDependOnTheLocale) {
    // The two added elements hold the numbers that a locale could alter: 5.5 has a decimal point,
    // and 0xE8 0x03 is 232 + 3 * 256 = 1000 stations, which could gain a thousands separator. A
    // decimal comma would also clash with the comma between rates.
    const Bytes bytes = join({studioBeacon(), element(1, {0x82, 0x84, 0x8B, 0x96}), element(11, {0xE8, 0x03, 0x80, 0, 0})});
    // This parse has to come before the CommaLocale object is created, or there would be nothing
    // to compare with.
    const auto before = parse(bytes);
    testing::CommaLocale locale;
    // Without a decimal-comma locale the comparison would pass without testing anything, so the
    // test is reported as skipped.
    if (!locale.active()) GTEST_SKIP() << "no decimal-comma locale could be installed or compiled";
    EXPECT_EQ(parse(bytes), before);
    // Equality alone would also hold if both runs were wrong in the same way, so the texts of the
    // two added elements, the last in the list, are checked literally.
    EXPECT_EQ(before[before.size() - 2].details, "1(B), 2(B), 5.5(B), 11(B) Mbps");
    EXPECT_EQ(before.back().details, "Stations: 1000; Channel Utilization: 50%");
}

}  // namespace
}  // namespace orvanescope
