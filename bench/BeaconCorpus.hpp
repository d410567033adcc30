#pragma once
// 1000 beacons' element bytes in the shapes that home, office and venue equipment send (one in twenty
// cut short or odd), shared by the benchmarks of the parser and of the scan pass.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/wifi/RadioEnums.hpp"

namespace orvanescope::bench {

using Bytes = std::vector<std::uint8_t>;

enum class Security { open, wpa1, wpa2, wpa3, transition, enterprise, owe };

// The shape of one access point's beacon, as the demo environment and common
// home, office and venue equipment send them.
struct BeaconForm {
    WiFiBand band;
    ChannelWidth width;
    Security security;
    std::uint8_t pairwise;
    std::uint16_t pmf;
    bool ht, vht, he, eht, dsssRates, bssLoad, hidden, extraVendors;
};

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

inline Bytes encode(const BeaconForm& form, const std::string& ssid, int channel, int stations, int utilization) {
    const auto ch = static_cast<std::uint8_t>(channel);
    const bool twoFour = form.band == WiFiBand::twoPointFour;
    Bytes b;
    append(b, 0, form.hidden ? Bytes(ssid.size(), 0) : Bytes(ssid.begin(), ssid.end()));
    if (twoFour && form.dsssRates) {
        append(b, 1, {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24});
        append(b, 50, {0x30, 0x48, 0x60, 0x6C});
    } else {
        append(b, 1, {0x8C, 0x12, 0x98, 0x24, 0xB0, 0x48, 0x60, 0x6C});
    }
    if (twoFour) append(b, 3, {ch});
    append(b, 5, {0x00, 0x03, 0x00, 0x00});
    append(b, 7, {'U', 'S', ' ', static_cast<std::uint8_t>(form.band == WiFiBand::five ? 36 : 1),
                  static_cast<std::uint8_t>(twoFour ? 11 : form.band == WiFiBand::five ? 25 : 59), 0x1E});
    if (form.bssLoad) {
        const auto load = static_cast<std::uint8_t>(std::min(255.0, std::ceil(utilization * 255.0 / 100.0)));
        append(b, 11, {static_cast<std::uint8_t>(stations & 0xFF), static_cast<std::uint8_t>(stations >> 8), load,
                       0xD0, 0x03});
    }
    if (twoFour && form.dsssRates) append(b, 42, {0x00});
    if (form.ht && form.band != WiFiBand::six) {
        append(b, 45, filled({0xEF, 0x09, 0x17, 0xFF, 0xFF}, 0x00, 26));
        append(b, 61, filled({ch}, 0x00, 22));
    }
    if (form.security == Security::wpa1) {
        append(b, 221, {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00,
                        0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02});
    } else if (form.security != Security::open) {
        Bytes akms;
        switch (form.security) {
        case Security::wpa2: akms = {2}; break;
        case Security::wpa3: akms = {8}; break;
        case Security::transition: akms = {2, 8}; break;
        case Security::enterprise: akms = {5}; break;
        default: akms = {18}; break;
        }
        Bytes rsn{0x01, 0x00, 0x00, 0x0F, 0xAC, form.pairwise, 0x01, 0x00, 0x00, 0x0F, 0xAC, form.pairwise,
                  static_cast<std::uint8_t>(akms.size()), 0x00};
        for (const std::uint8_t akm : akms) rsn.insert(rsn.end(), {0x00, 0x0F, 0xAC, akm});
        rsn.push_back(static_cast<std::uint8_t>(form.pmf & 0xFF));
        rsn.push_back(static_cast<std::uint8_t>(form.pmf >> 8));
        append(b, 48, rsn);
    }
    append(b, 70, {0x73, 0xD0, 0x00, 0x00, 0x0C});
    append(b, 127, {0x04, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x40});
    if (form.band == WiFiBand::five && form.vht) {
        append(b, 191, {0x92, 0x01, 0x80, 0x33, 0xFA, 0xFF, 0x00, 0x00, 0xFA, 0xFF, 0x00, 0x20});
        append(b, 192, {static_cast<std::uint8_t>(widthMHz(form.width) >= 80 ? 1 : 0),
                        static_cast<std::uint8_t>(channel + 6), 0x00, 0xFC, 0xFF});
    }
    if (form.he) {
        append(b, 255, filled({0x23}, 0x11, 22));
        append(b, 255, {0x24, 0x04, 0x00, 0x00, 0x3F, 0x00, 0xFC, 0xFF});
    }
    if (form.eht) {
        append(b, 255, filled({0x6C}, 0x22, 17));
        append(b, 255, {0x6A, 0x05, 0x00, 0x00, 0x00, 0x00});
    }
    append(b, 221, {0x00, 0x50, 0xF2, 0x02, 0x01, 0x01, 0x80, 0x00});
    if (form.extraVendors) {
        // Chipset, WPS and Wi-Fi Alliance elements that consumer routers add.
        append(b, 221, {0x00, 0x10, 0x18, 0x02, 0x00, 0x00, 0x1C, 0x00, 0x00});
        append(b, 221, filled({0x00, 0x50, 0xF2, 0x04, 0x10, 0x4A, 0x00, 0x01, 0x10}, 0x00, 24));
        append(b, 221, {0x50, 0x6F, 0x9A, 0x1C, 0x00, 0x00});
    }
    return b;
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
    append(b, 0, {});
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

inline std::vector<Beacon> corpus() {
    using B = WiFiBand;
    using W = ChannelWidth;
    using S = Security;
    const BeaconForm forms[] = {
        {B::five, W::eighty, S::wpa3, 4, 0x00C0, true, true, true, false, false, true, false, false},
        {B::twoPointFour, W::twenty, S::wpa2, 4, 0x0080, true, false, true, false, true, true, false, true},
        {B::six, W::oneSixty, S::wpa3, 9, 0x00C0, false, false, true, false, false, true, false, false},
        {B::six, W::threeTwenty, S::wpa3, 9, 0x00C0, false, false, true, true, false, true, false, false},
        {B::five, W::eighty, S::enterprise, 10, 0x0080, true, true, true, false, false, true, false, true},
        {B::twoPointFour, W::twenty, S::transition, 4, 0x0080, true, false, true, false, true, true, false, true},
        {B::five, W::oneSixty, S::wpa3, 4, 0x00C0, true, true, true, false, false, true, false, false},
        {B::five, W::forty, S::wpa2, 4, 0x0080, true, true, false, false, false, false, false, true},
        {B::twoPointFour, W::twenty, S::open, 4, 0x0000, true, false, false, false, true, true, false, false},
        {B::twoPointFour, W::forty, S::wpa2, 4, 0x0000, true, false, false, false, true, false, false, true},
        {B::twoPointFour, W::twenty, S::wpa1, 2, 0x0000, true, false, false, false, true, false, false, false},
        {B::five, W::eighty, S::wpa2, 4, 0x0080, true, true, true, false, false, true, false, true},
        {B::six, W::eighty, S::wpa3, 4, 0x00C0, false, false, true, false, false, false, true, false},
        {B::five, W::eighty, S::owe, 4, 0x00C0, true, true, true, false, false, true, false, false},
    };
    const std::vector<Bytes> odd = edgeForms();
    std::vector<Beacon> beacons;
    beacons.reserve(1000);
    for (std::size_t i = 0; i < 1000; ++i) {
        if (i % 20 == 19) {
            beacons.push_back({odd[i % odd.size()], WiFiBand::five, ChannelWidth::twenty, 36, {}});
            continue;
        }
        const BeaconForm& form = forms[i % std::size(forms)];
        const int channel = channelFor(form.band, i / std::size(forms));
        const std::string ssid = "Network-" + std::to_string(i / 3) + (i % 2 ? "-5G" : "");
        const int stations = static_cast<int>((i * 7) % 40);
        const int utilization = static_cast<int>((i * 13) % 101);
        beacons.push_back(
            {encode(form, ssid, channel, stations, utilization), form.band, form.width, channel, form.hidden ? "" : ssid});
    }
    return beacons;
}

}  // namespace orvanescope::bench
