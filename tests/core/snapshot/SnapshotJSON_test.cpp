/*
 * Pins down the JSON form of a snapshot in both directions. One literal text fixes key order,
 * indentation and spelling, and the export is compared with it. The decoding tests mostly take
 * exported text, change one spot and expect either a snapshot or an error that names the offending
 * member. Since their input comes from the exporter, a fault there can fail the decoding tests
 * too.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

#include "core/snapshot/WiFiEnvironmentSnapshot.hpp"
#include "core/snapshot/SnapshotFixtures.hpp"

namespace orvanescope {
namespace {

using nlohmann::json;
using testing::completeSnapshot;
using testing::emptySnapshot;

// Compared byte for byte: keys are sorted, the indent is two blanks and no newline follows the
// last brace. It has to change together with completeSnapshot().
constexpr const char* completeJSON = R"json({
  "accessPoints": [
    {
      "band": "5 GHz",
      "bssid": "AA:BB:CC:00:00:01",
      "channel": 36,
      "isAssociated": true,
      "noise": -92,
      "notes": "Office",
      "security": "WPA3 (SAE)",
      "signal": -52,
      "snr": 40,
      "ssid": "Home",
      "standard": "Wi-Fi 6 (802.11ax)",
      "vendor": "Apple",
      "width": "80 MHz"
    }
  ],
  "associatedBSSID": "AA:BB:CC:00:00:01",
  "associatedSSID": "Home",
  "currentBand": "5 GHz",
  "currentChannel": 36,
  "currentSignal": -52,
  "currentStandard": "Wi-Fi 6 (802.11ax)",
  "currentTxRate": 866.5,
  "currentWidth": "80 MHz",
  "interfaceName": "wlan0",
  "issues": [
    {
      "message": "3 networks share channel 36.",
      "severity": "WARNING",
      "title": "Co-channel congestion"
    }
  ],
  "scanCycles": 42,
  "timestamp": "2026-03-01T14:05:09Z"
})json";

TEST(SnapshotJSONTest, CompleteSnapshotAsTextAndAsStructure) {
    const std::string text = completeSnapshot().exportJSON().text.value();
    EXPECT_EQ(text, completeJSON);
    const json parsed = json::parse(text);
    // The eight optional link members plus the five that an empty snapshot still writes.
    EXPECT_EQ(parsed.size(), 13u);
    EXPECT_EQ(parsed["accessPoints"][0].size(), 13u);
    EXPECT_EQ(parsed["currentTxRate"].get<double>(), 866.5);
    EXPECT_TRUE(parsed["scanCycles"].is_number_integer());
}

TEST(SnapshotJSONTest, AbsentFieldsAreOmittedAndArraysAlwaysWritten) {
    WiFiEnvironmentSnapshot s = emptySnapshot();
    s.timestamp += std::chrono::milliseconds{750};  // the fraction is dropped
    // An absent optional leaves no key at all, not a null. The empty lists stay because a reader
    // needs them: decoding a text without issues fails.
    EXPECT_EQ(s.exportJSON().text, R"({
  "accessPoints": [],
  "interfaceName": "wlan0",
  "issues": [],
  "scanCycles": 0,
  "timestamp": "2026-03-01T14:05:09Z"
})");
}

// A failed export returns no text, so a caller cannot store half a document. JSON has no spelling
// for infinity or NaN, and its text has to be valid UTF-8, so such values are refused instead of
// being replaced.
TEST(SnapshotJSONTest, UnwritableValuesGiveTheirPathAndNoText) {
    struct Case {
        void (*spoil)(WiFiEnvironmentSnapshot&);
        const char* error;
    };
    const Case cases[] = {
        {[](WiFiEnvironmentSnapshot& s) { s.currentTxRate = std::numeric_limits<double>::infinity(); },
         "currentTxRate: not a finite number"},
        {[](WiFiEnvironmentSnapshot& s) { s.currentTxRate = std::numeric_limits<double>::quiet_NaN(); },
         "currentTxRate: not a finite number"},
        {[](WiFiEnvironmentSnapshot& s) { s.accessPoints[0].vendor = "bad \xFF byte"; },
         "accessPoints[0].vendor: not valid UTF-8"},
        {[](WiFiEnvironmentSnapshot& s) { s.interfaceName = "wl\xC3"; }, "interfaceName: not valid UTF-8"},
        // A surrogate written as UTF-8 bytes; the first bad text in key order is named.
        {[](WiFiEnvironmentSnapshot& s) {
             s.issues = {{"INFO", "ok", "\xED\xA0\x80"}};
             // Set after the bad finding, yet it is the one reported, because associatedSSID sorts
             // before issues.
             s.associatedSSID = "\x80";
         },
         "associatedSSID: not valid UTF-8"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so one bad field cannot hide the next.
        WiFiEnvironmentSnapshot s = completeSnapshot();
        c.spoil(s);
        const SnapshotEncodeResult written = s.exportJSON();
        EXPECT_FALSE(written.text.has_value()) << c.error;
        EXPECT_EQ(written.error, c.error);
    }
}

TEST(SnapshotJSONTest, RoundTripKeepsEveryField) {
    WiFiEnvironmentSnapshot full = completeSnapshot();
    // Quotes and a two-byte letter in the name check escaping and UTF-8 on the way out and back.
    full.accessPoints.push_back(testing::row("aa:bb:cc:dd:ee:02", -80, 6, "2.4 GHz", "Open", "Caf\xC3\xA9 \"Zoe\""));
    full.accessPoints.back().snr = 999;  // kept as written, never recomputed
    // A double holds every integer exactly only up to 2^53, so these two limits would come back
    // changed if numbers passed through one.
    full.scanCycles = std::numeric_limits<std::int64_t>::max();
    full.currentSignal = std::numeric_limits<std::int64_t>::min();
    // Equality can hold because march1st() has whole seconds; the export would drop a fraction.
    for (const WiFiEnvironmentSnapshot& original : {full, emptySnapshot()}) {
        const SnapshotReadResult read = WiFiEnvironmentSnapshot::decode(original.exportJSON().text.value());
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(*read.snapshot, original);
    }
}

// Decoding a changed copy of the complete file.
SnapshotReadResult decodeEdited(const std::function<void(json&)>& edit) {
    json document = json::parse(completeSnapshot().exportJSON().text.value());
    // The second row lets an edit aim at index 1, which shows that an error carries the real index
    // and not a constant 0.
    document["accessPoints"].push_back(document["accessPoints"][0]);
    edit(document);
    // Written out as text again, so the decoder goes through its parser as it would for a file.
    return WiFiEnvironmentSnapshot::decode(document.dump());
}

TEST(SnapshotJSONTest, LenientWhereTheFormatAllows) {
    // For an optional member null means the same as absent. For a required one, such as issues or
    // timestamp, null is an error.
    const SnapshotReadResult nullBand = decodeEdited([](json& d) { d["currentBand"] = nullptr; });
    ASSERT_TRUE(nullBand.ok()) << nullBand.error;
    EXPECT_FALSE(nullBand.snapshot->currentBand);

    const SnapshotReadResult noLink = decodeEdited([](json& d) {
        for (const char* k : {"associatedSSID", "associatedBSSID", "currentChannel", "currentBand", "currentWidth",
                              "currentSignal", "currentTxRate", "currentStandard"}) {
            d.erase(k);
        }
        // Unknown members are ignored, at the top level as well as inside a row.
        d["version"] = 2;
        d["accessPoints"][0]["extra"] = json::array({1, 2});
        d["issues"] = json::array();
    });
    ASSERT_TRUE(noLink.ok()) << noLink.error;
    EXPECT_FALSE(noLink.snapshot->associatedSSID || noLink.snapshot->currentTxRate);
    EXPECT_EQ(noLink.snapshot->accessPoints.size(), 2u);

    // A whole number is accepted where a fraction is allowed, but not the other way round: -52.0
    // for currentSignal is refused.
    const SnapshotReadResult integerRate = decodeEdited([](json& d) { d["currentTxRate"] = 1201; });
    ASSERT_TRUE(integerRate.ok()) << integerRate.error;
    EXPECT_EQ(integerRate.snapshot->currentTxRate, 1201.0);

    const SnapshotReadResult offsetDate =
        decodeEdited([](json& d) { d["timestamp"] = "2026-03-01T15:05:09.250+01:00"; });
    ASSERT_TRUE(offsetDate.ok()) << offsetDate.error;
    // 15:05:09.250 at +01:00 is 14:05:09.250 in UTC. Reading keeps the milliseconds that writing
    // drops.
    EXPECT_EQ(offsetDate.snapshot->timestamp, testing::march1st() + std::chrono::milliseconds{250});
}

TEST(SnapshotJSONTest, DecodeFailuresNameTheirPlace) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* error;
    };
    // A key that is absent gives "missing member", while null in a required place counts as a
    // value of the wrong type. Integers are judged by how they are written, so -52.0 fails
    // although it has no fraction. 9223372036854775808 is 2^63, one above the largest signed
    // 64-bit value. The date fails because 2025 is not a leap year.
    const Case cases[] = {
        {"issues missing", [](json& d) { d.erase("issues"); }, "issues: missing member"},
        {"issues null", [](json& d) { d["issues"] = nullptr; }, "issues: expected an array"},
        {"timestamp missing", [](json& d) { d.erase("timestamp"); }, "timestamp: missing member"},
        {"timestamp null", [](json& d) { d["timestamp"] = nullptr; }, "timestamp: expected a string"},
        {"impossible date", [](json& d) { d["timestamp"] = "2025-02-29T10:00:00Z"; },
         "timestamp: expected an ISO 8601 date-time such as 2026-03-01T14:05:09Z"},
        {"interface number", [](json& d) { d["interfaceName"] = 5; }, "interfaceName: expected a string"},
        {"optional of wrong type", [](json& d) { d["currentBand"] = 5; }, "currentBand: expected a string"},
        {"rate as text", [](json& d) { d["currentTxRate"] = "fast"; }, "currentTxRate: expected a number"},
        {"signal as float", [](json& d) { d["currentSignal"] = -52.0; }, "currentSignal: expected an integer"},
        {"scan count as float", [](json& d) { d["scanCycles"] = 1.5; }, "scanCycles: expected an integer"},
        {"scan count too large", [](json& d) { d["scanCycles"] = 9223372036854775808ull; },
         "scanCycles: integer out of range"},
        {"accessPoints object", [](json& d) { d["accessPoints"] = json::object(); }, "accessPoints: expected an array"},
        {"row channel text", [](json& d) { d["accessPoints"][1]["channel"] = "36"; },
         "accessPoints[1].channel: expected an integer"},
        {"row member missing", [](json& d) { d["accessPoints"][0].erase("notes"); },
         "accessPoints[0].notes: missing member"},
        {"row member null", [](json& d) { d["accessPoints"][1]["ssid"] = nullptr; },
         "accessPoints[1].ssid: expected a string"},
        {"row flag number", [](json& d) { d["accessPoints"][0]["isAssociated"] = 1; },
         "accessPoints[0].isAssociated: expected true or false"},
        {"row not object", [](json& d) { d["accessPoints"][1] = "row"; }, "accessPoints[1]: expected an object"},
        {"finding missing", [](json& d) { d["issues"][0].erase("severity"); }, "issues[0].severity: missing member"},
        {"finding not object", [](json& d) { d["issues"][0] = 3; }, "issues[0]: expected an object"},
    };
    for (const Case& c : cases) {
        const SnapshotReadResult read = decodeEdited(c.edit);
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
    }
}

TEST(SnapshotJSONTest, DecodeFailuresOfTheText) {
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string valid = completeSnapshot().exportJSON().text.value();
    std::string huge = valid;
    // The 16 characters replaced are the member with its value 42. The 24 digits fit no 64-bit
    // integer, and the error has to say so instead of "expected an integer", which 1.5 gets.
    huge.replace(huge.find("\"scanCycles\": 42"), 16, "\"scanCycles\": 123456789012345678901234");
    std::string overflow = valid;
    // The largest double is about 1.8e308, so 1e400 is refused as text and the error names no
    // member.
    overflow.replace(overflow.find("866.5"), 5, "1e400");
    const Case cases[] = {
        {"", "file is empty"},
        {"hello", "not valid JSON (line 1, column 1)"},
        {"{\n  \"timestamp\": tru\n}", "not valid JSON (line 2, column 19)"},
        {valid.substr(0, valid.size() - 1), "not valid JSON (line 37, column 1)"},
        {"[1, 2]", "expected a JSON object at the top level"},
        {"\"text\"", "expected a JSON object at the top level"},
        {std::string(100000, '['), "nesting deeper than 256 levels"},
        {"{\"x\": " + std::string(255, '[') + std::string(255, ']') + "}", "timestamp: missing member"},
        {"{\"x\": " + std::string(256, '[') + std::string(256, ']') + "}", "nesting deeper than 256 levels"},
        {"{\"x\": \"\\\"" + std::string(300, '[') + "\"}", "timestamp: missing member"},
        {"{\"interfaceName\": \"\xFF\"}", "not valid JSON (line 1, column 20)"},
        {huge, "scanCycles: integer out of range"},
        {overflow, "not valid JSON (a number is out of range)"},
    };
    for (const Case& c : cases) {
        const SnapshotReadResult read = WiFiEnvironmentSnapshot::decode(c.text);
        // The label is cut to 40 characters, since one input is 100000 brackets long.
        EXPECT_FALSE(read.ok()) << c.text.substr(0, 40);
        EXPECT_EQ(read.error, c.error) << c.text.substr(0, 40);
    }
}

}  // namespace
}  // namespace orvanescope
