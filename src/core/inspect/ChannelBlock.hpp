#pragma once
// The stretch of spectrum a network occupies, for the spectrum charts: its
// channel block from the lower edge to the upper, in channel numbers of its
// band (5 MHz apart, so a 20 MHz channel reaches 2 numbers either side of its
// own). 2.4 GHz channel 14 is the one channel off that grid: 2484 MHz, 12 MHz
// above channel 13, so on this scale it lies at 15.4 (kChannel14Place). The
// charts map these to x linearly between their listed channels, so two shapes
// overlap exactly where the networks share spectrum.

#include <optional>

#include "core/wifi/RadioEnums.hpp"

namespace orvanescope {

// Where 2.4 GHz channel 14 (2484 MHz) lies in 5 MHz steps from channel 0 (2407 MHz).
inline constexpr double kChannel14Place = 15.4;

struct ChannelBlock {
    double low = 0;   // the block's lower edge
    double high = 0;  // its upper edge
    double center() const { return (low + high) / 2; }
    friend bool operator==(const ChannelBlock&, const ChannelBlock&) = default;
};

// The block of a network with this primary channel and width by the standard
// channel plan of its band:
// - 2.4 GHz: the primary channel (clamped to 1 … 14) alone at 20 MHz; wider,
//   the primary with its secondary channel, above it for 1–7, below it for
//   8–13 (the band holds nothing wider than 40 MHz; channel 14 only 20 MHz,
//   at its own place, 13.4 … 17.4);
// - 5 GHz: 40, 80 and 160 MHz blocks aligned from channel 36 (36–40, 36–48,
//   36–64, 100–128) and from 149 (149–153, 149–161, 149–177), none across
//   the gaps after 64 and 144; the band holds nothing wider than 160 MHz;
// - 6 GHz: blocks aligned from channel 1 (1–5, 1–13, 1–29) up to 233; 320 MHz
//   by the lower of its two plans (1–61, 65–125, 129–189) where that holds
//   the primary, else the upper (33–93, 97–157, 161–221).
// A block the plan does not have (a primary off it, or too near the band's
// end for the width) is narrowed until the plan has one, down to the primary.
//
// Where the plan leaves a choice, the centre the network's own operation
// elements announce (WiFiAccessPoint::announcedCenterChannel) decides, when it
// names a block of that choice: a 2.4 GHz 40 MHz network's secondary channel
// above or below within 1 … 13, the 6 GHz 320 MHz block of either plan.
ChannelBlock channelBlock(WiFiBand band, int channel, ChannelWidth width,
                          std::optional<int> announcedCenter = std::nullopt);

// The primary 20 MHz channel alone: the channel number ± 2 (5 and 6 GHz, and
// 2.4 GHz 1 … 13; channelBlock places 2.4 GHz 14).
ChannelBlock primaryChannelBlock(int channel);

}  // namespace orvanescope
