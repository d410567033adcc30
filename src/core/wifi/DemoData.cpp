/*
 * Serialises a constant table of made-up beacons into element bytes, parses those bytes back and
 * derives access point records from the result. The parsed records are built once and shared; a
 * snapshot for a given moment copies them and fills in a signal history. That history is computed
 * from the table, a number drawn from the BSSID and the absolute step count, with no randomness,
 * so overlapping snapshots agree on the steps they share. The link telemetry is read from the
 * snapshot passed in, which keeps both on the same signal.
 */
#include "core/wifi/DemoData.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "core/wifi/AnnouncedChannel.hpp"
#include "core/wifi/DerivationRules.hpp"
#include "core/wifi/InformationElementParser.hpp"
#include "core/wifi/OUIRegistry.hpp"

namespace orvanescope {

using Beacon = OrvanescopeDemoData::Beacon;
using Security = Beacon::Security;

namespace {

constexpr WiFiBand b24 = WiFiBand::twoPointFour;
constexpr WiFiBand b5 = WiFiBand::five;
constexpr WiFiBand b6 = WiFiBand::six;
constexpr ChannelWidth w20 = ChannelWidth::twenty;
constexpr ChannelWidth w40 = ChannelWidth::forty;
constexpr ChannelWidth w80 = ChannelWidth::eighty;
constexpr ChannelWidth w160 = ChannelWidth::oneSixty;
constexpr ChannelWidth w320 = ChannelWidth::threeTwenty;
constexpr bool y = true;
constexpr bool n = false;
// A beacon without a load gets no element 11, so its utilization and station count stay at the
// defaults of BSSLoad.
constexpr std::nullopt_t noLoad = std::nullopt;

}  // namespace

// clang-format off
constinit const std::array<Beacon, 14> OrvanescopeDemoData::beacons{{
    //  ssid                  bssid               ch  band width sig  noise security              pw  pmf     ht vht he eht dsss country load        hidden current note                           color      drift
    {"Tarnwell-Studio-5G", "00:11:32:4A:8C:10",  36, b5,  w80,  -42, -92, Security::wpa3,        4, 0x00C0, y, y,  y, n,  n,   "US", Beacon::Load{6, 18},  n, y, "Primary studio router",       "#007AFF", 1.5},
    {"Tarnwell-Studio-5G", "00:11:32:4A:8C:24", 149, b5,  w80,  -63, -93, Security::wpa3,        4, 0x00C0, y, y,  y, n,  n,   "US", Beacon::Load{3, 11},  n, n, "Upstairs mesh node",          "#007AFF", 2.5},
    {"Tarnwell-IoT-2.4G",  "00:11:32:4A:8C:11",   1, b24, w20,  -47, -95, Security::wpa2,        4, 0x0080, y, n,  y, n,  y,   "US", Beacon::Load{14, 32}, n, n, "Smart home sensors",          "#34C759", 2.5},
    {"Tarnwell-6E",        "18:E8:29:7A:B4:02",  37, b6,  w160, -51, -97, Security::wpa3,        9, 0x00C0, n, n,  y, n,  n,   "US", Beacon::Load{3, 8},   n, n, "UNII-5 high-throughput cell", "#AF52DE", 2.5},
    {"Lab-Wi-Fi7",         "2C:30:33:DE:F0:77",  69, b6,  w320, -56, -98, Security::wpa3,        9, 0x00C0, n, n,  y, y,  n,   "US", Beacon::Load{1, 4},   n, n, "320 MHz test bench",          "#FF9500", 2.5},
    {"Studio-Corp",        "18:E8:29:44:55:66", 149, b5,  w80,  -58, -93, Security::enterprise, 10, 0x0080, y, y,  y, n,  n,   "US", Beacon::Load{8, 24},  n, n, "",                            "#5856D6", 2.5},
    {"Hillside-Cafe",      "00:18:0A:99:88:77",   6, b24, w20,  -64, -94, Security::transition,  4, 0x0080, y, n,  y, n,  y,   "US", Beacon::Load{9, 41},  n, n, "",                            "#FF2D55", 2.5},
    {"Tarnwell-Backhaul",  "18:E8:29:C0:FF:EE", 100, b5,  w160, -66, -92, Security::wpa3,        4, 0x00C0, y, y,  y, n,  n,   "US", Beacon::Load{2, 12},  n, n, "UNII-2C DFS span",            "#5AC8FA", 2.5},
    {"Conference-East",    "3C:28:6D:44:33:22",  52, b5,  w40,  -69, -93, Security::wpa2,        4, 0x0080, y, y,  n, n,  n,   "US", noLoad,               n, n, "",                            "#30B0C7", 2.5},
    {"Guest-Free-WiFi",    "00:0B:86:11:22:33",  11, b24, w20,  -71, -95, Security::open,        4, 0x0000, y, n,  n, n,  y,   "US", Beacon::Load{19, 58}, n, n, "Captive portal",              "#FFCC00", 2.5},
    {"Neighbor-Home",      "2C:30:33:77:88:99",   6, b24, w40,  -77, -94, Security::wpa2,        4, 0x0000, y, n,  n, n,  y,   "US", noLoad,               n, n, "",                            "#E06055", 2.5},
    {"Printer-Setup",      "00:18:0A:55:66:01",   3, b24, w20,  -79, -95, Security::wpa1,        2, 0x0000, y, n,  n, n,  y,   "US", noLoad,               n, n, "",                            "#8E8E93", 2.5},
    {"Neighbor-5G",        "AC:39:3D:11:22:33",  44, b5,  w80,  -81, -92, Security::wpa2,        4, 0x0080, y, y,  y, n,  n,   "US", Beacon::Load{3, 22},  n, n, "",                            "#9E9E9E", 2.5},
    {"",                   "00:18:0A:33:44:55", 133, b6,  w80,  -73, -97, Security::wpa3,        4, 0x00C0, n, n,  y, n,  n,   "US", noLoad,               y, n, "",                            "#64D2FF", 2.5},
}};
// clang-format on

namespace {

using Bytes = std::vector<std::uint8_t>;

// One element: ID, body length, body.
void ie(Bytes& out, std::uint8_t id, const Bytes& body) {
    // The bodies written here stay far below 255 bytes; cutting keeps the
    // length byte true should a long SSID ever be put in the table.
    const std::size_t length = std::min<std::size_t>(body.size(), 255);
    out.push_back(id);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length));
}

void appendLE16(Bytes& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendRepeated(Bytes& bytes, std::uint8_t byte, std::size_t count) { bytes.insert(bytes.end(), count, byte); }

Bytes textBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The UTF-8 bytes of the first `count` code points.
std::string_view leadingCodePoints(std::string_view text, int count) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    // U8_FWD_1 steps over a whole code point, so the cut cannot land inside a multi-byte
    // character; a shorter text comes back whole.
    for (int i = 0; i < count && offset < length; ++i) U8_FWD_1(bytes, offset, length);
    return text.substr(0, static_cast<std::size_t>(offset));
}

std::uint8_t channelByte(int channel) { return static_cast<std::uint8_t>(channel); }

// Builds the RSN body from one cipher, used for both group and pairwise, and the key management
// suites that the security kind selects. Open and WPA1 beacons have no suites here, and
// elementBytes does not call this for them.
Bytes rsnBody(const Beacon& beacon) {
    std::vector<std::uint8_t> akms;
    switch (beacon.security) {
        case Security::wpa2: akms = {2}; break;
        case Security::wpa3: akms = {8}; break;
        // Two suites make this a mixed network: detectSecurity reports WPA2/WPA3 when the decoded
        // text names both PSK and SAE.
        case Security::transition: akms = {2, 8}; break;
        case Security::enterprise: akms = {5}; break;
        case Security::owe: akms = {18}; break;
        case Security::open:
        case Security::wpa1: break;
    }
    Bytes body{0x01, 0x00, 0x00, 0x0F, 0xAC, beacon.pairwise, 0x01, 0x00, 0x00, 0x0F, 0xAC, beacon.pairwise};
    // The suite count has to match the four-byte selectors that follow, since a reader uses it to
    // find the capabilities after them. Transition writes a count of 2 and eight bytes of
    // selectors, for a body of 24 bytes; one suite gives 20.
    appendLE16(body, static_cast<std::uint16_t>(akms.size()));
    for (std::uint8_t akm : akms) body.insert(body.end(), {0x00, 0x0F, 0xAC, akm});
    appendLE16(body, beacon.pmf);
    return body;
}

}  // namespace

// Writes the elements one after another, choosing them by band, security kind and capability
// flags. The derivation rules see the flags only through these bytes, so a flag ignored by a band
// condition here is also missing from the derived generation and mode.
std::vector<std::uint8_t> Beacon::elementBytes() const {
    Bytes out;
    // The flag counts only at 2.4 GHz; it picks the rate lists and decides whether element 42 is
    // written.
    const bool dsss = band == WiFiBand::twoPointFour && dsssRates;

    // A hidden network still sends the SSID element, with a body of zero length.
    ie(out, 0, hidden ? Bytes{} : textBytes(ssid));
    if (dsss) {
        ie(out, 1, {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24});
        ie(out, 50, {0x30, 0x48, 0x60, 0x6C});
    } else {
        ie(out, 1, {0x8C, 0x12, 0x98, 0x24, 0xB0, 0x48, 0x60, 0x6C});
    }
    if (band == WiFiBand::twoPointFour) ie(out, 3, {channelByte(channel)});
    ie(out, 5, {0x00, 0x03, 0x00, 0x00});

    // Only two code points are kept because the fixed fields follow straight after the code, and a
    // longer text would shift them.
    Bytes countryBody = textBytes(leadingCodePoints(country, 2));
    const std::uint8_t firstChannel = band == WiFiBand::five ? 36 : 1;
    const std::uint8_t channelCount = band == WiFiBand::twoPointFour ? 11 : band == WiFiBand::five ? 25 : 59;
    countryBody.insert(countryBody.end(), {0x20, firstChannel, channelCount, 0x1E});
    ie(out, 7, countryBody);

    if (bssLoad) {
        Bytes load;
        appendLE16(load, static_cast<std::uint16_t>(std::clamp(bssLoad->stations, 0, 0xFFFF)));
        const int utilization = std::max(bssLoad->utilization, 0);
        // The element stores utilization in 255ths. 18 percent gives (4590 + 99) / 100 = 46, and
        // 46 × 100 / 255 truncates back to 18, while 45 would come back as 17. Values over 100
        // percent stop at 255.
        load.push_back(static_cast<std::uint8_t>(std::min(255, (utilization * 255 + 99) / 100)));  // rounded up
        load.insert(load.end(), {0xD0, 0x03});
        ie(out, 11, load);
    }
    if (dsss) ie(out, 42, {0x00});
    if (ht && band != WiFiBand::six) {
        Bytes capabilities{0xEF, 0x09, 0x17, 0xFF, 0xFF};
        appendRepeated(capabilities, 0x00, 21);
        ie(out, 45, capabilities);
        Bytes operation{channelByte(channel)};
        appendRepeated(operation, 0x00, 21);
        ie(out, 61, operation);
    }
    // WPA1 is announced by a vendor element alone. Leaving out the RSN element matters, because
    // detectSecurity lets a decoded RSN element outrank the vendor one.
    if (security == Security::wpa1) {
        ie(out, 221, {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01,
                      0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02});
    } else if (security != Security::open) {
        ie(out, 48, rsnBody(*this));
    }
    ie(out, 70, {0x73, 0xD0, 0x00, 0x00, 0x0C});
    ie(out, 127, {0x04, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x40});
    if (band == WiFiBand::five && vht) {
        ie(out, 191, {0x92, 0x01, 0x80, 0x33, 0xFA, 0xFF, 0x00, 0x00, 0xFA, 0xFF, 0x00, 0x20});
        const std::uint8_t wide = widthMHz(width) >= 80 ? 1 : 0;
        ie(out, 192, {wide, channelByte(channel + 6), 0x00, 0xFC, 0xFF});
    }
    if (he) {
        // Elements with ID 255 carry their real identity in the first body byte, which counts
        // toward the length. The capabilities body is thus 22 bytes: that ID and 21 repeated
        // bytes.
        Bytes capabilities{0x23};
        appendRepeated(capabilities, 0x11, 21);
        ie(out, 255, capabilities);
        ie(out, 255, {0x24, 0x04, 0x00, 0x00, 0x3F, 0x00, 0xFC, 0xFF});
    }
    if (eht) {
        Bytes capabilities{0x6C};
        appendRepeated(capabilities, 0x22, 16);
        ie(out, 255, capabilities);
        ie(out, 255, {0x6A, 0x05, 0x00, 0x00, 0x00, 0x00});
    }
    ie(out, 221, {0x00, 0x50, 0xF2, 0x02, 0x01, 0x01, 0x80, 0x00});  // WMM
    return out;
}

// Records are built in table order, one for each beacon; accessPoints depends on that when it
// pairs records and beacons by index. Security, generation, mode, encryption, country and load
// come from the parsed elements, while identity, width, signal and channel are copied from the
// table.
const std::vector<WiFiAccessPoint>& OrvanescopeDemoData::baseAccessPoints() {
    static const std::vector<WiFiAccessPoint> records = [] {
        std::vector<WiFiAccessPoint> out;
        out.reserve(beacons.size());
        for (const Beacon& beacon : beacons) {
            const Bytes bytes = beacon.elementBytes();
            WiFiAccessPoint ap;
            ap.informationElements = InformationElementParser::parse(bytes);
            const auto& elements = ap.informationElements;
            ap.generation = derivation::detectGeneration(elements, beacon.band);
            ap.security = derivation::detectSecurity(elements, derivation::SecurityFlags{});
            const auto load = derivation::parseBSSLoad(elements);
            ap.bssid = std::string(beacon.bssid);
            ap.ssid = beacon.hidden ? std::string() : std::string(beacon.ssid);
            ap.vendor = VendorDatabaseService::vendor(beacon.bssid);
            ap.signal = beacon.signal;
            ap.noise = beacon.noise;
            ap.channel = beacon.channel;
            ap.band = beacon.band;
            ap.width = beacon.width;
            ap.announcedCenterChannel = announcedCenterChannel(bytes, beacon.band, beacon.channel, beacon.width);
            ap.centerFrequency = derivation::centerFrequency(beacon.channel, beacon.band);
            ap.countryCode = derivation::countryCode(elements, std::nullopt);
            ap.mode = derivation::modeString(elements, beacon.band);
            ap.encryption = derivation::encryption(elements, ap.security);
            ap.maxRate = derivation::calculateMaxRate(ap.generation, beacon.width, true);
            ap.beaconInterval = 100;
            ap.utilization = load.utilization;
            ap.stations = load.stations;
            ap.isCurrentNetwork = beacon.current;
            ap.isHidden = beacon.hidden;
            ap.annotations = std::string(beacon.note);
            ap.colorHex = std::string(beacon.color);
            out.push_back(std::move(ap));
        }
        return out;
    }();
    return records;
}

// Turns a BSSID into a stable number below 10007 that shifts the phase of its signal curve, so
// access points do not move in step. Reducing in every round keeps the product small. The text
// "00" gives 48, then 48 × 31 + 48 = 1536.
double OrvanescopeDemoData::seed(std::string_view bssid) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bssid.data());
    const auto length = static_cast<std::int32_t>(bssid.size());
    std::int32_t offset = 0;
    std::uint64_t seed = 0;
    while (offset < length) {
        UChar32 scalar = 0;
        U8_NEXT_OR_FFFD(bytes, offset, length, scalar);
        seed = (seed * 31 + static_cast<std::uint64_t>(scalar)) % 10007;
    }
    return static_cast<double>(seed);
}

// Finds the grid step that holds the moment and recomputes the last 72 samples from their absolute
// step numbers. Moving one step on therefore shifts the history by one sample and leaves the
// values of the other 71 unchanged.
std::vector<WiFiAccessPoint> OrvanescopeDemoData::accessPoints(TimePoint at) {
    using std::chrono::milliseconds;
    // Whole milliseconds keep a moment exactly on a step boundary in that step,
    // which dividing floating-point seconds by 2.5 would not always do.
    constexpr long long stepMilliseconds = 2500;
    static_assert(std::chrono::duration_cast<milliseconds>(sampleInterval).count() == stepMilliseconds);
    const long long now = std::chrono::floor<milliseconds>(at.time_since_epoch()).count();
    long long k = now / stepMilliseconds;
    // Division truncates toward zero, so a moment before 1970 with a remainder needs one step
    // back: -1 ms gives 0, corrected to -1. At exactly -2500 ms the remainder is 0 and k stays -1.
    if (now % stepMilliseconds < 0) --k;

    const auto& bases = baseAccessPoints();
    std::vector<WiFiAccessPoint> out;
    out.reserve(bases.size());
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const Beacon& beacon = beacons[i];
        WiFiAccessPoint ap = bases[i];
        const double S = seed(beacon.bssid);
        ap.history.reserve(historyCount);
        for (long long s = k - (historyCount - 1); s <= k; ++s) {
            const auto sd = static_cast<double>(s);
            // Two waves in decibels: a quick one of at most 1.1 repeating about every 6.8 steps
            // (17 seconds), and a slow one of up to drift repeating about every 57 steps (143
            // seconds). With a drift of 2.5 the sum stays within 3.6, so the rounded reading
            // strays at most 4 dB from the table's signal.
            const double swing = 1.1 * std::sin(S / 97 * 2.7 + 0.93 * sd) + beacon.drift * std::sin(S / 97 + 0.11 * sd);
            const int rssi = beacon.signal + static_cast<int>(std::round(swing));
            const int noise = beacon.noise + (s % 17 == 0 ? 1 : 0);
            const TimePoint timestamp{std::chrono::duration_cast<TimePoint::duration>(milliseconds(s * stepMilliseconds))};
            ap.history.push_back(SignalSample::make(timestamp, rssi, noise));
        }
        // The record's own values repeat the newest sample, replacing the table's fixed ones, so
        // the record and the end of its history agree.
        ap.signal = ap.history.back().rssi;
        ap.noise = ap.history.back().noise;
        out.push_back(std::move(ap));
    }
    return out;
}

HardwareTelemetry OrvanescopeDemoData::telemetry(const std::vector<WiFiAccessPoint>& accessPoints) {
    HardwareTelemetry telemetry;
    // The demo stands for a Linux computer, whose Wi-Fi interfaces are named so.
    telemetry.interfaceName = "wlan0";
    const auto current = std::find_if(accessPoints.begin(), accessPoints.end(),
                                      [](const WiFiAccessPoint& ap) { return ap.isCurrentNetwork; });
    if (current == accessPoints.end()) return telemetry;
    telemetry.associatedSSID = current->ssid;
    telemetry.associatedBSSID = current->bssid;
    telemetry.rssi = current->signal;
    telemetry.noise = current->noise;
    // The rate, MCS index and stream count are fixed. 1201 is what calculateMaxRate gives for
    // Wi-Fi 6 at 80 MHz, the current beacon's generation and width, so marking another beacon as
    // current calls for new figures here.
    telemetry.txRate = 1201;
    telemetry.channel = current->channel;
    telemetry.band = current->band;
    telemetry.width = current->width;
    telemetry.mcsIndex = 11;
    telemetry.spatialStreams = 2;
    telemetry.standard = current->generation;
    return telemetry;
}

}  // namespace orvanescope
