#include "core/wifi/AnnouncedChannel.hpp"

#include <cstddef>

#include "core/wifi/ElementWalk.hpp"

namespace orvanescope {

namespace {

constexpr std::uint8_t kHTOperation = 61;
constexpr std::uint8_t kExtension = 255;
constexpr std::uint8_t kEHTOperation = 106;  // extension element ID

// The payload of the first element with this ID (and extension ID), without the extension ID byte.
std::optional<std::span<const std::uint8_t>> firstPayload(std::span<const std::uint8_t> bytes, std::uint8_t id,
                                                          std::optional<std::uint8_t> extension = std::nullopt) {
    std::optional<std::span<const std::uint8_t>> found;
    walkElements(bytes, [&](std::uint8_t elementID, std::span<const std::uint8_t> payload) {
        if (found || elementID != id) return;
        if (!extension) found = payload;
        else if (!payload.empty() && payload[0] == *extension) found = payload.subspan(1);
    });
    return found;
}

std::optional<std::uint8_t> secondaryChannelCenter(std::span<const std::uint8_t> bytes, int primaryChannel) {
    if (primaryChannel < 1 || primaryChannel > 13) return std::nullopt;
    const auto ht = firstPayload(bytes, kHTOperation);
    if (!ht || ht->size() < 2) return std::nullopt;
    int secondary = 0;
    switch ((*ht)[1] & 0x03) {
        case 1: secondary = primaryChannel + 4; break;
        case 3: secondary = primaryChannel - 4; break;
        default: return std::nullopt;
    }
    if (secondary < 1 || secondary > 13) return std::nullopt;
    return static_cast<std::uint8_t>((primaryChannel + secondary) / 2);
}

std::optional<std::uint8_t> eht320Center(std::span<const std::uint8_t> bytes) {
    // Parameters, the basic EHT-MCS and NSS set (4), then the operation
    // information when the parameters say so: control (its width in bits
    // 0-2, 4 for 320 MHz), the centre of the 160 MHz holding the primary, and
    // that of the whole 320 MHz channel.
    const auto eht = firstPayload(bytes, kExtension, kEHTOperation);
    constexpr std::size_t kInformation = 5;
    if (!eht || eht->size() < kInformation + 3 || ((*eht)[0] & 0x01) == 0) return std::nullopt;
    if (((*eht)[kInformation] & 0x07) != 4) return std::nullopt;
    return (*eht)[kInformation + 2];
}

}  // namespace

std::optional<std::uint8_t> announcedCenterChannel(std::span<const std::uint8_t> elementBytes, WiFiBand band,
                                                   int primaryChannel, ChannelWidth width) {
    if (band == WiFiBand::twoPointFour && width == ChannelWidth::forty) {
        return secondaryChannelCenter(elementBytes, primaryChannel);
    }
    if (band == WiFiBand::six && width == ChannelWidth::threeTwenty) return eht320Center(elementBytes);
    return std::nullopt;
}

}  // namespace orvanescope
