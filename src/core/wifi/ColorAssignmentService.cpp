/*
 * Hashes a network name's bytes into a palette slot, so equal names share a colour; empty and
 * placeholder names skip the hash.
 */
#include "core/wifi/ColorAssignmentService.hpp"

#include <cstdint>

namespace orvanescope {

std::string_view ColorAssignmentService::color(std::string_view ssid) {
    if (ssid.empty() || ssid == "<Hidden Network>" || ssid == "<Location Permission Required>") {
        return unnamedColor;
    }
    std::uint64_t hash = 5381;
    for (char c : ssid) hash = hash * 33 + static_cast<std::uint8_t>(c);
    return palette[hash % palette.size()];
}

}  // namespace orvanescope
