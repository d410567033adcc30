#pragma once
// Beacons' element bytes, shared by the benchmarks of the parser and of the scan pass (through
// SurveyFixture.hpp): the beacon forms of the demo environment with names, channels and loads varied,
// every other one carrying the vendor elements of a consumer router, and one in twenty cut short or odd.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "core/wifi/DemoData.hpp"
#include "core/wifi/RadioEnums.hpp"

namespace orvanescope::bench {

using Bytes = std::vector<std::uint8_t>;
using DemoBeacon = OrvanescopeDemoData::Beacon;

struct Beacon {
    Bytes bytes;
    WiFiBand band;
    ChannelWidth width;
    int channel;
    std::string ssid;  // empty for the odd forms
};

inline void append(Bytes& out, std::uint8_t id, const Bytes& body) {
    out.push_back(id);
    out.push_back(static_cast<std::uint8_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

inline Bytes filled(std::initializer_list<std::uint8_t> head, std::uint8_t fill, std::size_t total) {
    Bytes out(head);
    out.resize(total, fill);
    return out;
}

// Chipset, WPS and Wi-Fi Alliance elements that consumer routers add after the usual ones.
inline void appendConsumerRouterVendors(Bytes& b) {
    append(b, 221, {0x00, 0x10, 0x18, 0x02, 0x00, 0x00, 0x1C, 0x00, 0x00});
    append(b, 221, filled({0x00, 0x50, 0xF2, 0x04, 0x10, 0x4A, 0x00, 0x01, 0x10}, 0x00, 24));
    append(b, 221, {0x50, 0x6F, 0x9A, 0x1C, 0x00, 0x00});
}

constexpr int kChannels24[] = {1, 6, 11, 3};
constexpr int kChannels5[] = {36, 44, 52, 100, 149, 157};
constexpr int kChannels6[] = {37, 69, 133, 5};

inline int channelFor(WiFiBand band, std::size_t i) {
    switch (band) {
    case WiFiBand::twoPointFour: return kChannels24[i % std::size(kChannels24)];
    case WiFiBand::five: return kChannels5[i % std::size(kChannels5)];
    default: return kChannels6[i % std::size(kChannels6)];
    }
}

// Odd beacons that the parser must also walk: cut-short, undecodable or
// unusual forms, one in every twenty beacons.
inline std::vector<Bytes> edgeForms() {
    std::vector<Bytes> forms;
    Bytes b;
    append(b, 0, Bytes(9, 0x00));  // a hidden name sent as zero bytes
    append(b, 1, {});
    append(b, 48, {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01});  // undecodable RSN
    append(b, 221, filled({0x00, 0x50, 0xF2, 0x01}, 0x00, 22));
    forms.push_back(b);
    b.clear();
    append(b, 0, {'C', 'a', 'f', 0xC3, 0xA9, 0x00, '!'});
    append(b, 7, {'D', 'E'});
    append(b, 11, {0x05, 0x00, 0x80});
    append(b, 48, {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x02, 0x00,
                   0x00, 0x0F, 0xAC, 0x02, 0xC0, 0x00});  // AKM list cut short
    append(b, 255, {});
    append(b, 255, {0x25, 0x00});
    b.insert(b.end(), {0x30, 0x10, 0x01});  // cut-short last element
    forms.push_back(b);
    b.clear();
    append(b, 0, {0x41, 0xFF, 0xFE});
    append(b, 1, {0x82, 0x84, 0x8B, 0x96});
    append(b, 3, {});
    append(b, 48, {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x09, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x09, 0x01, 0x00,
                   0x00, 0x0F, 0xAC, 0x0C, 0xC0, 0x00});  // Suite B
    append(b, 221, {0xAC, 0x39, 0x3D, 0x01});
    append(b, 221, {0x00, 0x50, 0xF2});
    b.push_back(0xDD);  // trailing byte
    forms.push_back(b);
    return forms;
}

// The beacon forms of the demo environment (plus an Enhanced Open one), with names, channels and loads
// varied, every other one carrying the vendor elements of a consumer router; one beacon in twenty is an
// odd form.
inline std::vector<Beacon> corpus(std::size_t count = 1000) {
    std::vector<DemoBeacon> forms(OrvanescopeDemoData::beacons.begin(), OrvanescopeDemoData::beacons.end());
    DemoBeacon owe = OrvanescopeDemoData::beacons[0];
    owe.security = DemoBeacon::Security::owe;
    forms.push_back(owe);

    const std::vector<Bytes> odd = edgeForms();
    std::vector<Beacon> beacons;
    beacons.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 20 == 19) {
            beacons.push_back({odd[i % odd.size()], WiFiBand::five, ChannelWidth::twenty, 36, {}});
            continue;
        }
        DemoBeacon form = forms[i % forms.size()];
        const std::string ssid = "Network-" + std::to_string(i / 3) + (i % 2 ? "-5G" : "");
        form.ssid = ssid;  // read by elementBytes() below, while `ssid` lives
        form.channel = channelFor(form.band, i / forms.size());
        if (form.bssLoad) form.bssLoad = DemoBeacon::Load{static_cast<int>((i * 7) % 40), static_cast<int>((i * 13) % 101)};
        Bytes bytes = form.elementBytes();
        if (i % 2 == 1) appendConsumerRouterVendors(bytes);
        beacons.push_back({std::move(bytes), form.band, form.width, form.channel, ssid});
    }
    return beacons;
}

}  // namespace orvanescope::bench
