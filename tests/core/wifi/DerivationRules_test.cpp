/*
 * Checks the functions that derive generation, security, load, frequency, country, mode, cipher
 * and maximum rate, with tables of named or numbered cases. Many rows build elements by hand from
 * an ID, a title and a details text, because the rules read those texts; others start from bytes
 * and go through InformationElementParser::parse, so that the parser's wording and the rules are
 * held together. Each table loop opens a SCOPED_TRACE to name the failing row and uses EXPECT, so
 * later rows still run. The last test sends a beacon's bytes through the parser and reads it back
 * with several rules.
 */
#include "core/wifi/DerivationRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wifi/InformationElementParser.hpp"
#include "support/ElementBytes.hpp"

namespace orvanescope::derivation {
namespace {

using Elements = std::vector<InformationElement>;
using testing::Bytes;
using testing::element;
using testing::join;

// The length recorded here is the size of the details text, not of a received payload: kSSID gets
// 3 and kHT gets 0. Cases that depend on real payload sizes go through parsed() instead.
InformationElement ie(int id, std::string title, std::string details = {}) {
    // Braced initialisers are evaluated left to right, so details.size() is read before the string
    // is moved from. With the two the other way round, a moved-from string could be measured.
    return {id, static_cast<int>(details.size()), std::move(title), std::move(details)};
}

const InformationElement kSSID = ie(0, "SSID", "Net");
const InformationElement kHT = ie(45, "HT Capabilities");
const InformationElement kHTOperation = ie(61, "HT Operation");
const InformationElement kVHT = ie(191, "VHT Capabilities");
const InformationElement kVHTOperation = ie(192, "VHT Operation");
// The elements from here to kOtherExtension share ID 255, so the title is what tells them apart. A
// title changed in the parser has to be changed here and in the rules as well.
const InformationElement kHE = ie(255, "HE Capabilities (Wi-Fi 6)");
const InformationElement kHEOperation = ie(255, "HE Operation (Wi-Fi 6)");
const InformationElement kEHT = ie(255, "EHT Capabilities (Wi-Fi 7)");
const InformationElement kOtherExtension = ie(255, "Extension Element (ID 37)");
// Same wording as the parser writes: "(B)" directly behind a basic rate, and the unit once after
// the last rate. This list holds 1, 2, 5.5 and 11, while kOFDMRates starts at 6 and has none of
// them, which separates 802.11b/g from plain 802.11g further down.
const InformationElement kDSSSRates = ie(1, "Supported Rates", "1(B), 2(B), 5.5(B), 11(B), 6, 9, 12, 18 Mbps");
const InformationElement kOFDMRates = ie(1, "Supported Rates", "6(B), 9, 12(B), 18, 24(B), 36, 48, 54 Mbps");
// kWPA and kWMM carry the same OUI and differ in type and length, so a rule that stopped at the
// OUI would take a WMM element for WPA.
const InformationElement kWPA = ie(221, "Vendor Specific (Microsoft)", "OUI: 00:50:F2, Type: 1, Length: 22");
const InformationElement kWMM = ie(221, "Vendor Specific (Microsoft)", "OUI: 00:50:F2, Type: 2, Length: 8");

// The details text sets the kind of case: "Pairwise: ...; AKM: ..." stands for a decoded element,
// "Robust Security Network (7 bytes)" for one whose suites the parser could not read.
InformationElement rsn(std::string details) { return ie(48, "RSNE", std::move(details)); }

// Expects complete elements, ID and length bytes included, and so covers the parser's wording
// along with the rule under test.
Elements parsed(const Bytes& bytes) { return InformationElementParser::parse(bytes); }

// The highest generation present wins whatever the order: {kEHT, kHE} gives wifi7 although HE
// comes last. The band matters for HE, which is wifi6e on 6 GHz and wifi6 on the other two.
TEST(DerivationRulesTest, DetectsTheGeneration) {
    struct Case {
        const char* name;
        Elements elements;
        WiFiBand band;
        WiFiGeneration expected;
    };
    // A capabilities or an operation element alone is enough for HT, VHT and HE. ID and title must
    // both fit: the HE title under ID 200 stays unknown, and an ID 255 element with an unrelated
    // title is passed over, so the HT element behind it still gives wifi4.
    const Case cases[] = {
        {"empty", {}, WiFiBand::five, WiFiGeneration::unknown},
        {"legacy only", {kSSID, kOFDMRates}, WiFiBand::twoPointFour, WiFiGeneration::unknown},
        {"HT capabilities", {kSSID, kHT}, WiFiBand::twoPointFour, WiFiGeneration::wifi4},
        {"HT operation", {kHTOperation}, WiFiBand::five, WiFiGeneration::wifi4},
        {"VHT capabilities", {kHT, kVHT}, WiFiBand::five, WiFiGeneration::wifi5},
        {"VHT operation", {kVHTOperation}, WiFiBand::twoPointFour, WiFiGeneration::wifi5},
        {"HE on 5 GHz", {kHT, kVHT, kHE}, WiFiBand::five, WiFiGeneration::wifi6},
        {"HE operation on 2.4 GHz", {kHEOperation}, WiFiBand::twoPointFour, WiFiGeneration::wifi6},
        {"HE on 6 GHz", {kHE}, WiFiBand::six, WiFiGeneration::wifi6e},
        {"HE and EHT", {kHE, kEHT}, WiFiBand::six, WiFiGeneration::wifi7},
        {"EHT before HE", {kEHT, kHE}, WiFiBand::five, WiFiGeneration::wifi7},
        {"other extension", {kOtherExtension, kHT}, WiFiBand::five, WiFiGeneration::wifi4},
        {"HE title under another ID", {ie(200, "HE Capabilities (Wi-Fi 6)")}, WiFiBand::five,
         WiFiGeneration::unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detectGeneration(c.elements, c.band), c.expected);
    }
}

// The first ID 48 element decides if its AKM list can be read. If not, a WPA vendor element
// decides, and without one the result is unknown. The WEP flag and open come into play when
// neither kind of element is there, which is why an unreadable RSN element with the flag set gives
// unknown and not wep.
TEST(DerivationRulesTest, DetectsSecurityFromTheElements) {
    struct Case {
        const char* name;
        Elements elements;
        bool wepFlag;
        WiFiSecurity expected;
    };
    // Within one AKM list 802.1X outranks PSK, and PSK together with SAE gives the mixed value. A
    // second RSN element is not consulted, even when the first is unreadable. The type 10 row
    // catches a prefix match, since "Type: 1" is also the start of "Type: 10". The WPA text under
    // ID 48 shows that the vendor ID 221 is required too.
    const Case cases[] = {
        {"PSK", {kSSID, rsn("Pairwise: CCMP-128; AKM: PSK; PMF: Not supported")}, false, WiFiSecurity::wpa2Personal},
        {"SAE", {rsn("Pairwise: CCMP-128; AKM: SAE; PMF: Required")}, false, WiFiSecurity::wpa3Personal},
        {"transition", {rsn("Pairwise: CCMP-128; AKM: PSK, SAE; PMF: Capable")}, false, WiFiSecurity::wpa2wpa3Mixed},
        {"802.1X", {rsn("Pairwise: CCMP-256; AKM: 802.1X; PMF: Capable")}, false, WiFiSecurity::enterprise},
        {"Suite B", {rsn("Pairwise: GCMP-256; AKM: 802.1X Suite B")}, false, WiFiSecurity::enterprise},
        {"802.1X before PSK", {rsn("Pairwise: CCMP-128; AKM: PSK, 802.1X")}, false, WiFiSecurity::enterprise},
        {"OWE", {rsn("Pairwise: CCMP-128; AKM: OWE; PMF: Required")}, false, WiFiSecurity::owe},
        {"unnamed AKM", {rsn("Pairwise: CCMP-128; AKM: AKM 7")}, false, WiFiSecurity::unknown},
        {"none listed", {rsn("Pairwise: CCMP-128; AKM: none listed")}, false, WiFiSecurity::unknown},
        {"first RSN decides", {rsn("Pairwise: CCMP-128; AKM: PSK"), rsn("Pairwise: CCMP-128; AKM: SAE")}, false,
         WiFiSecurity::wpa2Personal},
        {"RSN beats WPA", {kWPA, rsn("Pairwise: CCMP-128; AKM: PSK")}, false, WiFiSecurity::wpa2Personal},
        {"WPA fallback", {kSSID, kWMM, kWPA}, false, WiFiSecurity::wpaPersonal},
        {"undecodable RSN with WPA", {rsn("Robust Security Network (7 bytes)"), kWPA}, false,
         WiFiSecurity::wpaPersonal},
        {"WPA type 10 does not count", {ie(221, "Vendor Specific", "OUI: 00:50:F2, Type: 10, Length: 7")}, false,
         WiFiSecurity::open},
        {"WPA text under another ID", {ie(48, "x", "OUI: 00:50:F2, Type: 1, Length: 22")}, false,
         WiFiSecurity::unknown},
        {"nothing protected", {kSSID, kWMM}, false, WiFiSecurity::open},
        {"nothing protected, WEP flag", {kSSID}, true, WiFiSecurity::wep},
        // A network that advertises RSN is not open, even when we cannot read it.
        {"undecodable RSN", {kSSID, rsn("Robust Security Network (7 bytes)")}, false, WiFiSecurity::unknown},
        {"undecodable RSN, WEP flag", {rsn("Robust Security Network (12 bytes)")}, true, WiFiSecurity::unknown},
        {"undecodable first RSN", {rsn("Robust Security Network (7 bytes)"), rsn("Pairwise: CCMP-128; AKM: PSK")},
         false, WiFiSecurity::unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurityFlags flags;
        flags.wep = c.wepFlag;
        EXPECT_EQ(detectSecurity(c.elements, flags), c.expected);
        // With elements present only the WEP flag is consulted.
        flags.wpa2Personal = flags.wpa3Personal = flags.enterprise = flags.owe = flags.open = true;
        // wep keeps the row's value here; setting it along with the others would break the rows
        // that expect open.
        EXPECT_EQ(detectSecurity(c.elements, flags), c.expected);
    }
}

TEST(DerivationRulesTest, DetectsSecurityFromFlagsWithoutElements) {
    struct Case {
        const char* name;
        // Designated initialisers have to name fields in declaration order, so the rows rely on
        // the field order in SecurityFlags, for example wep before owe before open.
        SecurityFlags flags;
        WiFiSecurity expected;
    };
    // Several rows set a further flag that must lose, which fixes the precedence: enterprise over
    // WPA3, WPA3 over OWE, WPA2 over WEP, OWE over WEP and open, WEP over open. WPA3 with WPA2
    // gives a value of its own. No flag at all means unknown, since open has its own flag.
    const Case cases[] = {
        {"none", {}, WiFiSecurity::unknown},
        {"enterprise beats WPA3", {.wpa3Personal = true, .enterprise = true}, WiFiSecurity::enterprise},
        {"WPA3 and WPA2", {.wpa3Personal = true, .wpa2Personal = true}, WiFiSecurity::wpa2wpa3Mixed},
        {"WPA3", {.wpa3Personal = true, .owe = true}, WiFiSecurity::wpa3Personal},
        {"WPA2", {.wpa2Personal = true, .wep = true}, WiFiSecurity::wpa2Personal},
        {"OWE", {.wep = true, .owe = true, .open = true}, WiFiSecurity::owe},
        {"WEP", {.wep = true, .open = true}, WiFiSecurity::wep},
        {"open", {.open = true}, WiFiSecurity::open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty list is what makes detectSecurity turn to the flags.
        EXPECT_EQ(detectSecurity({}, c.flags), c.expected);
    }
}

TEST(DerivationRulesTest, ReadsTheBSSLoad) {
    struct Case {
        const char* name;
        Elements elements;
        // nullopt means that there is no reading, which differs from a measured 0: five zero bytes
        // give 0 and 0, while a three-byte payload gives nullopt for both values.
        std::optional<int> utilization;
        std::optional<int> stations;
    };
    const auto load = [](std::string details) { return ie(11, "BSS Load", std::move(details)); };
    // The two values fail independently: without the percent sign the utilization is lost but the
    // 4 stations remain. The station count takes leading digits, so 65535xyz reads 65535, whereas
    // the utilization must be digits right up to the percent sign, so 3a% is refused. Numbers too
    // large for int give nullopt. In the byte rows the count is little-endian, 0 + 1 * 256 = 256,
    // and the third byte is a share of 255: 128 is 50.2 percent and reads 50.
    const Case cases[] = {
        {"none", {kSSID}, std::nullopt, std::nullopt},
        {"empty list", {}, std::nullopt, std::nullopt},
        {"both", {load("Stations: 12; Channel Utilization: 37%")}, 37, 12},
        {"short form", {load("3 bytes")}, std::nullopt, std::nullopt},
        {"first element only", {load("3 bytes"), load("Stations: 1; Channel Utilization: 2%")}, std::nullopt,
         std::nullopt},
        {"no percent sign", {load("Stations: 4; Channel Utilization: 37")}, std::nullopt, 4},
        {"empty percentage", {load("Stations: 4; Channel Utilization: %")}, std::nullopt, 4},
        {"not a number", {load("Stations: x; Channel Utilization: 3a%")}, std::nullopt, std::nullopt},
        {"stations digits run", {load("Stations: 65535xyz")}, std::nullopt, 65535},
        {"overflow", {load("Stations: 99999999999; Channel Utilization: 99999999999%")}, std::nullopt,
         std::nullopt},
        {"BSS load of 128", parsed(element(11, {3, 0, 128, 0, 0})), 50, 3},
        {"BSS load of 255", parsed(element(11, {0, 1, 255, 0, 0})), 100, 256},
        {"BSS load of 0", parsed(element(11, {0, 0, 0, 0, 0})), 0, 0},
        {"BSS load short", parsed(element(11, {0, 1, 255})), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BSSLoad result = parseBSSLoad(c.elements);
        EXPECT_EQ(result.utilization, c.utilization);
        EXPECT_EQ(result.stations, c.stations);
    }
}

TEST(DerivationRulesTest, ComputesCentreFrequencies) {
    struct Case {
        int channel;
        // Channel numbers repeat across bands, so the number alone is not enough: 1 is 2412 MHz on
        // 2.4 GHz and 5955 MHz on 6 GHz.
        WiFiBand band;
        int mhz;
    };
    // On 2.4 GHz the rows follow 2407 + 5 * channel, with 14 set apart at 2484 instead of 2477. On
    // 5 GHz it is 5000 + 5 * channel, except that 182 to 196 count from 4000: 184 gives 4920, and
    // 197 is back at 5985. On 6 GHz it is 5950 + 5 * channel, so 37 gives 6135, with channel 2 set
    // apart at 5935. WiFiBand::all gives 2412 for each number tried, 0 included.
    const Case cases[] = {
        {1, WiFiBand::twoPointFour, 2412}, {6, WiFiBand::twoPointFour, 2437}, {11, WiFiBand::twoPointFour, 2462},
        {13, WiFiBand::twoPointFour, 2472}, {14, WiFiBand::twoPointFour, 2484}, {36, WiFiBand::five, 5180},
        {149, WiFiBand::five, 5745},        {14, WiFiBand::five, 5070},         {177, WiFiBand::five, 5885},
        {182, WiFiBand::five, 4910},        {184, WiFiBand::five, 4920},        {196, WiFiBand::five, 4980},
        {197, WiFiBand::five, 5985},        {1, WiFiBand::six, 5955},
        {2, WiFiBand::six, 5935},           {37, WiFiBand::six, 6135},          {233, WiFiBand::six, 7115},
        {1, WiFiBand::all, 2412},           {149, WiFiBand::all, 2412},         {0, WiFiBand::all, 2412},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " " + std::string(rawValue(c.band)));
        EXPECT_EQ(centerFrequency(c.channel, c.band), c.mhz);
    }
}

TEST(DerivationRulesTest, ReadsTheCountryCode) {
    struct Case {
        const char* name;
        Elements elements;
        // Trimmed like the element's text, so " JP " gives JP. With neither a usable element nor a
        // fallback the result is an empty string.
        std::optional<std::string> fallback;
        std::string expected;
    };
    const auto country = [](std::string details) { return ie(7, "Country", std::move(details)); };
    // Trimming removes blanks and tabs but not line breaks, so a leading newline survives. A code
    // that is blank after trimming counts as missing and the fallback steps in. The first country
    // element settles the matter: if it is unreadable, a second one saying DE is not used.
    const Case cases[] = {
        {"element", {country("Country Code: DE")}, "US", "DE"},
        {"element trimmed", {country("Country Code: \tDE ")}, std::nullopt, "DE"},
        {"only blanks falls back", {country("Country Code:    ")}, "  US\t", "US"},
        {"short form falls back", {country("2 bytes")}, "FR", "FR"},
        {"first element only", {country("2 bytes"), country("Country Code: DE")}, std::nullopt, ""},
        {"no element, no fallback", {kSSID}, std::nullopt, ""},
        {"empty list", {}, " JP ", "JP"},
        {"line breaks kept", {country("Country Code: \nX")}, std::nullopt, "\nX"},
        {"from the bytes", parsed(element(7, {'U', 'S', ' ', 1, 11, 30})), std::nullopt, "US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countryCode(c.elements, c.fallback), c.expected);
    }
}

TEST(DerivationRulesTest, FindsLegacyDSSSRates) {
    struct Case {
        const char* name;
        Elements elements;
        bool expected;
    };
    const auto rates = [](int id, std::string details) { return ie(id, "Rates", std::move(details)); };
    // Rates are compared as whole pieces, so 12 does not count as 1 nor 55 as 5.5, and the matches
    // come from IDs 1 and 50. In "5.5 (B)" the blank is still shielded by the marker when blanks
    // are trimmed, so "5.5 " is left and fails. "1 Mb Mbpsps" shrinks to "1 Mbps" in the single
    // pass and fails too. In the byte row 0x96 is the basic bit plus 22 half-megabit units, 11(B).
    const Case cases[] = {
        {"DSSS", {kDSSSRates}, true},
        {"OFDM", {kOFDMRates}, false},
        {"none", {rates(1, "None")}, false},
        {"extended list", {kOFDMRates, rates(50, "5.5 Mbps")}, true},
        {"plain 11", {rates(1, "6, 11 Mbps")}, true},
        {"12 is not 1", {rates(1, "12, 22, 55 Mbps")}, false},
        {"other IDs ignored", {rates(3, "1, 2 Mbps")}, false},
        {"no elements", {}, false},
        {"from the bytes", parsed(element(50, {0x30, 0x48, 0x96})), true},
        // Texts of other writers: the markers go wherever they stand, one pass each, and the blanks go in between.
        {"unit inside a piece", {rates(1, " 1 Mbps(B) , 6")}, true},
        {"blank after the unit", {rates(1, "6, 11 Mbps ")}, true},
        {"basic marker twice", {rates(1, "(B)1(B)")}, true},
        {"blank before the basic marker", {rates(1, "5.5 (B)")}, false},
        {"a removal does not form a new unit", {rates(1, "1 Mb Mbpsps")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasLegacyDSSSRates(c.elements), c.expected);
    }
}

TEST(DerivationRulesTest, WritesTheModeOfEachBand) {
    struct Case {
        const char* name;
        Elements elements;
        WiFiBand band;
        const char* expected;
    };
    // On 2.4 GHz the g stands for any non-empty list tried here and b is added for DSSS rates; VHT
    // adds no letters there, although detectGeneration counts it. On 5 GHz the a is there even
    // with just an SSID. On 6 GHz there is no legacy letter and HT is ignored, so a list without
    // HE or EHT gives an empty string.
    const Case cases[] = {
        {"empty", {}, WiFiBand::twoPointFour, ""},
        {"2.4 DSSS, HT, HE", {kDSSSRates, kHT, kHE}, WiFiBand::twoPointFour, "802.11b/g/n/ax"},
        {"2.4 OFDM only", {kOFDMRates}, WiFiBand::twoPointFour, "802.11g"},
        {"2.4 VHT adds nothing", {kOFDMRates, kHT, kVHT}, WiFiBand::twoPointFour, "802.11g/n"},
        {"5 HT VHT HE", {kHT, kVHT, kHE}, WiFiBand::five, "802.11a/n/ac/ax"},
        {"5 legacy", {kSSID}, WiFiBand::five, "802.11a"},
        {"6 HE EHT", {kHE, kEHT}, WiFiBand::six, "802.11ax/be"},
        {"6 HT ignored", {kHT, kHE}, WiFiBand::six, "802.11ax"},
        {"6 nothing", {kSSID}, WiFiBand::six, ""},
        {"all HT", {kHT}, WiFiBand::all, "802.11n"},
        {"all nothing", {kSSID, kVHT}, WiFiBand::all, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(modeString(c.elements, c.band), c.expected);
    }
}

TEST(DerivationRulesTest, WritesTheCipher) {
    struct Case {
        const char* name;
        Elements elements;
        WiFiSecurity security;
        const char* expected;
    };
    // The security value is looked at first: open gives "None" even beside a readable RSN element.
    // Otherwise the text between "Pairwise: " and the semicolon is returned untrimmed, and "none
    // listed" becomes an empty string. If the first RSN element is unreadable or absent,
    // wpaPersonal gives TKIP, wep gives WEP, and the other values tried give an empty string.
    const Case cases[] = {
        {"open", {rsn("Pairwise: CCMP-128; AKM: PSK")}, WiFiSecurity::open, "None"},
        {"one", {rsn("Pairwise: CCMP-128; AKM: PSK, SAE; PMF: Capable")}, WiFiSecurity::wpa2wpa3Mixed, "CCMP-128"},
        {"two", {rsn("Pairwise: CCMP-128, TKIP; AKM: PSK")}, WiFiSecurity::wpa2Personal, "CCMP-128, TKIP"},
        {"none listed", {rsn("Pairwise: none listed; AKM: PSK")}, WiFiSecurity::wpaPersonal, ""},
        {"undecodable, WPA", {rsn("Robust Security Network (7 bytes)"), kWPA}, WiFiSecurity::wpaPersonal, "TKIP"},
        {"no RSN, WPA", {kWPA}, WiFiSecurity::wpaPersonal, "TKIP"},
        {"no RSN, WEP", {kSSID}, WiFiSecurity::wep, "WEP"},
        {"no RSN, other", {kSSID}, WiFiSecurity::wpa2Personal, ""},
        {"empty list, WEP", {}, WiFiSecurity::wep, "WEP"},
        {"empty list, unknown", {}, WiFiSecurity::unknown, ""},
        {"untrimmed", {rsn("Pairwise:  GCMP-256 ;x")}, WiFiSecurity::wpa3Personal, " GCMP-256 "},
        {"first RSN only", {rsn("Robust Security Network (7 bytes)"), rsn("Pairwise: CCMP-128; AKM: PSK")},
         WiFiSecurity::wpa2Personal, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encryption(c.elements, c.security), c.expected);
    }
}

TEST(DerivationRulesTest, LooksUpTheMaximumRate) {
    using W = ChannelWidth;
    using G = WiFiGeneration;
    // The order has to match the columns of Row::mbps, since both are read with the same index.
    const W widths[] = {W::twenty, W::forty, W::eighty, W::oneSixty, W::threeTwenty};
    struct Row {
        G generation;
        std::array<double, 5> mbps;  // -1: the fallback
    };
    const Row rows[] = {
        {G::unknown, {-1, -1, -1, -1, -1}},
        {G::wifi4, {144, 300, -1, -1, -1}},
        {G::wifi5, {173, 400, 867, 1733, -1}},
        {G::wifi6, {287, 574, 1201, 2402, -1}},
        {G::wifi6e, {287, 574, 1201, 2402, -1}},
        {G::wifi7, {344, 688, 1441, 2882, 5764}},
    };
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(rawValue(row.generation)) + " " + std::string(rawValue(widths[i])));
            // The last argument matters just for cells without a rate of their own: wifi4 at
            // eighty gives 54 with true and 0 with false, while wifi4 at forty gives 300 either
            // way.
            EXPECT_EQ(calculateMaxRate(row.generation, widths[i], true), row.mbps[i] < 0 ? 54.0 : row.mbps[i]);
            EXPECT_EQ(calculateMaxRate(row.generation, widths[i], false), row.mbps[i] < 0 ? 0.0 : row.mbps[i]);
        }
    }
}

// The rules read what the parser writes: a round trip over real bytes.
TEST(DerivationRulesTest, ReadBackTheParsersTexts) {
    // Version 1, group cipher CCMP-128, one pairwise suite of type 4, then two AKM suites, 2 for
    // PSK and 8 for SAE, and the capabilities 0x80 0x00. Counts are little-endian. The two AKMs
    // are what make the expected security the mixed value.
    const Bytes rsnBytes{0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04,
                         0x02, 0x00, 0x00, 0x0F, 0xAC, 0x02, 0x00, 0x0F, 0xAC, 0x08, 0x80, 0x00};
    const Elements elements = parsed(join({
        element(0, testing::textBytes("Cafe")),
        element(1, {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24}),
        element(7, {'U', 'S', ' ', 1, 11, 30}),
        element(11, {9, 0, 105, 0xD0, 0x03}),
        element(45, testing::repeated(0, 26)),
        element(48, rsnBytes),
        element(255, join({{35}, testing::repeated(0x11, 21)})),
    }));
    EXPECT_EQ(detectGeneration(elements, WiFiBand::twoPointFour), WiFiGeneration::wifi6);
    EXPECT_EQ(detectSecurity(elements, {}), WiFiSecurity::wpa2wpa3Mixed);
    EXPECT_EQ(modeString(elements, WiFiBand::twoPointFour), "802.11b/g/n/ax");
    EXPECT_EQ(encryption(elements, WiFiSecurity::wpa2wpa3Mixed), "CCMP-128");
    EXPECT_EQ(countryCode(elements, std::nullopt), "US");
    // The third payload byte is 105, and 105 / 255 is 41.2 percent, read back as 41.
    const BSSLoad load = parseBSSLoad(elements);
    EXPECT_EQ(load.utilization, 41);
    EXPECT_EQ(load.stations, 9);

    // Seven bytes are one short of the RSN header plus a pairwise count, so the parser writes its
    // byte-count text and the WPA element has to decide.
    const Elements wpa = parsed(join({element(48, {1, 0, 0, 0x0F, 0xAC, 2, 1}),
                                      element(221, join({{0x00, 0x50, 0xF2, 0x01}, testing::repeated(0, 18)}))}));
    EXPECT_EQ(detectSecurity(wpa, {}), WiFiSecurity::wpaPersonal);
    // The payload behind the OUI and type is all zero bytes, so TKIP follows from the security
    // value and is not read from a suite.
    EXPECT_EQ(encryption(wpa, WiFiSecurity::wpaPersonal), "TKIP");
}

}  // namespace
}  // namespace orvanescope::derivation
