#pragma once
// What a network's own operation elements say about where its channel block
// lies, where the channel plan alone leaves a choice: a 2.4 GHz 40 MHz
// network's secondary channel above or below its primary (the HT Operation's
// secondary channel offset), and which of the two 320 MHz plans a 6 GHz
// network follows (the EHT Operation's centre of the 320 MHz channel).

#include <cstdint>
#include <optional>
#include <span>

#include "core/wifi/RadioEnums.hpp"

namespace orvanescope {

// The channel number at the centre of the whole block, as the elements
// announce it for this band, primary channel and width; none where they say
// nothing of it, the width leaves no choice, or the secondary channel would
// leave 1 … 13. Reads the raw element bytes in one bounds-checked walk; a
// truncated element ends it.
std::optional<std::uint8_t> announcedCenterChannel(std::span<const std::uint8_t> elementBytes, WiFiBand band,
                                                   int primaryChannel, ChannelWidth width);

}  // namespace orvanescope
