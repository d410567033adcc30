#pragma once
// The count lists of the sidebar, always over the whole current list.

#include <span>
#include <string>
#include <vector>

#include "core/base/UnicodeText.hpp"
#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

struct NamedCount {
    std::string name;
    int count = 0;

    const std::string& id() const { return name; }
    friend bool operator==(const NamedCount&, const NamedCount&) = default;
};

struct ChannelCount {
    int channel = 0;
    int count = 0;

    int id() const { return channel; }
    friend bool operator==(const ChannelCount&, const ChannelCount&) = default;
};

// Access points per display name: most first, equal counts in `order`.
std::vector<NamedCount> sidebarNetworkNamesWithCounts(
    std::span<const WiFiAccessPoint> accessPoints,
    const LocalizedStandardOrder& order = LocalizedStandardOrder::userDefault());

// Access points per PHY mode text (the empty text included): as the names.
std::vector<NamedCount> sidebarModesWithCounts(
    std::span<const WiFiAccessPoint> accessPoints,
    const LocalizedStandardOrder& order = LocalizedStandardOrder::userDefault());

// Access points per channel number, all bands together, channels ascending.
std::vector<ChannelCount> sidebarChannelsWithCounts(std::span<const WiFiAccessPoint> accessPoints);

}  // namespace orvanescope
